#pragma once

#include "astro/positional/day_number.h"
#include "base/confirmed_entry.h"
#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/science/science_topics/maya_calendar.h"

namespace topics::science {

/// The Maya calendar round as three meshing wheels: twenty day signs, thirteen numbers and the rim of the 365-day
/// Haab. A day is eight small turns; below the wheels the long count in words and in Maya numerals.
class MayaCalendarPage : public base::Page {
 public:
  explicit MayaCalendarPage(base::PageWindow& window);

 private:
  void PB7Paint();
  void drawWheels(ui::Canvas& canvas, int W, int H) const;
  void drawLabels(ui::Canvas& canvas, int W, int H);
  void drawTexts(ui::Canvas& canvas, int W, int H) const;
  void D5C(int direction);  ///< "1 Tag weiter" and "1 Tag zurück": the wheels turn by one day.
  void D3C();               ///< "Datum übernehmen"
  void D19C();              ///< "Simulation": the wheels run day by day.
  void Timer1Timer();
  int stepPause() const;  ///< milliseconds between the small turns of the running wheels
  /// The date one day on or back, shown; the wheels stay where they have turned to.
  void dayStep(int direction);
  /// Takes the date and its calendar round, and shows the date in the fields.
  void showDate(const astro::CalendarDate& date);

  astro::CalendarDate date_;  ///< mayajahr, mayamonat, mayatag
  double mayajd_ = 0;
  CalendarRound round_;
  double mayawinkel_ = 0;     ///< the turn t of all wheels
  double mayawinkeltag_ = 0;  ///< t at the last whole day, which numbers the Haab labels
  bool turning_ = false;      ///< a day's turn by the buttons is under way
  int timerSteps_ = 0;        ///< of the day that the running wheels turn

  ui::Panel P3x{*this, ui::dockBottom() | ui::background(ui::theme::kPanel)};
  ui::Row date_row_{P3x};
  ui::Edit E49{date_row_, "Tag", "", ui::width(44) | ui::takesWholeNumber(1, 31)};
  ui::Edit E48{date_row_, "Monat", "", ui::width(44) | ui::takesWholeNumber(1, 12)};
  ui::Edit E42{date_row_, "Jahr", "", ui::width(60) | ui::takesWholeNumber(1, 9999)};
  ui::Button D3{date_row_, "Datum übernehmen", [this] { entry_.apply(); }};
  ui::Button D5{date_row_, "1 Tag weiter", [this] { D5C(1); }};
  ui::Button D18{date_row_, "1 Tag zurück", [this] { D5C(-1); }};
  ui::Row motion_row_{P3x};
  ui::Button D19{motion_row_, "Simulation", [this] { D19C(); }};
  ui::SpinEdit Rx1{motion_row_, "v =", {.min = 0, .max = 40, .value = 1}, {}, ui::readOnly() | ui::width(60)};
  ui::CheckBox Cb8{motion_row_, "Anzeigerahmen", false, [this] { PB7.invalidate(); }};
  ui::CheckBox cb10{motion_row_, "Datum der langen Zählung", true, [this] { PB7.invalidate(); }};

  ui::PaintBox PB7{*this, [this] { PB7Paint(); }, ui::dockClient() | ui::name("Kalenderrunde")};
  ui::Timer Timer1{window(), [this] { Timer1Timer(); }};
  base::ConfirmedEntry entry_{{&E49, &E48, &E42}, [this] { D3C(); }};
};

}  // namespace topics::science
