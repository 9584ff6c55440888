#pragma once

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/calendar.h"
#include "platform/ui/paint_box.h"
#include "topics/science/science_topics/month_calendar.h"

namespace topics::science {

/// A Gregorian month as a calendar sheet with the dates of a second calendar in its day cells: the Chinese, the
/// Islamic or the Jewish calendar, or the phase of the Moon. Feasts are shaded and listed beside the sheet. The four
/// pages share the page and switch among themselves.
class MonthCalendarPage : public base::Page {
 public:
  MonthCalendarPage(base::PageWindow& window, CalendarKind kind);

 private:
  void PB3Paint();
  /// Bands, grid, title, weekdays and the Gregorian day numbers.
  void drawSheet(ui::Canvas& canvas, int W, int H, const astro::CalendarDate& chosen, int f) const;
  void drawYearTexts(ui::Canvas& canvas, int W, const astro::CalendarDate& chosen) const;
  void drawDays(ui::Canvas& canvas, int W, int H, const astro::CalendarDate& chosen, int f) const;
  void RG1Click();
  void D20C(int months);  ///< "einen Monat weiter" and "einen Monat zurück"
  astro::CalendarDate chosenDate() const;

  CalendarKind kind_;
  /// The 28 phases of the Moon in 7 columns and 4 rows, loaded when the moon phases are first shown.
  ui::Bitmap I5;

  ui::ScrollBox P10{*this, ui::dockLeft(209) | ui::background(ui::theme::kPanel)};
  ui::Heading L79{P10, "Gregorianischer Kalender"};
  ui::DatePicker mc1{P10, "", [this] { PB3.invalidate(); }, ui::name("Datum")};
  ui::Button D20{P10, "einen Monat weiter", [this] { D20C(1); }};
  ui::Button D21{P10, "einen Monat zurück", [this] { D20C(-1); }};
  ui::RadioGroup RG1{
      P10, "Kalendertyp", {kCalendarTitles.begin(), kCalendarTitles.end()}, static_cast<int>(kind_), [this] {
        RG1Click();
      }};
  ui::Heading L80{P10, "Feiertage"};
  ui::Label L81{P10, "", ui::fontSize(8)};

  ui::PaintBox PB3{*this, [this] { PB3Paint(); }, ui::dockClient() | ui::name("Kalenderblatt")};
};

}  // namespace topics::science
