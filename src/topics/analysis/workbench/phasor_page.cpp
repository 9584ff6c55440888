#include "topics/analysis/workbench/phasor_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"

namespace topics::analysis {
namespace {

constexpr int kTurnMs = 20;
constexpr int kFullTurns = 720;  ///< degrees shown on the graph's axis
constexpr double kDegree = std::numbers::pi / 180;

constexpr ui::Color kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kSilver{192, 192, 192}, kGrey{128, 128, 128},
    kLightYellow{255, 255, 160};

double pixel(double x) { return std::nearbyint(x); }

}  // namespace

struct PhasorPage::Geometry {
  double R, a1, a2, phi, t;  ///< pixels per unit, amplitudes in pixels, phase in radians, angle in degrees
  PhasorResults results;
  double W, H, cy, c, x0, k;  ///< box, middle line, phasor centre, graph origin, pixels per degree

  ui::Vec2 centre() const { return {c, cy}; }
  ui::Vec2 tip(double amplitude, double phase) const {
    return {c + amplitude * std::cos(t * kDegree + phase), cy - amplitude * std::sin(t * kDegree + phase)};
  }
  ui::Vec2 p1() const { return tip(a1, 0); }
  ui::Vec2 p2() const { return tip(a2, phi); }
  ui::Vec2 ps() const { return tip(results.sum.amplitude, results.sum.phase); }
  double yd() const { return tip(results.difference.amplitude, results.difference.phase).y; }
  /// The graph has room to the right of the phasors.
  bool hasGraph() const { return k > 0; }
};

PhasorPage::PhasorPage(base::PageWindow& window) : WorkbenchPage(window), Timer4(window, [this] { Timer4Timer(); }) {
  onEnter = [this] { D11C(); };
  window.setOutput(base::vectorOutput(PB7, [this](ui::Canvas& canvas) { PB7Paintx(canvas); }));
}

void PhasorPage::D11C() {
  if (Timer4.running()) {
    Timer4.stop();
    D11.setCaption("Simulation");
  } else {
    Timer4.start(kTurnMs);
    D11.setCaption("Abbruch");
  }
}

void PhasorPage::Timer4Timer() {
  const int t = Rx2b.value() + 1;
  Rx2b.setValue(t > kFullTurns ? 0 : t);
}

void PhasorPage::PB7Paintx(ui::Canvas& canvas) {
  Geometry g{};
  g.W = PB7.width();
  g.H = PB7.height();
  g.cy = std::floor(g.H / 2);
  g.phi = Rx5b.value() * kDegree;
  g.t = Rx2b.value();
  // The picture shrinks where the longest phasor or curve it draws would leave it: above and below the middle line,
  // and to the left of the phasors' centre, which moves right when a phasor is longer than two units.
  const PhasorResults units = addPhasors(Rx6b.value(), Rx3b.value(), g.phi);
  double longest = std::max(Rx6b.value(), Rx3b.value());
  if (CB2b.checked()) longest = std::max(longest, units.sum.amplitude);
  if (cb2c.checked()) longest = std::max(longest, units.difference.amplitude);
  constexpr double kMargin = 12;
  const double fitsHeight = std::floor((g.cy - kMargin) / longest);
  const double fitsWidth = std::floor((g.W - 2 * kMargin) / (2 * longest));
  g.R = std::max(1.0, std::min({pixel(Rx4b.value()), fitsHeight, fitsWidth}));
  g.a1 = pixel(Rx6b.value() * g.R);
  g.a2 = pixel(Rx3b.value() * g.R);
  g.results = addPhasors(g.a1, g.a2, g.phi);
  g.c = std::max(2 * g.R, std::ceil(longest * g.R)) + 20;
  g.x0 = 2 * g.c + 10;
  g.k = (g.W - 30 - g.x0) / kFullTurns;

  // The numbers are those of whole pixels at the chosen size, whatever size the picture is drawn in.
  const double size = pixel(Rx4b.value());
  const PhasorResults shown = addPhasors(pixel(Rx6b.value() * size), pixel(Rx3b.value() * size), g.phi);
  L57.setCaption(base::zahlzutext2(shown.sum.amplitude / size));
  L58.setCaption(base::zahlzutext2(shown.sum.phase / kDegree) + "°");
  L71.setCaption(base::zahlzutext2(shown.difference.amplitude / size));
  L72.setCaption(base::zahlzutext2(shown.difference.phase / kDegree) + "°");

  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  canvas.brush = ui::Brush::clear();
  drawAxes(canvas, g);
  drawPhasors(canvas, g);
  if (g.hasGraph()) drawCurves(canvas, g);
  if (g.hasGraph() && CB3b.checked()) drawProjections(canvas, g);
}

void PhasorPage::drawAxes(ui::Canvas& canvas, const Geometry& g) const {
  const double R = g.R, cy = g.cy, c = g.c, x0 = g.x0;
  // The phasors' axes reach 20 pixels beyond the longest phasor, and stay inside the picture.
  const double up = std::min(c, cy - 8);
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, 10, cy, 2 * c - 20, cy);
  base::pfeilzeichnen(canvas, c, cy + up, c, cy - up);
  canvas.textOut(2 * c - 15, cy + 6, "x");
  canvas.textOut(c + 7, cy - up + 4, "y");
  canvas.textOut(pixel(c + R + 2), cy + 4, "1");
  if (!g.hasGraph()) return;
  base::pfeilzeichnen(canvas, 2 * c, cy, g.W - 20, cy);
  base::pfeilzeichnen(canvas, x0, g.H - 10, x0, 10);
  canvas.textOut(g.W - 24, cy - 17, "x");
  canvas.textOut(2 * c + 20, 12, "y");
  // The highest scale text stays below the letter y of the axis.
  constexpr double kTop = 45;
  const int units = static_cast<int>(std::max(0.0, cy - kTop) / R);
  for (int m = -units; m <= units; ++m) {
    canvas.line(x0 - 4, cy - m * R, x0 + 4, cy - m * R);
    canvas.textOut(x0 + 4, cy - m * R - 17, std::to_string(m));
  }
  for (int j = 1; j <= 8; ++j) {
    const double x = pixel(90 * j * g.k + x0);
    canvas.line(x, cy + 4, x, cy - 4);
    canvas.textOut(pixel(90 * j * g.k + x0 - 2), cy + 5, base::zahlzutextp0(90 * j) + "°");
  }
}

