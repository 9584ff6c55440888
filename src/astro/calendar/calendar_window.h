#pragma once

#include "astro/calendar/calendar_list.h"
#include "base/tool_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/calendar.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"

namespace astro {

/// The calendar converter: a date in some forty calendars, the feasts of its month, and the days between two dates.
class TFkalend : public base::ToolWindow {
 public:
  TFkalend();

 private:
  void showDate(const CalendarDate& date);
  void showToday();
  void stepMonth(int step);
  /// Takes over what the user has changed in the grid, the month or the year.
  void readDate();
  /// Rebuilds both lists.
  void datum();
  void toggleExtras();
  void showDifference();

  const CalendarTexts texts_ = CalendarTexts::load();
  CalendarDate date_;
  bool settingControls_ = false;

  ui::SidePanel left_{*this, ui::dockLeft(360)};
  ui::Row monthBar_{left_};
  ui::SpeedButton SpeedButton2{monthBar_, "-", [this] { stepMonth(-1); },
                               ui::hint("Voriger Monat") | ui::width(28) | ui::bold()};
  ui::Heading P11{monthBar_, "", ui::grow() | ui::alignCenter() | ui::name("Monatsname")};
  ui::SpeedButton SpeedButton1{monthBar_, "+", [this] { stepMonth(+1); },
                               ui::hint("Nächster Monat") | ui::width(28) | ui::bold()};
  ui::Row sheet_{left_};
  ui::MonthCalendar Cal1{sheet_, [this] { readDate(); }, ui::grow() | ui::name("Kalenderblatt")};
  ui::Row dateFields_{left_};
  ui::SpinEdit T1{dateFields_, "Monat", {1, 12, 8}, [this] { readDate(); }};
  ui::SpinEdit T2{dateFields_, "Jahr", {1000, 3000, 2013}, [this] { readDate(); }};
  ui::Button D3{dateFields_, "Heutiges Datum", [this] { showToday(); }};
  ui::CheckBox C1{left_, "zusätzliche Daten anzeigen", false, [this] { toggleExtras(); }};
  ui::ListBox LB1{left_, "Feiertage, Gedenktage"};

  ui::Separator aboveDifference_{left_};
  ui::DatePicker DP1{left_, "1. Datum"};
  ui::DatePicker DP2{left_, "2. Datum"};
  ui::Row difference_{left_};
  ui::Button D1{difference_, "Differenz", [this] { showDifference(); }};
  ui::Label L9{difference_, "0", ui::bold() | ui::name("Anzahl der Tage")};
  ui::Label unit_{difference_, "Tage"};

  ui::ListBox LB2{*this, ui::dockClient() | ui::borderless() | ui::name("Kalender")};
};

}  // namespace astro
