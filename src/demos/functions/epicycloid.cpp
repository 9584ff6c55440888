// A circle rolls on the outside or the inside of a fixed one, if wanted as a pair of gear wheels.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The least size of the square that the picture shows; it grows where the wheels or the pen reach farther.
constexpr int kSize = 700;

enum Mode { kOutside = 1, kInside, kBoth };

/// A rolling circle. The outer one goes round clockwise, the inner one counter-clockwise.
struct Roller {
  Vec2 hub;  ///< The centre of the fixed circle.
  bool outside;
  double fixedRadius;
  double radius;
  double penDistance;
  double orbit = outside ? fixedRadius + radius : fixedRadius - radius;

  Vec2 center(double angle) const { return hub + heading(outside ? -angle : angle) * orbit; }
  /// How far from the hub the wheel and the pen reach.
  double reach() const { return std::abs(orbit) + std::max(radius, std::abs(penDistance)); }
  Vec2 pen(double angle) const { return center(angle) + heading(kPi - orbit / radius * angle) * penDistance; }
  double gearPhase(double angle) const {
    return (outside ? kPi - angle : angle) - angle * teethOf(fixedRadius) / teethOf(radius);
  }
};

std::vector<Roller> rollersOf(const Scene& s, Vec2 hub) {
  const double radius = std::max(s.regler2, 1);
  std::vector<Roller> rollers;
  if (s.selectedRadio() != kInside) rollers.push_back({hub, true, 1.0 * s.regler1, radius, radius + s.regler3});
  if (s.selectedRadio() != kOutside) rollers.push_back({hub, false, 1.0 * s.regler1, radius, radius + s.regler3});
  return rollers;
}

/// The side of the square that holds the fixed wheel with its teeth, the rolling wheels and the pens.
int squareSize(const Scene& s) {
  double reach = s.regler1 + kToothHeight;
  for (const Roller& roller : rollersOf(s, {})) reach = std::max(reach, roller.reach() + kToothHeight);
  return std::max(kSize, static_cast<int>(std::ceil(2 * (reach + kFigureMargin))));
}

/// A ring that has teeth on each side where a wheel rolls.
void drawFixedGear(TZeichenkontext& k, Vec2 hub) {
  const double radius = k.regler1;
  const auto drawEdge = [&](bool toothed, double tips, double smooth) {
    toothed ? k.zahnradzeichnen(teethOf(radius), hub, tips, 0) : k.kreisreal(hub, smooth);
  };
  drawEdge(k.selectedRadio() != kInside, radius + kToothHeight, radius + kToothHeight);
  k.fill(kWhite);
  drawEdge(k.selectedRadio() != kOutside, radius, radius - kToothHeight);
}

void drawWheels(TZeichenkontext& k, const std::vector<Roller>& rollers, Vec2 hub, double angle) {
  const bool zahnraeder = k.cb2an;

  k.pen(kBlue).fill(tint(kBlue, 0.08));
  zahnraeder ? drawFixedGear(k, hub) : k.kreisreal(hub, k.regler1);
  k.pen(kOrange).fill(tint(kYellow, 0.45));
  for (const Roller& roller : rollers) {
    if (zahnraeder) {
      k.zahnradzeichnen(teethOf(roller.radius), roller.center(angle), roller.radius - 1, roller.gearPhase(angle));
    } else {
      k.kreisreal(roller.center(angle), roller.radius);
    }
  }
}

void nameSliders(Scene& s) {
  if (s.r3an) return;
  s.slider(1).caption = s.r1an ? "Innenkreis" : "Außenkreis";
  s.slider(2).caption = s.r1an ? "Außenkreis" : "Innenkreis";
}

void epizykloidezeichnen(TZeichenkontext& k) {
  const int size = squareSize(k);
  const Vec2 hub{size / 2.0, size / 2.0};
  const std::vector<Roller> rollers = rollersOf(k, hub);
  const double angle = toRadians(k.simulationszeit);
  const bool curveOnly = k.cb1an;
  nameSliders(k);

  k.fit(size, size);
  if (!curveOnly) drawWheels(k, rollers, hub, angle);
  k.pen(curveOnly ? kInk : kRed, kThick);
  for (const Roller& roller : rollers) {
    k.curve([&](double t) { return roller.pen(t); }, 0, angle, ui::toPixel(k.simulationszeit));
  }
  if (curveOnly) return;
  for (const Roller& roller : rollers) {
    k.pen(kInk).linieint(roller.center(angle), roller.pen(angle));
    k.point(roller.center(angle), "", kRed);
    k.point(roller.pen(angle), "", kBlue);
  }
  k.point(hub, "", kRed);
}

void roll(Scene& s) {
  s.simulationszeit += s.simulationsschritt / 2.0;
  if (s.simulationszeit >= 360 * s.regler4) s.simulationszeit = 0;
}

const Registration registration({
    .number = 37,
    .paint = epizykloidezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .variants = {{"Epizykloide", selectRadio(kOutside)},
                 {"Epitrochoide", inOrder({selectRadio(kOutside), sliderAt(3, 35)})},
                 {"Hypozykloide", selectRadio(kInside)},
                 {"Hypotrochoide", inOrder({selectRadio(kInside), sliderAt(3, 35)})}},
    .start = [](Scene& s) { s.simulationszeit = 330; },
    .step = roll,
});

}  // namespace
}  // namespace demos
