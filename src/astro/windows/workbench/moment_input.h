#pragma once

#include "astro/windows/date_fields.h"
#include "base/confirmed_entry.h"
#include "platform/ui/controls.h"

namespace astro {

/// A date and a time of day on the observer's clock.
struct Moment {
  CalendarDate date;
  int hour = 0, minute = 0, second = 0;

  double hours() const { return hour + minute / 60.0 + second / 3600.0; }
  /// The Julian day at which the date begins at Greenwich.
  double midnight() const { return midnightJD(dayNumber(date)); }
  /// The Julian day of the moment, if the clock is `zone` hours ahead of universal time.
  double julianDay(double zone) const { return midnight() + (hours() - zone) / 24; }
};

/// A date and a time that are typed or stepped. It starts at the present moment, and follows the
/// computer's clock while "Aktualisieren" is ticked.
class MomentInput : public ui::Row {
 public:
  enum class Seconds { WhileFollowing, Always };

  /// `onChange` runs after every step and every tick of the clock, and when a typed value is confirmed with Enter or
  /// by leaving its edit.
  MomentInput(ui::Container& parent, Seconds seconds, ui::Handler onChange);

  /// Throws `platform::Error` if the edits hold no date or no time of day.
  Moment moment() const;
  /// Runs `onChange` for what the edits hold now.
  void apply() { entry_.apply(); }
  /// Runs `onChange` if the edits hold another entry than the one it last ran for.
  void confirm() { entry_.confirm(); }
  bool followsClock() const { return follow_.checked(); }

 private:
  void show(const Moment& moment);
  void showNow();
  void stepMinutes(int minutes);
  void stepMonth(int months);

  Seconds seconds_;
  ui::Handler onChange_;

  ui::Edit day_{*this, "Tag", "", ui::width(44)};
  ui::SpinButton dayStep_{*this, [this](int step) { stepMinutes(24 * 60 * step); }, ui::hint("Tag ändern")};
  ui::Spacer beforeMonth_{*this, 6};
  ui::Edit month_{*this, "Monat", "", ui::width(44)};
  ui::SpinButton monthStep_{*this, [this](int step) { stepMonth(step); }, ui::hint("Monat ändern")};
  ui::Spacer beforeYear_{*this, 6};
  ui::Edit year_{*this, "Jahr", "", ui::width(60)};
  ui::Spacer beforeHour_{*this, 16};
  ui::Edit hour_{*this, "Stunden", "", ui::width(44) | ui::takesWholeNumber(0, 23)};
  ui::SpinButton hourStep_{*this, [this](int step) { stepMinutes(60 * step); }, ui::hint("Stunde ändern")};
  ui::Spacer beforeMinute_{*this, 6};
  ui::Edit minute_{*this, "Minuten", "", ui::width(44) | ui::takesWholeNumber(0, 59)};
  ui::SpinButton minuteStep_{*this, [this](int step) { stepMinutes(step); }, ui::hint("Minute ändern")};
  ui::Spacer beforeSecond_{*this, 6};
  ui::Edit second_{*this, "Sekunden", "", ui::width(44) | ui::takesWholeNumber(0, 59)};
  ui::Spacer beforeFollow_{*this, 6};
  ui::CheckBox follow_{*this, "Aktualisieren"};
  ui::Timer timer_{form(), {}};

  DateFields date_{day_, month_, year_};
  base::ConfirmedEntry entry_{{&day_, &month_, &year_, &hour_, &minute_, &second_}, [this] { onChange_(); }};
};

}  // namespace astro
