#include "topics/science/science_topics/month_calendar_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/output.h"
#include "base/pictures.h"
#include "platform/checked.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
constexpr std::array<std::string_view, 12> kMonths = {"Januar",    "Februar", "März",     "April",
                                                      "Mai",       "Juni",    "Juli",     "August",
                                                      "September", "Oktober", "November", "Dezember"};
/// The twelve earthly branches, which name the animals' years.
constexpr std::array<std::string_view, 12> kBranchSigns = {"子", "丑", "寅", "卯", "辰", "巳",
                                                           "午", "未", "申", "酉", "戌", "亥"};
constexpr ui::Color kHeaderYellow{255, 255, 160}, kChineseShade{255, 255, 128}, kShade{255, 255, 160};
constexpr ui::Color kGrey{128, 128, 128}, kLightGrey{240, 240, 240};
/// The hatch of the days of fasting, darker than the feasts' shade so that its thin lines show.
constexpr ui::Color kHatch{225, 215, 80};
constexpr double pi = std::numbers::pi;

/// The sheet is laid out for at least this size; a smaller box shows it reduced.
constexpr double kLeastWidth = 760, kLeastHeight = 690;

ui::Font verdana(double points, bool bold = true, ui::Color color = ui::kBlack) {
  return {.size = points, .color = color, .bold = bold};
}

/// The emblems beside the year, our own drawings: a seal with the earthly branch of the year.
void drawSeal(ui::Canvas& canvas, ui::Box box, int animal) {
  canvas.pen = ui::Pen{ui::Color{150, 20, 20}};
  canvas.brush = ui::Color{200, 30, 30};
  canvas.roundRect(box, 10);
  canvas.font = verdana(box.height() * 0.45, false, ui::kWhite);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(box.center(), kBranchSigns[animal], ui::Anchor::Center);
}

/// A crescent and a star.
void drawCrescent(ui::Canvas& canvas, ui::Vec2 center, double radius) {
  canvas.pen = ui::Pen{ui::Color{0, 110, 50}};
  canvas.brush = ui::Color{0, 130, 60};
  canvas.ellipse(center, radius, radius);
  canvas.pen = ui::Pen{ui::kWhite};
  canvas.brush = ui::kWhite;
  canvas.ellipse(center + ui::Vec2{radius * 0.35, -radius * 0.1}, radius * 0.82, radius * 0.82);
  std::vector<ui::Vec2> star;
  const ui::Vec2 at = center + ui::Vec2{radius * 0.45, -radius * 0.05};
  for (int i = 0; i < 10; ++i) {
    const double a = pi / 2 + i * pi / 5, r = i % 2 == 0 ? radius * 0.3 : radius * 0.12;
    star.push_back(at + ui::Vec2{r * std::cos(a), -r * std::sin(a)});
  }
  canvas.pen = ui::Pen{ui::Color{0, 110, 50}};
  canvas.brush = ui::Color{0, 130, 60};
  canvas.polygon(star);
}

