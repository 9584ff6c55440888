// A fixed pulley and one or two loose ones lift a load. Each loose pulley halves the force and doubles the way.

#include "demos/engine/demo.h"
#include "demos/functions/rope.h"

namespace demos {
namespace {

constexpr double kCeilingY = 50;
constexpr double kHandleY = 150;
/// How far the handle can be pulled until the first loose pulley is level with the fixed one.
constexpr double kLongestPull = 520;
/// The top of the beam and the lowest place of the rope's end.
constexpr double kFigureTop = 20;
constexpr double kFigureBottom = kHandleY + kLongestPull + 30;

/// The places of the pulleys' axles after the free end has been pulled down by `pull`.
struct Block {
  double scale;  ///< below 1 in a picture too low for the figure
  double radius;
  double left;
  double pull;
  double top;  ///< how far the figure is moved down
  Vec2 fixed{left + 4 * radius, top + scale * 70 + radius};
  Vec2 upper{left + 2 * radius, top + scale * 330 + radius - pull / 2};
  Vec2 lower{left + radius, top + scale * 430 + radius - pull / 4};
  Vec2 handle{left + 5 * radius, top + scale* kHandleY + pull};

  Rope mainRope() const {
    const Vec2 aside{radius, 0};
    Rope rope({upper.x - radius, top + scale * kCeilingY});
    rope.straightTo(upper - aside).around(upper, kPi).straightTo(fixed - aside).around(fixed, -kPi);
    return rope.straightTo(handle + Vec2{0, 30});
  }

  Rope lowerRope() const {
    Rope rope({left, top + scale * kCeilingY});
    return rope.straightTo({left, lower.y}).around(lower, kPi).straightTo(upper + Vec2{0, radius});
  }
};

/// A picture too low for the whole way of the rope's end shrinks the figure.
double scaleOf(const Scene& s) { return std::clamp(s.malhoehe / (kFigureTop + kFigureBottom), 0.1, 1.0); }

double radiusOf(const Scene& s) { return scaleOf(s) * std::max(s.regler1, 1); }

/// In a high picture the figure moves down by whole grid cells, as a centred one moves right, towards the middle.
double loweringOf(const Scene& s) {
  constexpr int kCell = static_cast<int>(kUnit);
  return std::max(0, static_cast<int>(s.malhoehe - kFigureTop - kFigureBottom) / 2 / kCell * kCell);
}

/// `simulationszeit` is the angle of the slowest pulley; the free end moves four times as far as its rim.
double timeForPull(const Scene& s, double pull) { return pull / (4 * radiusOf(s)); }

void rollezeichnen(TZeichenkontext& k, Vec2 axle, double turningFactor) {
  constexpr double kRimWidth = 15;
  const Circle inner{axle, radiusOf(k) - scaleOf(k) * kRimWidth};
  k.pen(kInk, kThin).fill(tint(kOlive, 0.55)).kreisreal(axle, radiusOf(k));
  k.fill(kWhite).kreisrealversetzt(inner);
  k.pen(kOlive, kThick);
  for (const Vec2 end : regularPolygon(inner, 6, -turningFactor * k.simulationszeit)) k.linieint(axle, end);
  k.point(axle, "", kGreen);
}

void drawBeamAndLoad(TZeichenkontext& k, const Block& block, Vec2 carrier) {
  const Vec2 hook = carrier + Vec2{0, block.radius + 15};
  k.pen(kInk, kThin).fill(tint(kSilver, 0.5));
  k.rectangle({block.fixed.x - 9, block.top + block.scale * kCeilingY}, block.fixed + Vec2{9, 10});
  k.rectangle({50, block.top + block.scale * kFigureTop}, {k.malbreite - 50, block.top + block.scale * kCeilingY});
  k.rectangle(carrier - Vec2{3, 10}, hook + Vec2{3, 5});
  k.fill(kGreen).rectangle(hook - Vec2{30, 0}, hook + Vec2{30, 35});
}

void drawRope(TZeichenkontext& k, const Rope& rope) {
  const bool seilmarken = k.cb1an;

  constexpr double kDotSpacing = 30;
  rope.draw(k.pen(kBlue));
  if (seilmarken) rope.drawDots(k.noPen().fill(kBlue), 0, kDotSpacing);
}

void drawForces(TZeichenkontext& k, const Block& block, bool threePulleys) {
  constexpr double kGap = 14;
  constexpr double kHandForce = 30;
  const auto drawForce = [&](Vec2 middle, double down) {
    k.arrow(middle - Vec2{0, down / 2}, middle + Vec2{0, down / 2});
  };
  const Vec2 beside{block.radius + kGap, 0};
  k.pen(kInk);
  drawForce(block.handle + Vec2{kGap, -55}, kHandForce);
  drawForce(block.upper - beside, -2 * kHandForce);
  if (threePulleys) drawForce(block.lower - beside, -4 * kHandForce);
}

void losefesterollezeichnen(TZeichenkontext& k) {
  const bool kraftpfeile = k.cb2an;

  const double scale = scaleOf(k);
  k.simulationszeit = limited(k.simulationszeit, 0, timeForPull(k, scale * kLongestPull));
  const double radius = radiusOf(k);
  const Block block{scale, radius, (k.malbreite - 5 * radius) / 2, 4 * radius * k.simulationszeit, loweringOf(k)};
  const bool threePulleys = !k.r2an;

  drawBeamAndLoad(k, block, threePulleys ? block.lower : block.upper);
  rollezeichnen(k, block.fixed, 4);
  rollezeichnen(k, block.upper, -2);
  if (threePulleys) {
    rollezeichnen(k, block.lower, -1);
    drawRope(k, block.lowerRope());
  }
  drawRope(k, block.mainRope());
  if (kraftpfeile) drawForces(k, block, threePulleys);
  k.setPoints({block.handle});
  k.punktezeichnen();
}

const Registration registration({
    .number = 225,
    .paint = losefesterollezeichnen,
    .centred = false,
    .drag =
        [](Scene& s, const Drag& drag) {
          s.simulationszeit = timeForPull(s, drag.to.y - loweringOf(s) - scaleOf(s) * kHandleY);
        },
    .step =
        [](Scene& s) {
          s.simulationszeit = s.swing(s.simulationszeit, 0, timeForPull(s, scaleOf(s) * kLongestPull), 0.0075);
        },
});

}  // namespace
}  // namespace demos
