#include "topics/explanations/explanation/sundial_page.h"

#include <cmath>
#include <string>

#include "astro/calendar/date_routines.h"
#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/checked.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"
#include "topics/explanations/explanation/sundial.h"

namespace topics::explanations {
namespace {

constexpr int kDayMs = 50, kPoints = 73, kFirstHour = 6, kHours = 13;
constexpr double kSolstice = 23.4;
constexpr int kFarOutside = 1'000'000;
constexpr double kLongestLabelled = 1e7;  // tenths of a stick
constexpr ui::Color kGrey{128, 128, 128}, kCircleGrey{240, 240, 240}, kMagenta{255, 0, 255}, kBlue{0, 0, 255},
    kYellow{255, 255, 0};

/// A pixel coordinate; the shadow of a sun near the horizon lies far outside, where lround would fail.
int whole(double x) { return platform::roundClamped(x, -kFarOutside, kFarOutside); }

/// A table value: empty while the sun is down, 0 where the shadow is a hundred sticks long or more.
std::string cellText(std::optional<double> value) {
  if (!value) return "";
  return base::zahlzutext2(std::abs(*value) >= 100 ? 0 : *value);
}

ui::Date nextDay(ui::Date date) {
  const astro::CalendarDate next =
      astro::dateOfDay(astro::tageszahl(date.year, date.month, date.day) + 1, astro::Calendar::Gregorian);
  return {next.year, next.month, next.day};
}

}  // namespace

/// The foot of the stick, and the scale in pixels per stick height; no scale when the noon shadow points south.
struct SundialPage::Geometry {
  int W, H, cx, cy;
  std::optional<double> s;