/// The star of two triangles.
void drawStarOfDavid(ui::Canvas& canvas, ui::Vec2 center, double radius) {
  canvas.pen = ui::Pen{ui::Color{20, 60, 170}, 3};
  canvas.brush = ui::Brush::clear();
  for (const double turn : {pi / 2, -pi / 2}) {
    std::vector<ui::Vec2> triangle;
    for (int i = 0; i < 3; ++i) {
      const double a = turn + i * 2 * pi / 3;
      triangle.push_back(center + ui::Vec2{radius * std::cos(a), -radius * std::sin(a)});
    }
    canvas.polygon(triangle);
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

}  // namespace

MonthCalendarPage::MonthCalendarPage(base::PageWindow& window, CalendarKind kind) : Page(window), kind_(kind) {
  window.setOutput(base::outputOf(PB3));
  RG1Click();
}

astro::CalendarDate MonthCalendarPage::chosenDate() const {
  const ui::Date date = mc1.date();
  return {date.year, date.month, date.day};
}

void MonthCalendarPage::RG1Click() {
  kind_ = static_cast<CalendarKind>(std::max(0, RG1.index()));
  window().setTitle(kCalendarTitles[static_cast<int>(kind_)]);
  L80.setVisible(kind_ != CalendarKind::MoonPhases);
  if (kind_ == CalendarKind::MoonPhases && I5.width() == 0) I5 = base::nivratgifladen("s3");
  L81.setCaption(holidayList(kind_));
  PB3.invalidate();
}

void MonthCalendarPage::D20C(int months) {
  const astro::CalendarDate next = monthStep(chosenDate(), months);
  mc1.setDate({next.year, next.month, next.day});
  PB3.invalidate();
}

void MonthCalendarPage::PB3Paint() {
  const int w = PB3.width(), h = PB3.height();
  if (w <= 0 || h <= 0) return;
  const double s = std::min({1.0, w / kLeastWidth, h / kLeastHeight});
  const int W = platform::roundToInt(w / s), H = platform::roundToInt(h / s);
  ui::Bitmap picture(W, H);
  ui::Canvas& canvas = picture.canvas();
  const astro::CalendarDate chosen = chosenDate();
  const int f = firstCell(chosen, kind_ == CalendarKind::Chinese ? 3 : 2);
  drawSheet(canvas, W, H, chosen, f);
  drawYearTexts(canvas, W, chosen);
  drawDays(canvas, W, H, chosen, f);
  if (s < 1) picture = picture.scaled(w, h);
  PB3.canvas().draw(0, 0, picture);
}

void MonthCalendarPage::drawSheet(ui::Canvas& canvas, int W, int H, const astro::CalendarDate& chosen, int f) const {
  const int c = W / 8, r = (H - 60) / 7;
  const bool moon = kind_ == CalendarKind::MoonPhases;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kHeaderYellow;
  canvas.rectangle(c / 2, 24, W - c / 2, 60);
  canvas.brush = ui::kWhite;
  canvas.rectangle(c / 2, 61, W - c / 2, 97);
  canvas.pen = ui::Pen{kGrey};
  canvas.brush = moon ? ui::kBlack : ui::kWhite;
  for (int j = 0; j < 6; ++j) {
    for (int k = 0; k < 7; ++k) canvas.rectangle(c / 2 + k * c, 98 + j * r, c / 2 + (k + 1) * c + 1, 99 + (j + 1) * r);
  }
  const int n = f + chosen.day - 1, k = n % 7, j = n / 7;
  canvas.pen = ui::Pen{ui::kBlue, 3};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(c / 2 + k * c, 98 + j * r, c / 2 + (k + 1) * c + 1, 99 + (j + 1) * r);
  canvas.pen = ui::Pen{ui::kBlack};

  canvas.font = verdana(18);
  canvas.textOut(c / 2 + 10, 27, std::string(kMonths[chosen.month - 1]) + " " + std::to_string(chosen.year));
  for (int day = 0; day < 7; ++day) canvas.textOut((day + 1) * c, 64, kWeekdays[day], ui::Anchor::Top);
  for (int d = 1; d <= gregorianMonthLength(chosen.year, chosen.month); ++d) {
    const int cell = f + d - 1, column = cell % 7, row = cell / 7;
    canvas.font = verdana(18, true, column == 0 ? ui::kRed : moon ? kLightGrey : ui::kBlack);
    if (moon) {
      canvas.textOut(c / 2 + column * c + 3, 101 + row * r, std::to_string(d));
    } else {
      canvas.textOut((column + 1) * c, 102 + row * r, std::to_string(d), ui::Anchor::Top);
    }
  }
}

void MonthCalendarPage::drawYearTexts(ui::Canvas& canvas, int W, const astro::CalendarDate& chosen) const {
  const int c = W / 8;
  const auto rightOfHeader = [&](std::string_view text) {
    canvas.textOut(W - c / 2 - 8, 27, text, ui::Anchor::TopRight);
  };
  canvas.brush = ui::Brush::clear();
  switch (kind_) {
    case CalendarKind::Chinese: {
      canvas.font = verdana(14);
      rightOfHeader(solarTerm(chosen));
      const ChineseYear year = chineseYear(chosen);
      canvas.font = verdana(12);
      canvas.textOut(2 * c, 110, year.year, ui::Anchor::Top);
      canvas.textOut(2 * c, 132, year.cycle, ui::Anchor::Top);
      canvas.textOut(2 * c, 154, year.number, ui::Anchor::Top);
      canvas.textOut(3 * c, 110, year.animal, ui::Anchor::Top);
      canvas.textOut(3 * c, 132, year.stemAndBranch, ui::Anchor::Top);
      const int side = std::min(c - 12, 70);
      drawSeal(canvas, {c / 2.0 + 6, 106.0, c / 2.0 + 6 + side, 106.0 + side}, year.animalIndex);
      break;
    }
    case CalendarKind::Islamic: {
      const YearAndMonth year = islamicYear(chosen);
      canvas.font = verdana(12);
      canvas.textOut(2 * c, 110, "Jahr", ui::Anchor::Top);
      canvas.textOut(2 * c, 132, std::to_string(year.year), ui::Anchor::Top);
      canvas.font = verdana(20);
      rightOfHeader(year.monthName);
      drawCrescent(canvas, {c, 140}, std::min(c / 2.0 - 8, 30.0));
      break;
    }
    case CalendarKind::Jewish: {
      if (chosen.year < kFirstJewishSheetYear) {
        canvas.font = verdana(11, false);
        rightOfHeader("Der jüdische Kalender gilt in dieser Form erst ab 359.");
        break;
      }
      const YearAndMonth year = jewishYear(chosen);
      canvas.font = verdana(12);
      canvas.textOut(2 * c, 110, "Jahr", ui::Anchor::Top);
      canvas.textOut(2 * c, 132, std::to_string(year.year), ui::Anchor::Top);
      canvas.font = verdana(20);
      rightOfHeader(year.monthName);
      drawStarOfDavid(canvas, {c, 140}, std::min(c / 2.0 - 8, 30.0));
      break;
    }
    case CalendarKind::MoonPhases: break;
  }
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush::clear();
}

void MonthCalendarPage::drawDays(ui::Canvas& canvas, int W, int H, const astro::CalendarDate& chosen, int f) const {
  const int c = W / 8, r = (H - 60) / 7;
  const std::vector<SheetDay> days = sheetDays(kind_, chosen.year, chosen.month);
  for (std::size_t d = 0; d < days.size(); ++d) {
    const SheetDay& day = days[d];
    const int cell = f + static_cast<int>(d), k = cell % 7, j = cell / 7;
    const int x = (k + 1) * c;
    if (kind_ == CalendarKind::MoonPhases) {
      const int p = day.moonPhase;
      const ui::Vec2 corner{c / 2.0 + (k + 1) * c - 60, 128.0 + j * r};
      canvas.copyRect({corner.x, corner.y, corner.x + 52, corner.y + 52}, I5,
                      ui::Rect::fromSize(p % 7 * 86 + 17, p / 7 * 79 + 13, 52, 52));
      continue;
    }
    if (day.shading != Shading::None) {
      const ui::Color shade = kind_ == CalendarKind::Chinese ? kChineseShade : kShade;
      canvas.brush = day.shading == Shading::Hatched ? ui::Brush(kHatch, ui::BrushStyle::BackwardDiagonal) : shade;
      canvas.floodFill({k * c + c, 128 + j * r}, ui::kWhite, ui::FillMode::Surface);
      canvas.brush = ui::Brush::clear();
    }
    const ui::Color ink = k == 0                                               ? ui::kRed
                          : kind_ == CalendarKind::Chinese && day.firstOfMonth ? ui::kBlue
                                                                               : ui::kBlack;
    canvas.font = {.name = "Noto Sans", .size = kind_ == CalendarKind::Chinese ? 18.0 : 20.0, .color = ink};
    canvas.textOut(x, (kind_ == CalendarKind::Chinese ? 128 : 126) + j * r, day.glyphs, ui::Anchor::Top);
    canvas.font = verdana(16, false, k == 0 ? ui::kRed : ui::kBlack);
    canvas.textOut(x, 158 + j * r, day.text, ui::Anchor::Top);
  }
}

const base::PageRegistration<MonthCalendarPage> chinese(
    {.program = TpForm10::kProgram, .page = 11, .title = "Chinesischer Kalender", .helpContext = 505},
    CalendarKind::Chinese);
const base::PageRegistration<MonthCalendarPage> islamic(
    {.program = TpForm10::kProgram, .page = 12, .title = "Islamischer Kalender", .helpContext = 505},
    CalendarKind::Islamic);
const base::PageRegistration<MonthCalendarPage> jewish(
    {.program = TpForm10::kProgram, .page = 13, .title = "Jüdischer Kalender", .helpContext = 505},
    CalendarKind::Jewish);
const base::PageRegistration<MonthCalendarPage> moonPhases(
    {.program = TpForm10::kProgram, .page = 14, .title = "Mondphasenkalender", .helpContext = 505},
    CalendarKind::MoonPhases);

}  // namespace topics::science
