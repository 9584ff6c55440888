// Three arms turn one on the end of the other; the tip of the last draws a double epicycloid.

#include <cmath>

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

namespace demos {
namespace {

constexpr int kArms = 3;

/// The directions of the arms OA, AB and BC, clockwise on the screen.
using Pose = std::array<double, kArms>;

struct Motion {
  Pose now{};
  Pose pathStart{};
};

/// The pose after the first arm has turned by `angle`. Each arm adds its own turning to that of the one before.
Pose turned(const Scene& s, const Pose& pose, double angle) {
  const double second = 1 + s.regler4 / 10.0;
  const double third = second + s.regler6 / 10.0;
  return {pose[0] + angle, pose[1] + second * angle, pose[2] + third * angle};
}

/// 1, or less where the arms stretched out would reach beyond the nearest edge of the picture: then the whole
/// linkage is drawn smaller, and the sliders still give the lengths. Arms drawn as bars reach beyond their joints.
double shrinking(const Scene& s) {
  const bool staebe = s.cb3an;
  const double reach = std::abs(s.regler1) + std::abs(s.regler2) + std::abs(s.regler3);
  return s.shrinkingFor(s.origin(), reach, staebe ? kBarRoom : kFigureMargin);
}

/// O, A, B and C.
std::array<Vec2, kArms + 1> joints(const Scene& s, const Pose& pose) {
  const double scale = shrinking(s);
  const Vec2 a = s.origin() + ui::polar(scale * s.regler1, pose[0]);
  const Vec2 b = a + ui::polar(scale * s.regler2, pose[1]);
  return {s.origin(), a, b, b + ui::polar(scale * s.regler3, pose[2])};
}

void doppelepizykloidezeichnen(TZeichenkontext& k) {
  const bool bahnVonC = k.cb1an;
  const bool kreise = k.cb2an;
  const bool staebe = k.cb3an;
  const bool dickeBahn = k.cb4an;

  constexpr int kSamplesPerHalfTurn = 400;
  const Motion& motion = k.state<Motion>();
  const auto joint = joints(k, motion.now);

  if (bahnVonC) {
    const auto tip = [&](double angle) { return joints(k, turned(k, motion.pathStart, angle)).back(); };
    k.pen(kRed, dickeBahn ? kThick : kThin).curve(tip, 0, k.regler7 * kPi, k.regler7 * kSamplesPerHalfTurn);
  }
  for (int arm = 0; arm < kArms; ++arm) {
    if (kreise) k.pen(kBlue, kThin).kreisrealversetzt(joint[arm], distance(joint[arm], joint[arm + 1]));
    if (staebe) k.pen(kBrown, kThin).stabzeichnen(glaze(kYellow, 0.45), joint[arm], joint[arm + 1]);
  }
  k.pen(kInk).polyline(joint);
  for (int i = 0; i <= kArms; ++i) k.point(joint[i], i == 0 ? "O" : pointName(i));
}

void planeten257(Scene& s) {
  Pose& now = s.state<Motion>().now;
  now = turned(s, now, s.simulationsschritt / 180.0);
}

void restartPath(Scene& s) { s.state<Motion>().pathStart = s.state<Motion>().now; }

const Registration registration({
    .number = 113,
    .paint = doppelepizykloidezeichnen,
    .labels = {{1, dividedBy(kUnit)},
               {2, dividedBy(kUnit)},
               {3, dividedBy(kUnit)},
               {4, dividedBy(10, 1)},
               {6, dividedBy(10, 1)},
               {7, withUnit("π")}},
    .start = [](Scene& s) { s.state<Motion>().now = turned(s, {}, -0.73); },
    .step = planeten257,
    .onSimulationStart = restartPath,
    .onSlider =
        [](Scene& s, int, int) {
          planeten257(s);
          restartPath(s);
        },
});

}  // namespace
}  // namespace demos
