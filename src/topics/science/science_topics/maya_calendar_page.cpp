#include "topics/science/science_topics/maya_calendar_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/algorithms/calendar_conversion.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "numbers/words/numeral_signs.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int kStepsPerDay = 8;
constexpr double kStep = pi / 80;
constexpr ui::Color kLightCyan{192, 255, 255}, kLightYellow{255, 255, 160}, kPaleYellow{255, 255, 224};
constexpr ui::Color kMagenta{255, 0, 255};
/// The calendar of the class library's dates, so that every step lands on a date it can show.
constexpr int kFirstYear = 1, kLastYear = 9999;

ui::Font verdana(double pixels, bool bold = true) {
  ui::Font font{.bold = bold};
  font.setPixelSize(pixels);
  return font;
}

/// The value n (0 to 19) as a Maya numeral: dots for ones and bars for fives, a shell for zero.
std::string mayaNumeral(int n) { return numbers::sign(numbers::NumeralScript::Maya, n); }

void fill(ui::Canvas& canvas, const std::vector<ui::Point>& polygon, ui::Color color) {
  canvas.brush = color;
  canvas.polygon(polygon);
}

/// A Haab month glyph of our own design: its name in a cartouche.
void drawMonthCartouche(ui::Canvas& canvas, ui::Vec2 at, int month) {
  canvas.font = verdana(9);
  const std::string_view name = kHaabMonths[month];
  const double w = canvas.textWidth(name) + 8;
  canvas.pen = ui::Pen{ui::Color{120, 80, 30}};
  canvas.brush = ui::Color{245, 225, 180};
  canvas.roundRect({at.x, at.y + 2, at.x + w, at.y + 20}, 8);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(at.x + 4, at.y + 4, name);
  canvas.pen = ui::Pen{ui::kBlack};
}

astro::CalendarDate today() {
  const platform::DateTime now = platform::now();
  return {now.year, now.month, now.day};
}

}  // namespace

MayaCalendarPage::MayaCalendarPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { D3C(); };
  window.setOutput(base::outputOf(PB7));
  showDate(today());
  mayawinkel_ = mayawinkeltag_ = startAngle(round_);
}

void MayaCalendarPage::showDate(const astro::CalendarDate& date) {
  date_ = date;
  mayajd_ = astro::GregorianCalendarToJD(date.year, date.month, date.day);
  round_ = mayadatum(mayajd_);
  E49.setText(std::to_string(date.day));
  E48.setText(std::to_string(date.month));
  E42.setText(std::to_string(date.year));
  entry_.taken();
}

void MayaCalendarPage::D3C() {
  if (turning_) return;  // the wheels are on their way to the next day
  // A date that does not exist leaves the one shown, so the picture goes on showing a valid day.
  const auto refuse = [this](const std::string& text) {
    showDate(date_);
    throw platform::Error(text);
  };
  int day = 0, month = 0, year = 0;
  try {
    day = base::readWholeNumber(E49);
    month = base::readWholeNumber(E48);
    year = base::readWholeNumber(E42);
  } catch (const platform::ConversionError& refusal) {
    refuse(refusal.what());
  }
  try {
    astro::GregorianCalendarToJD(year, month, day);
  } catch (const platform::Error&) {
    refuse("Den " + std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year) +
           " gibt es im gregorianischen Kalender nicht.");
  }
  showDate({year, month, day});
  mayawinkel_ = mayawinkeltag_ = startAngle(round_);
  PB7.invalidate();
}

void MayaCalendarPage::dayStep(int direction) {
  const astro::CalendarDate next = astro::JDToGregorianCalendar(mayajd_ + direction);
  if (next.year < kFirstYear || next.year > kLastYear) {
    Timer1.stop();
    D19.setCaption("Simulation");
    throw platform::Error("Der Kalender reicht vom Jahr 1 bis zum Jahr 9999.");
  }
  showDate(next);
  mayawinkeltag_ = mayawinkel_;
  PB7.invalidate();
}

