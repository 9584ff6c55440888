#include "topics/recreation/recreations/pascaline_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/field_reading.h"
#include "base/output.h"
#include "base/wait.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kA = kPi / 10;  // half a digit
constexpr int kContinuousParts = 5;
/// A step without a delay of its own still lasts long enough to be seen.
constexpr int kShortestPause = 4;
/// The picture is laid out for this size and shrinks in a smaller box.
constexpr double kLayoutWidth = 720, kLayoutHeight = 560;

const ui::Color kUnitsColor{255, 255, 192};
const ui::Color kTensColor{255, 192, 255};
const ui::Color kDialColor{128, 255, 255};

ui::Vec2 polar(double x, double y, double beta, double rho) {
  return {x + rho * std::cos(beta), y - rho * std::sin(beta)};
}

/// A gear of ten teeth, or with `single` the carry wheel with one tooth, turned by φ.
void drawGear(ui::Canvas& canvas, double x, double y, double phi, bool single = false) {
  constexpr double kR = 75, kDepth = 20, kDelta = 2 / kR;
  std::vector<ui::Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const bool first = i == 0, last = i == 9;
    points.push_back(polar(x, y, 2 * i * kA - 2 * kDelta + phi, !single || first ? kR : kR - kDepth));
    points.push_back(polar(x, y, 2 * i * kA + kDelta + phi, kR - kDepth));
    points.push_back(polar(x, y, (2 * i + 1) * kA - kDelta + phi, kR - kDepth));
    points.push_back(polar(x, y, (2 * i + 1) * kA + 2 * kDelta + phi, !single || last ? kR : kR - kDepth));
  }
  canvas.polygon(points);
  const auto saved = canvas.save();
  canvas.brush = ui::Brush(ui::kRed);
  canvas.ellipse(x - 5, y - 5, x + 6, y + 6);
}

/// The digit dial of a place, turned by θ.
void drawDial(ui::Canvas& canvas, double x, double y, double r, double theta) {
  const auto saved = canvas.save();
  canvas.pen = {{128, 128, 128}};
  canvas.brush = ui::Brush(kDialColor);
  canvas.ellipse(x - r, y - r, x + r + 1, y + r + 1);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush::clear();
  for (int d = 0; d < 10; ++d) {
    canvas.font.angle = 36 * d + 105 - theta * 180 / kPi;
    canvas.textOut(polar(x, y, d * kPi / 5 - theta + kA - kPi / 60, r - 30), std::to_string(d));
  }
}

/// The bar and the two pins that couple a carry wheel to the train of the next place.
void drawCoupling(ui::Canvas& canvas, double from, double to, double y, double angle) {
  const double c = std::nearbyint(40 * std::cos(angle)), s = std::nearbyint(40 * std::sin(angle));
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(std::min(from, to) + c, y - s - 3, std::max(from, to) + c, y - s + 3);
  canvas.brush = ui::Brush({255, 255, 0});
  for (const double x : {from, to}) canvas.ellipse(x + c - 5, y - s - 5, x + c + 6, y - s + 6);
}

}  // namespace

PascalinePage::PascalinePage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::vectorOutput(PB3, [this](ui::Canvas& canvas) { PB3Paintwmf(canvas); }));
  E5.setMaxLength(2);
  E6.setMaxLength(2);
  stopComputation = [this] {
    if (!pascalbeschaeftigt) return false;
    stopped_ = true;
    return true;
  };
  // The machine starts on a number with a carry ahead: the next step turns all three trains.
  for (int i = 0; i < 99; ++i) machine_.stepUp(1);
}

void PascalinePage::showSubstep(int delayMs) {
  // After a stop the step begun is finished at once, so that the wheels stay on whole digits.
  if (stopped_) return;
  PB3.repaint();
  if (!ui::processMessagesNow() || !base::warten(std::max(delayMs, kShortestPause))) stopped_ = true;
}

void PascalinePage::runSteps(const std::function<void()>& steps) {
  if (pascalbeschaeftigt) return;
  stopCounting();
  D7.setEnabled(false);
  pascalbeschaeftigt = true;
  stopped_ = false;
  steps();
  pascalbeschaeftigt = false;
  stopped_ = false;
  D7.setEnabled(true);
  PB3.invalidate();
}

void PascalinePage::dp5C() {
  machine_ = {};
  continuousPhase_ = 0;
  PB3.invalidate();
}

void PascalinePage::D7C() {
  if (Timer2.running()) {
    stopCounting();
  } else {
    D7.setCaption("Stopp");
    rx9Change();
  }
}

void PascalinePage::rx9Change() {
  if (D7.caption() != "Stopp") return;
  const int d = rx9.value();
  Timer2.start((d < 1 ? 100 : 100 * d) / kContinuousParts);
}