  ui::Vec2 pixel(ui::Vec2 tip) const { return {double(whole(*s * tip.x + cx)), double(whole(cy - *s * tip.y))}; }
};

SundialPage::SundialPage(base::PageWindow& window)
    : Page(window), Timer2(window, [this] { Dt1.setDate(nextDay(Dt1.date())); }) {
  window.setOutput(base::outputOf(PB5));
  onEnter = [this] { D2Click(); };
  stopComputation = [this] { return stopSimulation(); };
  SG2.setGridLines(false);
  SG2.setRowHeight(kRowHeight);
  SG2.setColumnWidth(0, 80);
  for (int k = 1; k <= kHours; ++k) SG2.setCell(k, 0, std::to_string(k + kFirstHour - 1) + " Uhr");
  const char* labels[] = {"Sommer x", "Sommer y", "Frühjahr x", "Frühjahr y",
                          "Winter x", "Winter y", "Datum x",    "Datum y"};
  for (int row = 1; row <= 8; ++row) SG2.setCell(0, row, labels[row - 1]);
  P17.onResize = [this] { SG2.setDefaultColumnWidth(std::max(40, (SG2.width() - 82) / 13)); };
}

SundialPage::Day SundialPage::shadowDay(double declination) const {
  Day day;
  for (int i = 0; i < kPoints; ++i) {
    day.push_back(shadowTip(Rx2.value(), declination, hourAngle(kFirstHour + i / 6.0, Rx3.value())));
  }
  return day;
}

void SundialPage::fillRows(int row, const Day& day) {
  for (int k = 1; k <= kHours; ++k) {
    const std::optional<ui::Vec2>& tip = day[6 * (k - 1)];
    SG2.setCell(k, row, cellText(tip ? std::optional(tip->x) : std::nullopt));
    SG2.setCell(k, row + 1, cellText(tip ? std::optional(tip->y) : std::nullopt));
  }
}

void SundialPage::D2Click() {
  int row = 1;
  for (const double declination : {kSolstice, 0.0, -kSolstice}) {
    Day day = shadowDay(declination);
    for (auto& tip : day) {
      if (tip) *tip = {twoDecimals(tip->x), twoDecimals(tip->y)};
    }
    fillRows(row, day);
    row += 2;
  }
}

void SundialPage::D1C() {
  if (stopSimulation()) return;
  Timer2.start(kDayMs);
  D2.setCaption("Stopp");
}

bool SundialPage::stopSimulation() {
  if (!Timer2.running()) return false;
  Timer2.stop();
  D2.setCaption("Simulation");
  return true;
}

void SundialPage::PB5Paint() {
  const ui::Date date = Dt1.date();
  const Day day = shadowDay(sunDeclination(astro::tagdesjahres(date.day, date.month, 2007)));
  fillRows(7, day);
  D2Click();
  ui::Canvas& canvas = PB5.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  Geometry g{PB5.width(), PB5.height(), PB5.width() / 2, PB5.height() - PB5.height() / 4, std::nullopt};
  const std::optional<ui::Vec2>& oneOClock = day[6 * 7];
  if (oneOClock && oneOClock->y > 0) g.s = (g.H - g.H / 4.0 - 80) / oneOClock->y;
  drawAxes(canvas, g);
  if (g.s && *g.s > 0) {
    drawCircles(canvas, g);
    drawCurve(canvas, g, day);
  }
  drawLabels(canvas, g);
}

void SundialPage::drawAxes(ui::Canvas& canvas, const Geometry& g) const {
  canvas.pen = ui::Pen{kGrey};
  base::pfeilzeichnen(canvas, 20, g.cy, g.W - 20, g.cy);
  base::pfeilzeichnen(canvas, g.cx, g.H - 20, g.cx, 10);
}

void SundialPage::drawCircles(ui::Canvas& canvas, const Geometry& g) const {
  const double s = *g.s;
  canvas.pen = ui::Pen{kCircleGrey};
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::kBlack;
  for (const double tenths : circleTenths(s, g.W - g.cx)) {
    const int rho = whole(tenths * s / 10);
    canvas.circle({double(g.cx), double(g.cy)}, rho);
    const std::string label = base::zahlzutext(tenths / 10, 1, 1);
    // A shadow of a million sticks is no reading: such radii stay unlabelled.
    if (std::fmod(tenths, 5) == 0 && tenths < kLongestLabelled && g.cx + rho - 10 + canvas.textWidth(label) < g.W)
      canvas.textOut(g.cx + rho - 10, g.cy - 16, label);
  }
}

void SundialPage::drawCurve(ui::Canvas& canvas, const Geometry& g, const Day& day) const {
  canvas.pen = ui::Pen{kMagenta};
  canvas.font.color = kMagenta;
  for (int k = 0; k < kHours; ++k) {
    const std::optional<ui::Vec2>& tip = day[6 * k];
    if (!tip) continue;
    const ui::Vec2 p = g.pixel(*tip);
    if (p.x == g.cx) continue;
    canvas.line({double(g.cx), double(g.cy)}, p);
    canvas.textOut(p.x - 10, p.y - 16, std::to_string(k + kFirstHour));
  }
  std::vector<ui::Vec2> curve;
  for (const auto& tip : day) {
    if (tip && g.pixel(*tip).x != g.cx) curve.push_back(g.pixel(*tip));
  }
  canvas.pen = ui::Pen{kBlue};
  canvas.polyline(curve);
}

void SundialPage::drawLabels(ui::Canvas& canvas, const Geometry& g) const {
  canvas.brush = ui::Brush::clear();
  canvas.font.bold = true;
  canvas.font.color = ui::kBlack;
  canvas.textOut(g.cx + 10, 14, "Norden");
  canvas.textOut(g.cx + 10, g.H - 22, "Süden");
  canvas.textOut(10, g.cy + 5, "Westen");
  canvas.textOut(g.W - 80, g.cy + 5, "Osten");
  canvas.textOut(g.cx - 40, g.cy + 8, "Schattenstab");
  canvas.font.color = kBlue;
  canvas.textOut(10, 10, "Kurve der Schattenspitze");
  canvas.font.bold = false;
  canvas.font.color = ui::kBlack;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kYellow;
  canvas.ellipse(g.cx - 5, g.cy - 5, g.cx + 6, g.cy + 6);
}

const base::PageRegistration<SundialPage> registration(
    {.program = TForm24::kProgram, .page = TForm24::kSundial, .title = "Sonnenuhr", .helpContext = 290});

}  // namespace topics::explanations
