#include "topics/explanations/fourteen_topics/sine_sums_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/fourteen_topics/sine_sums.h"

namespace topics::explanations {
namespace {

constexpr int kTickMs = 5;
constexpr double kDegree = std::numbers::pi / 180;

std::vector<std::string> captions() { return {sineSumCaptions().begin(), sineSumCaptions().end()}; }

void dot(ui::Canvas& canvas, ui::Vec2 p) {
  const double x = std::round(p.x), y = std::round(p.y);
  canvas.ellipse(x - 4, y - 4, x + 5, y + 5);
}

}  // namespace

SineSumsPage::SineSumsPage(base::PageWindow& window)
    : TopicPage(window),
      RG2(
          P18, "Funktionstyp", captions(), 2, [this] { PB3.invalidate(); }, ui::dockClient()),
      Timer1(window, [this] { step(); }) {
  Timer1.stop();
  RG2.setColumns(2);
  Rx3.setValue(2);
  Rx4.setValue(70);
  onEnter = [this] { D10C(); };
  onRepaint = [this] { PB3.invalidate(); };
  window.setOutput(base::vectorOutput(PB3, [this](ui::Canvas& canvas) { PB3Paintx(canvas); }));
  // The angle at which the pointers stand first shows the chain, its projection and a piece of the graph at once.
  Rx2.setValue(120);
}

void SineSumsPage::D10C() {
  if (Timer1.running()) {
    Timer1.stop();
    D10.setCaption("Simulation");
  } else {
    Timer1.start(kTickMs);
    D10.setCaption("Abbruch");
  }
}

void SineSumsPage::step() { Rx2.setValue(Rx2.value() + 1 > 720 ? 0 : Rx2.value() + 1); }

void SineSumsPage::PB3Paintx(ui::Canvas& canvas) const {
  const int W = canvas.width(), H = canvas.height();
  const double phi = Rx2.value();
  const std::vector<SineTerm> terms = sineTerms(RG2.index(), Rx3.value());
  // The chain of pointers reaches as far as its amplitudes add up, and so does the curve: the picture shrinks until
  // both fit, and the centre moves right when the chain is longer than two radii.
  double reach = 1;
  for (std::size_t i = 1; i < terms.size(); ++i) reach += std::abs(terms[i].amplitude);
  constexpr double kMargin = 12;
  const double cy = H / 2;
  const double r = std::max(1.0, std::min({static_cast<double>(Rx4.value()), std::floor((cy - kMargin) / reach),
                                           std::floor((W - 2 * kMargin) / (2 * reach))}));
  const double cx0 = std::max(2 * r, std::ceil(reach * r)) + 20, x0 = 2 * cx0 + 10, k = (W - 30 - x0) / 720;
  const double up = std::min(cx0, cy - 8);
  canvas.clear(ui::kWhite);
  canvas.font = {.size = 9};
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::kBlack};
  base::pfeilzeichnen(canvas, 10, cy, 2 * cx0 - 20, cy);
  base::pfeilzeichnen(canvas, cx0, cy + up, cx0, cy - up);
  base::pfeilzeichnen(canvas, 2 * cx0 - 20, cy, W - 20, cy);
  base::pfeilzeichnen(canvas, x0, H - 10, x0, 10);
  canvas.textOut(2 * cx0 - 15, cy + 6, "x");
  canvas.textOut(cx0 + 7, cy - up + 4, "y");
  canvas.textOut(W - 24, cy - 17, "x");
  canvas.textOut(x0 + 10, 12, "y");
  canvas.textOut(cx0 + r + 2, cy + 4, "1");
  // Every unit a tick, or every few when the units lie close.
  const int units = static_cast<int>((cy - 20) / r), every = std::max(1, static_cast<int>(std::ceil(20 / r)));
  for (int m = -units; m <= units; ++m) {
    if (m % every != 0) continue;
    canvas.line(x0 - 4, cy - m * r, x0 + 4, cy - m * r);
    canvas.textOut(x0 + 4, cy - m * r - 17, std::to_string(m));
  }
  for (int t = 1; t <= 8; ++t) {
    const double x = x0 + 90 * t * k;
    canvas.line(x, cy + 4, x, cy - 4);
    canvas.textOut(x - 2, cy + 5, base::zahlzutextp0(90 * t) + "°");
  }
  // the chain of pointers
  std::vector<ui::Vec2> chain = {{cx0 + r * std::cos(phi * kDegree), cy - r * std::sin(phi * kDegree)}};
  for (std::size_t i = 1; i < terms.size(); ++i) {
    const double c = r * terms[i].amplitude, angle = terms[i].frequency * phi * kDegree;
    chain.push_back(chain.back() + ui::Vec2(c * std::cos(angle), -c * std::sin(angle)));
  }
  if (phi > 0) canvas.arc(ui::Box(cx0 - 30, cy - 30, cx0 + 31, cy + 31), {cx0 + r, cy}, chain[0]);
  canvas.pen = {ui::kBlue};
  canvas.ellipse(cx0 - r, cy - r, cx0 + r + 1, cy + r + 1);
  for (std::size_t i = 1; i < terms.size(); ++i) canvas.circle(chain[i - 1], r * std::abs(terms[i].amplitude));
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::kYellow;
  canvas.line(cx0, cy, chain[0].x, chain[0].y);
  dot(canvas, chain[0]);
  // the graph
  canvas.pen = {ui::kBlue};
  const int n = CB1.checked() ? static_cast<int>(W - 20 - x0) : static_cast<int>(std::lround(phi * k));
  canvas.moveTo(x0, cy);
  for (int i = 1; i <= n; ++i) canvas.lineTo(x0 + i, std::round(cy - r * sineSum(terms, i / k)));
  canvas.pen = {ui::kBlack};
  canvas.polyline(chain);
  const ui::Vec2 end = chain.back();
  canvas.pen = {ui::kRed};
  canvas.polyline({ui::Vec2(end.x, cy), end, ui::Vec2(x0 + phi * k, end.y), ui::Vec2(x0 + phi * k, cy)});
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::kYellow;
  for (std::size_t i = 1; i < chain.size(); ++i) dot(canvas, chain[i]);
}

const base::PageRegistration<SineSumsPage> registration(
    {.program = Tphyf2::kProgram, .page = 2, .title = "Addition von Sinusfunktionen", .helpContext = 169});

}  // namespace topics::explanations