void MayaCalendarPage::D5C(int direction) {
  if (turning_ || Timer1.running()) return;
  turning_ = true;
  mayawinkeltag_ = mayawinkel_;
  for (int step = 0; step < kStepsPerDay; ++step) {
    mayawinkel_ -= direction * kStep;
    PB7.invalidate();
    if (!ui::wait(Rx1.value())) return;  // the window has been closed
  }
  turning_ = false;
  dayStep(direction);
}

/// A day of the running wheels takes about as long as a tick of 10 ms and eight pauses of v.
int MayaCalendarPage::stepPause() const { return Rx1.value() + 1; }

void MayaCalendarPage::D19C() {
  if (Timer1.running()) {
    Timer1.stop();
    D19.setCaption("Simulation");
    return;
  }
  if (turning_) return;
  timerSteps_ = 0;
  mayawinkeltag_ = mayawinkel_;
  D19.setCaption("Stopp");
  Timer1.start(stepPause());
}

/// One of the eight small turns of a day, paced by the pause `Rx1`, so that the window answers while the wheels run.
void MayaCalendarPage::Timer1Timer() {
  mayawinkel_ -= kStep;
  PB7.invalidate();
  if (++timerSteps_ == kStepsPerDay) {
    timerSteps_ = 0;
    dayStep(1);
  }
  if (Timer1.interval() != stepPause()) Timer1.setInterval(stepPause());
}

/// The wheels have sizes of their own; a smaller box shows them drawn for this size and reduced.
void MayaCalendarPage::PB7Paint() {
  constexpr double kLeastWidth = 980, kLeastHeight = 600;
  const int w = PB7.width(), h = PB7.height();
  if (w <= 0 || h <= 0) return;
  const double s = std::min({1.0, w / kLeastWidth, h / kLeastHeight});
  const int W = platform::roundToInt(w / s), H = platform::roundToInt(h / s);
  ui::Bitmap picture(W, H);
  ui::Canvas& canvas = picture.canvas();
  drawWheels(canvas, W, H);
  drawLabels(canvas, W, H);
  drawTexts(canvas, W, H);
  if (s < 1) picture = picture.scaled(w, h);
  PB7.canvas().draw(0, 0, picture);
}

void MayaCalendarPage::drawWheels(ui::Canvas& canvas, int W, int H) const {
  const int cx0 = W / 2 + 90, cy = H / 2;
  const double t = mayawinkel_;
  canvas.pen = ui::Pen{ui::kBlack};
  // Ring A of the day signs, with its teeth inside and out
  const ui::Point a{cx0 - 240, cy};
  fill(canvas, gearWheel(a, 20, 240, pi / 40 + t), kLightCyan);
  fill(canvas, gearWheel(a, 20, 200, pi / 40 + t), ui::kWhite);
  canvas.brush = ui::kYellow;
  canvas.ellipse(cx0 - 250, cy - 10, cx0 - 229, cy + 11);
  // Wheel B of the thirteen numbers, inside the ring
  fill(canvas, gearWheel({cx0 - 172, cy}, 13, 130, 20 * t / 13 + pi / 26), kLightYellow);
  canvas.brush = ui::kWhite;
  canvas.ellipse(cx0 - 262, cy - 90, cx0 - 81, cy + 91);
  canvas.brush = kLightYellow;
  canvas.ellipse(cx0 - 182, cy - 10, cx0 - 161, cy + 11);
  // Wheel C of the Haab, whose rim alone is seen
  const ui::Point c{cx0 + 4072, cy};
  fill(canvas, partialGearWheel(c, 360, 4080, -t / 2 - pi / 80, W, H), kPaleYellow);
  fill(canvas, partialGearWheel(c, 360, 3970, -t / 2 - pi / 80, W, H), ui::kWhite);
  canvas.brush = ui::Brush::clear();
}