void PascalinePage::Timer2Timer() {
  // A digit in five parts, so that the wheels are seen to turn; the count goes on once an interval.
  if (continuousPhase_ == 0) ++machine_.pascalzaehler;
  for (int i = 0; i < 25 / kContinuousParts; ++i) machine_.turn(kPi / 125);
  continuousPhase_ = (continuousPhase_ + 1) % kContinuousParts;
  PB3.invalidate();
}

void PascalinePage::stopCounting() {
  Timer2.stop();
  D7.setCaption("Kontinuierlich 1 addieren");
  while (continuousPhase_ != 0) Timer2Timer();  // the digit begun is finished
}

void PascalinePage::D16C() {
  if (pascalbeschaeftigt) return;
  // Below 1 the machine is only reset, and the field shows the 0 it was set to.
  const int v = base::readClampedInteger(E5, 0, 99);
  machine_ = {};
  continuousPhase_ = 0;
  PB3.repaint();
  ui::processMessagesNow();
  runSteps([this, v] {
    for (int i = 0; i < v && !stopped_; ++i) machine_.stepUp(4, [this] { showSubstep(0); });
  });
}

void PascalinePage::D17C() {
  if (pascalbeschaeftigt) return;
  const int v = base::readClampedInteger(E6, 0, 99);  // below 1 nothing is turned
  runSteps([this, v] {
    for (int i = 0; i < v && !stopped_; ++i) machine_.stepUp(10, [this] { showSubstep(delayMs()); });
  });
}

void PascalinePage::PB3Paintwmf(ui::Canvas& canvas) const {
  canvas.clear();
  const double s = std::min({1.0, canvas.width() / kLayoutWidth, canvas.height() / kLayoutHeight});
  canvas.scale(s);
  const int w = static_cast<int>(canvas.width() / s), h = static_cast<int>(canvas.height() / s);
  const double u = w / 10, yb = h / 2 - 60, xE = 8 * u, xZ = 5 * u, xH = 2 * u;
  Pascaline m = machine_;
  canvas.font.name = "Verdana";
  canvas.font.size = 16;
  canvas.font.bold = true;
  drawDial(canvas, xE, yb + 135, 105, 6 * kA + m.einerwinkel);
  drawDial(canvas, xZ, yb + 135, 105, 6 * kA + m.zehnerwinkel);
  drawDial(canvas, xH, yb + 135, 105, 6 * kA + m.hunderterwinkel);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(kUnitsColor);
  drawGear(canvas, xE, yb + 135, -kPi / 20 - m.einerwinkel);
  drawGear(canvas, xE, yb, kPi / 20 + m.einerwinkel);
  drawGear(canvas, xE, yb - 135, -kPi / 20 - m.einerwinkel);
  canvas.brush = ui::Brush(kTensColor);
  drawGear(canvas, xZ, yb + 135, kPi / 20 - m.zehnerwinkel);
  drawGear(canvas, xZ, yb, -kPi / 20 + m.zehnerwinkel);
  drawGear(canvas, xZ, yb - 135, kPi / 20 - m.einerwinkel - 6 * kA, true);
  drawCoupling(canvas, xZ, xE, yb - 135, 0.5 - m.einerwinkel);
  canvas.brush = ui::Brush(kUnitsColor);
  drawGear(canvas, xH, yb + 135, -kPi / 20 - m.hunderterwinkel);
  drawGear(canvas, xH, yb, kPi / 20 + m.zehnerwinkel - 4 * kA, true);
  drawCoupling(canvas, xH, xZ, yb, 0.5 + m.zehnerwinkel);
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 32;
  const std::array<int, 3> digits = m.digits();
  const double columns[] = {xH, xZ, xE};
  for (int place = 0; place < 3; ++place) {
    canvas.textOut(columns[place], yb + 270, std::to_string(digits[place]), ui::Anchor::Top);
  }
}

void PascalinePage::drawPicture(ui::Canvas& canvas) const {
  // A brass box with six windows for the digits and six dials to turn below them.
  const double w = canvas.width(), h = canvas.height();
  canvas.clear(ui::Color(240, 240, 240));
  canvas.pen = {{90, 60, 20}, 2};
  canvas.brush = ui::Brush({205, 160, 70});
  canvas.roundRect({8, 8, w - 8, h - 8}, 10);
  const double step = (w - 16) / 6;
  for (int i = 0; i < 6; ++i) {
    const double x = 8 + step * (i + 0.5);
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.rectangle(x - 8, 16, x + 8, 32);
    canvas.brush = ui::Brush({150, 110, 40});
    canvas.circle({x, h / 2 + 12}, std::min(step / 2 - 3, h / 2 - 22));
    canvas.brush = ui::Brush({230, 200, 120});
    canvas.circle({x, h / 2 + 12}, 4);
  }
}

const base::PageRegistration<PascalinePage> registration(
    {.program = Taform1::kProgram, .page = 3, .title = "Wirkungsweise einer Pascaline", .helpContext = 278});

}  // namespace topics::recreation
