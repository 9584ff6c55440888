#include "astro/calendar/calendar_window.h"

#include <algorithm>

#include "astro/calendar/date_routines.h"
#include "base/julian_day.h"
#include "base/number_text.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace astro {
namespace {

constexpr int kHelpContext = 776;
constexpr char kJulianNote[] = " (julianisch)";

double kalendertageszahl(const ui::Date& date) { return base::jdausdatum(date.year, date.month, date.day); }

}  // namespace

TFkalend::TFkalend() : ToolWindow("Kalenderrechnung", kHelpContext) {
  setOutput(base::outputOf(LB2));
  left_.setWidth(width() / 3 + 20);
  Cal1.setNavigationVisible(false);
  showToday();
}

void TFkalend::showDate(const CalendarDate& date) {
  const Calendar calendar = calendarOfMonth(date.year, date.month);
  const bool julian = calendar == Calendar::Julian;
  date_ = {date.year, date.month, std::min(date.day, monthLength(date.month, isLeapYear(date.year, calendar)))};

  settingControls_ = true;
  T1.setValue(date_.month);
  T2.setValue(date_.year);
  // The grid knows only the Gregorian calendar, so it shows a Julian month in a year that looks the same.
  Cal1.setDate({julian ? ersatzjahr(date_.month, date_.year) : date_.year, date_.month, date_.day});
  settingControls_ = false;

  P11.setCaption(fmt::format("{} {}{}", germanMonthName(date_.month), date_.year, julian ? kJulianNote : ""));
  P11.setTextColor(julian ? ui::kRed : ui::kNavy);
  datum();
}

void TFkalend::showToday() {
  const platform::DateTime now = platform::now();
  showDate({std::clamp(now.year, T2.min(), T2.max()), now.month, now.day});
}

void TFkalend::stepMonth(int step) {
  const int year = date_.year + floorDiv(date_.month + step - 1, 12);
  if (year >= T2.min() && year <= T2.max()) showDate({year, AdjustedMod(date_.month + step, 12), date_.day});
}

void TFkalend::readDate() {
  if (!settingControls_) showDate({T2.value(), T1.value(), Cal1.date().day});
}

void TFkalend::datum() {
  const bool monthOfReform = date_.year == 1582 && date_.month == 10;
  setTitle(germanDateText(date_) + (monthOfReform ? kJulianNote : ""));
  LB1.setItems(feastList(date_.year, date_.month, texts_));

  const int firstVisible = LB2.topIndex();  // whoever watches one calendar from day to day keeps it in view
  LB2.setItems(kalenderliste(date_, C1.checked(), texts_));
  LB2.setTopIndex(firstVisible);
}

void TFkalend::toggleExtras() {
  datum();
  LB2.setTopIndex(0);
  if (C1.checked()) LB2.scrollToEnd();  // they come last, below the window's edge
}

void TFkalend::showDifference() {
  const auto days = kalendertageszahl(DP2.date()) - kalendertageszahl(DP1.date());
  L9.setCaption(base::zahlzutextp0(days));
  unit_.setCaption(days == 1 || days == -1 ? "Tag" : "Tage");
}

}  // namespace astro
