#include "topics/explanations/explanation/double_pendulum_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr int kFrameMs = 20, kTrailLength = 250, kTrailEvery = 25;
constexpr double kRadian = std::numbers::pi / 180, kNudge = 0.001;
constexpr ui::Color kDarkBlue{0, 0, 160}, kRed{220, 0, 0}, kBlue{0, 0, 255}, kAxisGrey{210, 210, 210};

/// A number read from `field`, brought into [min, max]; the field then shows the value used.
double shownWithin(ui::Edit& field, double typed, double min, double max) {
  const double used = std::clamp(typed, min, max);
  if (used != typed) base::showValueUsed(field, platform::trim(base::zahlzutext(used, 1, 6)));
  return used;
}

}  // namespace

DoublePendulumPage::DoublePendulumPage(base::PageWindow& window)
    : Page(window), Timer1(window, [this] { Timer1Timer(); }) {
  window.setOutput(base::outputOf(PB8));
  onEnter = [this] { D34C(); };
  stopComputation = [this] { return stopSimulation(); };
  takeInputs();
}

void DoublePendulumPage::takeInputs() {
  // Every field is read before any of them shows a value brought into its range.
  const double angle1 = base::readNumber(E20), speed1 = base::readNumber(E19), angle2 = base::readNumber(E22),
               speed2 = base::readNumber(E21), h = base::readNumber(E24);
  pendel1_ = {shownWithin(E20, angle1, -360, 360) * kRadian, shownWithin(E19, speed1, -5, 5),
              shownWithin(E22, angle2, -360, 360) * kRadian, shownWithin(E21, speed2, -5, 5)};
  pendel2_ = pendel1_;
  pendel2_.omega2 += kNudge;
  schrittweite_ = h > 0 ? std::min(h, 0.1) : 0.001;
  if (schrittweite_ != h) base::showValueUsed(E24, platform::trim(base::zahlzutext(schrittweite_, 1, 6)));
  steps_ = 0;
  trail_.assign(kTrailLength, trailOf(pendel1_));
}

void DoublePendulumPage::D35C() {
  stopSimulation();
  takeInputs();
  PB8.invalidate();
  drawTrails();
}

void DoublePendulumPage::D34C() {
  if (stopSimulation()) return;
  takeInputs();
  zeit_ = 0;
  D34.setCaption("Stopp");
  Timer1.start(kFrameMs);
}

bool DoublePendulumPage::stopSimulation() {
  if (!Timer1.running()) return false;
  Timer1.stop();
  D34.setCaption("Simulation");
  return true;
}

/// As many steps as make up the frame's time, at most 200.
void DoublePendulumPage::Timer1Timer() {
  // Clamped before it becomes whole: a step of 5e-324 makes a frame of 10^322 steps.
  const int steps = static_cast<int>(std::clamp(kFrameMs / 1000.0 / schrittweite_, 1.0, 200.0));
  for (int i = 0; i < steps; ++i) {
    if (steps_ % kTrailEvery == 0) {
      trail_.pop_front();
      trail_.push_back(trailOf(pendel1_));
    }
    ++steps_;
    zeit_ += schrittweite_;
    pendel1_ = rungeKuttaStep(pendel1_, schrittweite_);
    pendel2_ = rungeKuttaStep(pendel2_, schrittweite_);
  }
  L7.setCaption(std::to_string(static_cast<long>(zeit_)));
  PB8.invalidate();
  drawTrails();
}

DoublePendulumPage::Trail DoublePendulumPage::trailOf(const PendulumState& s) const {
  const double l = armLength();
  return {
      {s.theta1 / kRadian / 1.5, s.theta2 / kRadian / 1.5},
      {(l * std::sin(s.theta1) + l * std::sin(s.theta2)) / 3, (l * std::cos(s.theta1) + l * std::cos(s.theta2)) / 3}};
}

void DoublePendulumPage::PB8P() {
  ui::Canvas& canvas = PB8.canvas();
  canvas.clear();
  const double cx = PB8.width() / 2, cy = PB8.height() / 2;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.line(cx - 28, cy, cx + 28, cy);
  for (int i = 1; i <= 7; ++i) canvas.line(cx + 28 - 8 * i, cy, cx + 38 - 8 * i, cy - 10);
  if (c4.checked()) drawPendulum(canvas, pendel2_, kRed);
  drawPendulum(canvas, pendel1_, kDarkBlue);
}

void DoublePendulumPage::drawPendulum(ui::Canvas& canvas, const PendulumState& s, ui::Color bob) const {
  const double cx = PB8.width() / 2, cy = PB8.height() / 2, l = armLength();
  const ui::Vec2 pivot{cx, cy}, b1{std::round(cx + l * std::sin(s.theta1)), std::round(cy + l * std::cos(s.theta1))},
      b2{std::round(b1.x + l * std::sin(s.theta2)), std::round(b1.y + l * std::cos(s.theta2))};
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.polyline({pivot, b1, b2});
  canvas.pen = ui::Pen{bob};
  canvas.brush = ui::Brush::radialGradient({b1.x - 2, b1.y - 2}, 6, ui::kWhite, bob);
  canvas.circle(b1, 5);
  canvas.brush = ui::Brush::radialGradient({b2.x - 2, b2.y - 2}, 6, ui::kWhite, bob);
  canvas.circle(b2, 5);
  canvas.brush = ui::Brush::clear();
}

void DoublePendulumPage::drawTrails() {
  const auto draw = [this](ui::PaintBox& box, ui::Vec2 Trail::*part, bool liftAtWrap) {
    ui::Canvas& canvas = box.canvas();
    canvas.clear();
    const ui::Vec2 centre{box.width() / 2.0, box.height() / 2.0};
    canvas.pen = ui::Pen{kAxisGrey};
    canvas.line(0, centre.y, box.width(), centre.y);
    canvas.line(centre.x, 0, centre.x, box.height());
    if (!C8.checked()) return;
    std::vector<ui::Vec2> line;
    canvas.pen = ui::Pen{kBlue};
    canvas.circle(centre + trail_.back().*part, 2);
    for (std::size_t i = 0; i < trail_.size(); ++i) {
      const ui::Vec2 p = trail_[i].*part;
      if (liftAtWrap && i > 0) {
        const ui::Vec2 q = trail_[i - 1].*part;
        if (std::abs(p.x - q.x) >= 181 || std::abs(p.y - q.y) >= 181) {
          canvas.polyline(line);
          line.clear();
        }
      }
      line.push_back({centre.x + p.x, centre.y + p.y});
    }
    canvas.polyline(line);
  };
  draw(PB9, &Trail::angles, true);
  draw(PB11, &Trail::bob, false);
}

const base::PageRegistration<DoublePendulumPage> registration({.program = TForm24::kProgram,
                                                               .page = TForm24::kDoublePendulum,
                                                               .title = "Chaotisches Doppelpendel",
                                                               .helpContext = 327});

}  // namespace topics::explanations
