#include "astro/windows/workbench/moment_input.h"

#include "astro/calendar/date_routines.h"
#include "platform/clock.h"
#include "platform/error.h"

namespace astro {

MomentInput::MomentInput(ui::Container& parent, Seconds seconds, ui::Handler onChange)
    : Row(parent, ui::spacing(4)), seconds_(seconds), onChange_(std::move(onChange)) {
  constexpr int kTickMs = 100;
  second_.setVisible(seconds == Seconds::Always);
  follow_.onChange = [this] { follow_.checked() ? timer_.start(kTickMs) : timer_.stop(); };
  timer_.onTimer = [this] {
    showNow();
    try {
      apply();
    } catch (const platform::Error&) {
      // An entry that the page refuses is said once, not at every tick.
      follow_.setChecked(false);
      timer_.stop();
      throw;
    }
  };
  showNow();
  entry_.taken();  // the page computes its first results itself
}

Moment MomentInput::moment() const {
  const bool withSeconds = seconds_ == Seconds::Always || followsClock();
  const auto number = [](const ui::Edit& edit, int most) { return base::readInteger(edit, 0, most); };
  const CalendarDate date = date_.read();
  return {date, number(hour_, 23), number(minute_, 59), withSeconds ? number(second_, 59) : 0};
}

void MomentInput::show(const Moment& moment) {
  date_.write(moment.date);
  hour_.setText(std::to_string(moment.hour));
  minute_.setText(std::to_string(moment.minute));
  second_.setText(std::to_string(moment.second));
}

void MomentInput::showNow() {
  const platform::DateTime now = platform::now();
  show({{now.year, now.month, now.day}, now.hour, now.minute, now.second});
}

void MomentInput::stepMinutes(int minutes) {
  constexpr int kMinutesPerDay = 24 * 60;
  const Moment before = moment();
  const int sum = 60 * before.hour + before.minute + minutes;
  const int ofDay = floorMod(sum, kMinutesPerDay);
  show({dateOfDay(dayNumber(before.date) + floorDiv(sum, kMinutesPerDay)), ofDay / 60, ofDay % 60, before.second});
  apply();
}

void MomentInput::stepMonth(int months) {
  CalendarDate date = date_.read();
  date.month += months;
  datumbegrenzen(date.day, date.month, date.year);
  date_.write(dateOfDay(dayNumber(date)));  // October 1582 lacks ten days
  apply();
}

}  // namespace astro