void PhasorPage::drawPhasors(ui::Canvas& canvas, const Geometry& g) const {
  const ui::Vec2 centre = g.centre();
  if (g.t > 0) {
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = kLightYellow;
    canvas.pie(centre, 30, 0, g.t * kDegree);
    canvas.brush = ui::Brush::clear();
  }
  for (const auto& [radius, color] : {std::pair{g.a1, kBlue}, std::pair{g.a2, kRed}}) {
    canvas.pen = ui::Pen{color};
    canvas.ellipse(g.c - radius, g.cy - radius, g.c + radius + 1, g.cy + radius + 1);
  }
  if (CB2b.checked()) {
    canvas.pen = ui::Pen{kSilver};
    canvas.polyline({g.p1(), g.ps(), g.p2()});
  }
  canvas.pen = ui::Pen{kBlue};
  base::pfeilzeichnen(canvas, centre, g.p1());
  canvas.pen = ui::Pen{kRed};
  base::pfeilzeichnen(canvas, centre, g.p2());
  if (CB2b.checked()) {
    canvas.pen = ui::Pen{kGreen};
    base::pfeilzeichnen(canvas, centre, g.ps());
  }
}

void PhasorPage::drawCurves(ui::Canvas& canvas, const Geometry& g) const {
  const int n = static_cast<int>(CB1b.checked() ? g.W - 20 - g.x0 : pixel(g.t * g.k));
  const auto curve = [&](Oscillation oscillation, ui::Color color) {
    std::vector<ui::Vec2> points;
    for (int i = 0; i <= n; ++i) {
      points.push_back(
          {g.x0 + i, pixel(g.cy - oscillation.amplitude * std::sin(i / g.k * kDegree + oscillation.phase))});
    }
    canvas.pen = ui::Pen{color};
    canvas.polyline(points);
  };
  curve({g.a1, 0}, kBlue);
  curve({g.a2, g.phi}, kRed);
  if (CB2b.checked()) curve(g.results.sum, kGreen);
  if (cb2c.checked()) curve(g.results.difference, kGrey);
}

void PhasorPage::drawProjections(ui::Canvas& canvas, const Geometry& g) const {
  const double xt = g.x0 + pixel(g.t * g.k);
  std::vector<double> heights;
  canvas.pen = ui::Pen{kGrey};
  const auto project = [&](ui::Vec2 from) {
    canvas.polyline({from, {xt, from.y}, {xt, g.cy}});
    heights.push_back(from.y);
  };
  project(g.p1());
  project(g.p2());
  if (CB2b.checked()) project(g.ps());
  if (cb2c.checked()) {
    canvas.line(xt, g.yd(), xt, g.cy);
    heights.push_back(g.yd());
  }
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::kYellow;
  for (const double y : heights) canvas.ellipse(xt - 3, y - 3, xt + 4, y + 4);
  canvas.brush = ui::Brush::clear();
}

const base::PageRegistration<PhasorPage> registration(
    {.program = Tfphase::kProgram, .page = 9, .title = "Zeigerdiagramm", .helpContext = 814});

}  // namespace topics::analysis
