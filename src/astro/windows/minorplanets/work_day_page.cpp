#include "astro/windows/minorplanets/work_day_page.h"

#include <algorithm>

#include "astro/calendar/date_routines.h"
#include "astro/calendar/holidays.h"
#include "astro/windows/minorplanets/tools_window.h"
#include "astro/windows/picked_date.h"
#include "astro/windows/time_text.h"
#include "platform/format.h"

namespace astro {
namespace {

std::string_view weekdayAbbreviation(Weekday weekday) {
  static constexpr std::string_view kAbbreviations[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  return kAbbreviations[weekday];
}

}  // namespace

WorkDayPage::WorkDayPage(base::PageWindow& window) : ToolPage(window, ObserverCommand::MenuOnly) {
  resultText = [this] { return exportText(); };
  onEnter = [this] { B3C(); };
  DP3.setDate({2015, 1, 1});
  DP2.setDate({2015, 12, 31});
  DP3.onChange = DP2.onChange = [this] { B3C(); };
  B3C();
}

void WorkDayPage::B3C() {
  const int first = gregorianDayOf(DP3), last = gregorianDayOf(DP2);
  if (last < first) {
    // Counted as the table counts, such a range would hold 0 working days in every region, which it does not say.
    LB10.setItems({"Arbeitstage (Feiertage in der Woche)", fmt::format("Der letzte Tag, {}, liegt vor dem ersten, {}.",
                                                                       dateText(dateOf(DP2)), dateText(dateOf(DP3)))});
    LB10.setItemColor(0, ui::theme::kHeading);
    L49.setCaption("Feiertage");
    LB9.clear();
    return;
  }
  platform::Lines lines{"Arbeitstage (Feiertage in der Woche)"};
  for (int region = 1; region <= kHolidayRegions; ++region) {
    const int workDays = workDaysBetween(first, last, region);
    lines.push_back(
        fmt::format("{}\t{}   ({})", regions_.at(region - 1), workDays, weekdaysBetween(first, last) - workDays));
  }
  const int chosen = std::max(1, LB10.index());
  LB10.setItems(std::move(lines));
  LB10.setItemColor(0, ui::theme::kHeading);
  LB10.setIndex(chosen);
  LB10C();
}

void WorkDayPage::LB10C() {
  constexpr std::size_t kNameColumn = 6;
  const int region = LB10.index();
  if (region < 1 || gregorianDayOf(DP2) < gregorianDayOf(DP3)) return;
  platform::Lines lines;
  for (const Holiday& holiday : holidaysBetween(gregorianDayOf(DP3), gregorianDayOf(DP2), region)) {
    const CalendarDate date = dateOfDay(holiday.day, Calendar::Gregorian);
    lines.push_back(fmt::format("{}/{:02}/{:02}  {}\t{}", date.year, date.month, date.day,
                                weekdayAbbreviation(weekdayOf(holiday.day)),
                                platform::characters(holidayNames_.at(holiday.code - 1), kNameColumn)));
  }
  L49.setCaption("Feiertage: " + regions_.at(region - 1));
  LB9.setItems(std::move(lines));
}

platform::Lines WorkDayPage::exportText() const {
  std::string text = fmt::format("Arbeits- und Feiertage\nab\t{} bis einschließlich\t{}\n\n{}", dateText(dateOf(DP3)),
                                 dateText(dateOf(DP2)), LB10.text());
  if (LB9.count() > 0) text += L49.caption() + "\n" + LB9.text();
  return platform::splitLines(text);
}

const base::PageRegistration<WorkDayPage> registration({.program = TastroF37::kProgram,
                                                        .page = TastroF37::kWorkDays,
                                                        .title = "Arbeits- und Feiertage",
                                                        .helpContext = 874});

}  // namespace astro