void MayaCalendarPage::drawLabels(ui::Canvas& canvas, int W, int H) {
  const int cx0 = W / 2 + 90, cy = H / 2;
  const double t = mayawinkel_;
  canvas.brush = ui::Brush::clear();
  // The numbers of wheel B, turned with it
  canvas.font = verdana(12);
  const int cxB = cx0 - 172;
  for (int i = 0; i <= 12; ++i) {
    const std::string text = std::to_string((12 - i) % 13 + 1);
    canvas.font.angle = 20 * t / 13 * 180 / pi - 360.0 * i / 13;
    const double r = 107 - canvas.textWidth(text) / 2.0, psi = 2 * pi * i / 13 - 4 * pi / 180 - 20 * t / 13;
    canvas.textOut(std::round(cxB + r * std::cos(psi)), std::round(cy + r * std::sin(psi)), text);
  }
  canvas.font.angle = 0;
  // The Haab days on the rim of wheel C, one a degree; the one beside the ring is the day shown
  const int k0 = platform::truncToInt((-mayawinkeltag_ / 18 - pi / 80) * 180 / pi);
  for (int k = k0 - 7; k <= k0 + 7; ++k) {
    const double theta = t / 18 + k * pi / 180 + pi / 80;
    const double x = cx0 + 4077 - 4060 * std::cos(theta), y = cy - 4060 * std::sin(theta);
    if (y <= -40 || y >= H + 40) continue;
    const CalendarRound haab = haabOf(platform::truncToInt64(k + mayajd_ - k0 - 1) + 66);
    canvas.font = verdana(12);
    canvas.textOut(std::round(x), std::round(y + 9), std::to_string(haab.haabtag));
    drawMonthCartouche(canvas, {std::round(x + 35), std::round(y)}, haab.haabmonat);
  }
  // The day signs of ring A, turned with it; the label i names the day sign (20 - i) mod 20
  canvas.font = verdana(10);
  const int cxA = cx0 - 240;
  for (int i = 0; i < 20; ++i) {
    const std::string_view name = kTzolkinNames[(20 - i) % 20];
    canvas.font.angle = t * 180 / pi - 18 * i;
    const double r = 220 - canvas.textWidth(name) / 2.0, psi = pi * i / 10 - pi / 30 - t;
    canvas.textOut(std::round(cxA + r * std::cos(psi)), std::round(cy + r * std::sin(psi)), name);
  }
  canvas.font.angle = 0;
}

void MayaCalendarPage::drawTexts(ui::Canvas& canvas, int W, int H) const {
  const int cx0 = W / 2 + 90, cy = H / 2;
  if (Cb8.checked()) {
    canvas.pen = ui::Pen{kMagenta};
    canvas.brush = kMagenta;
    canvas.rectangle(cx0 - 120, cy - 30, cx0 + 140, cy - 25);
    canvas.rectangle(cx0 - 120, cy + 25, cx0 + 140, cy + 30);
    canvas.rectangle(cx0 - 120, cy - 30, cx0 - 115, cy + 30);
    canvas.rectangle(cx0 + 135, cy - 30, cx0 + 140, cy + 30);
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(cx0 - 120, cy - 30, cx0 + 140, cy + 30);
    canvas.rectangle(cx0 - 115, cy - 25, cx0 + 135, cy + 25);
  }
  canvas.brush = ui::Brush::clear();
  canvas.font = verdana(16);
  canvas.textOut(40, 20,
                 "Tzolkin " + std::to_string(round_.tzolkinzahl) + " " + std::string(kTzolkinNames[round_.tzolkintag]));
  canvas.textOut(W - 60, 20,
                 "Haab " + std::to_string(round_.haabtag) + " " + std::string(kHaabMonths[round_.haabmonat]),
                 ui::Anchor::TopRight);
  canvas.textOut(W - 60, H - 60,
                 std::to_string(date_.day) + "." + std::to_string(date_.month) + "." + std::to_string(date_.year),
                 ui::Anchor::TopRight);
  if (!cb10.checked()) return;
  const LongCount count = longCount(mayajd_);
  canvas.font = verdana(14);
  canvas.textOut(40, H - 50, longCountText(count));
  std::string glyphs;
  for (const int place : count) glyphs += mayaNumeral(place);
  // Larger than the words, since the numerals' bars and dots are fine
  canvas.font = verdana(40, false);
  canvas.textOut(40, H - 54, glyphs, ui::Anchor::BottomLeft);
}

const base::PageRegistration<MayaCalendarPage> registration(
    {.program = TpForm10::kProgram, .page = 15, .title = "Maya-Kalenderrunde", .helpContext = 702});

}  // namespace topics::science
