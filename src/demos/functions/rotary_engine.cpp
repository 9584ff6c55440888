// A triangular rotor turns on an eccentric shaft at a third of its speed; its corners sweep the housing.

#include "demos/engine/demo.h"
#include "demos/functions/reuleaux_polygon.h"

namespace demos {
namespace {

constexpr int kSize = 660;
constexpr Vec2 kShaft{kSize / 2, kSize / 2};

/// All sizes are multiples of one unit. Positions depend on the angle of the shaft.
struct Engine {
  double unit;
  double pinionRadius = 4 * unit;
  double ringRadius = 6 * unit;
  double eccentricity = ringRadius - pinionRadius;
  ReuleauxPolygon rotor{3, 4 * ringRadius + eccentricity};

  Vec2 rotorCenter(double angle) const { return kShaft - heading(angle) * eccentricity; }
  double rotorAngle(double angle) const { return (kFullTurn + angle) / 3; }
  Vec2 rotorCorner(double angle) const {
    return rotorCenter(angle) + heading(rotorAngle(angle)) * rotor.circumradius();
  }
};

void gehaeusezeichnen(TZeichenkontext& k, const Engine& engine) {
  constexpr double kWall = 20;
  constexpr int kCorners = 360;
  const double reach = engine.rotor.circumradius() + kWall;
  const Vec2 half{reach - engine.eccentricity, reach + engine.eccentricity};
  k.noPen().fill(tint(kYellow, 0.3)).rectangle(kShaft - half, kShaft + half);
  k.pen(kInk).fill({tint(kBrown, 0.5), ui::BrushStyle::BackwardDiagonal}).rectangle(kShaft - half, kShaft + half);

  std::vector<Vec2> housing;
  for (int i = 0; i < kCorners; ++i) housing.push_back(engine.rotorCorner(3 * kFullTurn * i / kCorners));
  k.pen(kBlue).fill(kWhite).polygon(housing);
}

/// The rotor's ring gear rolls on a pinion that stands still.
void drawGears(TZeichenkontext& k, const Engine& engine, double angle) {
  const int ringTeeth = teethOf(engine.ringRadius);
  const int pinionTeeth = teethOf(engine.pinionRadius);
  const Vec2 center = engine.rotorCenter(angle);
  k.pen(kBlue, kThin).fill(tint(kSilver, 0.4)).kreisreal(center, engine.ringRadius + 10);
  k.fill(kWhite).zahnradzeichnen(ringTeeth, center, engine.ringRadius, angle * (1 - 1.0 * pinionTeeth / ringTeeth));
  k.pen(kOrange, kThin).fill(tint(kYellow, 0.6)).zahnradzeichnen(pinionTeeth, kShaft, engine.pinionRadius - 1, 0);
}

void drawShaft(TZeichenkontext& k, const Engine& engine, double angle) {
  constexpr int kDiameters = 6;
  const double radius = engine.pinionRadius - 24;
  if (radius <= 2) return;
  k.pen(kOrange, kThin).fill(kWhite).kreisreal(kShaft, radius + 4);
  k.pen(kBlue, kThin).fill(tint(kSilver, 0.25)).kreisreal(kShaft, radius);
  for (int i = 0; i < kDiameters; ++i) {
    const Vec2 half = heading(angle + kPi * i / kDiameters) * (radius - 2);
    k.pen(i == 0 ? kInk : kSilver, kThin).linieint(kShaft - half, kShaft + half);
  }
}

void drehkolbenmotorzeichnen(TZeichenkontext& k) {
  const bool exzenterUndArm = k.cb1an;

  const Engine engine{1.0 * std::max(k.regler1, 1)};
  const double angle = -toRadians(k.simulationszeit);
  const Vec2 center = engine.rotorCenter(angle);

  k.fit(kSize, kSize);
  gehaeusezeichnen(k, engine);
  k.pen(kMaroon).fill(tint(kBlue, 0.14)).polygon(engine.rotor.outline(center, engine.rotorAngle(angle)));
  drawGears(k, engine, angle);
  drawShaft(k, engine, angle);
  if (exzenterUndArm) {
    k.pen(kMaroon, kThin).stabzeichnen(glaze(kRed, 0.25), kShaft, center);
    k.stabzeichnen(glaze(kRed, 0.25), center, engine.rotorCorner(angle));
    for (const Vec2 joint : {center, engine.rotorCorner(angle)}) k.point(joint, "", kGreen);
  }
  k.point(kShaft, "", kGreen);
}

const Registration registration({
    .number = 201,
    .paint = drehkolbenmotorzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .start = [](Scene& s) { s.simulationszeit = 50; },
    .step = advanceTime(2),
});

}  // namespace
}  // namespace demos
