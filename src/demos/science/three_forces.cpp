// Three weights pull at a knot, two of them over pulleys. The knot rests where their forces form a triangle.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kPulleyRadius = 18;
constexpr double kPixelsPerMass = 20;
constexpr double kTableDepth = 200;
constexpr Vec2 kUp{0, -1};

/// A pulley with the weights that hang from it.
struct Side {
  Vec2 pulley;
  double mass;
  double outwards;  ///< −1 on the left, 1 on the right.
  const char* name;
  Color color;

  Vec2 top() const { return pulley + kUp * kPulleyRadius; }
};

std::optional<Vec2> findKnot(const Side& left, const Side& right, double middleMass) {
  constexpr double kClearance = 3;
  // In the triangle of forces, each string's angle to the vertical lies opposite the other string's pull.
  const TriangleAngles angles = dreieckswinkel(right.mass, left.mass, middleMass);
  if (angles.alpha == 0 || angles.beta == 0) return std::nullopt;
  const auto knot = intersect(Line{left.top(), left.top() + heading(angles.alpha - kPi / 2)},
                              Line{right.top(), right.top() + heading(-angles.beta - kPi / 2)});
  const bool between = knot && knot->x > left.pulley.x + kClearance && knot->x <= right.pulley.x - kClearance;
  return between ? knot : std::nullopt;
}

void drawStands(TZeichenkontext& k) {
  const double table = k.mitte + kTableDepth;
  k.pen(kBlue, 3).linieint({20, table + 1}, {k.malbreite - 20, table + 1});
  k.pen(kGray, kThin).fill(tint(kGray, 0.12));
  for (const Vec2 pulley : k.points()) {
    k.rectangle({pulley.x - 5, 40}, {pulley.x + 5, table});
    k.rectangle({pulley.x - 20, table - 10}, {pulley.x + 20, table});
  }
}

/// One disc for each whole unit of mass, on a string that hangs from `from` and reaches the stack at `top`.
void gewichtsstapelzeichnen(TZeichenkontext& k, double mass, Vec2 from, Vec2 top, Color color) {
  constexpr double kPitch = 8;
  const int discs = ui::toPixel(mass);
  k.pen(kInk, kThin).fill(color).linieintversetzt(from, top + Vec2{0, discs * kPitch});
  for (int disc = 0; disc < discs; ++disc) {
    k.rectangle(top + Vec2{-10, disc * kPitch + 2}, top + Vec2{10, (disc + 1) * kPitch});
  }
}

void drawSide(TZeichenkontext& k, const Side& side, Vec2 knot, double stringLength) {
  const Vec2 rim = side.pulley + Vec2{side.outwards * kPulleyRadius, 0};
  const Vec2 stack = rim + Vec2{0, stringLength - distance(knot, side.top())};
  k.pen(kInk, kThin).linieintversetzt(side.top(), knot);
  gewichtsstapelzeichnen(k, side.mass, rim, stack, side.color);
  k.font(side.color).textschreiben(stack + Vec2{side.outwards * 28, 0}, side.name, Anchor::Top);

  const Vec2 pull = knot + normalized(side.top() - knot) * side.mass * kPixelsPerMass;
  k.dashed().linieintversetzt(pull, knot + kUp * k.regler3 / 10 * kPixelsPerMass);
  k.pen(side.color, kThick).arrow(knot, pull);
}

void drawEquilibrium(TZeichenkontext& k, const Side& left, const Side& right, double middleMass, Vec2 knot) {
  constexpr double kShortestString = 410;
  const double longest = std::max(distance(knot, left.top()), distance(knot, right.top()));
  const double stringLength = std::max(kShortestString, longest) + 20;
  const Vec2 resultant = kUp * middleMass * kPixelsPerMass;
  k.angleMark(right.top(), knot, knot + kUp, right.color, "α", 42);
  k.angleMark(knot + kUp, knot, left.top(), left.color, "β", 42);
  drawSide(k, left, knot, stringLength);
  drawSide(k, right, knot, stringLength);
  k.pen(kGray).arrow(knot, knot + resultant);
  k.pen(kOrange, kThick).arrow(knot, knot - resultant);
  gewichtsstapelzeichnen(k, middleMass, knot, knot + Vec2{0, 10}, kYellow);
  k.font(kOrange).textschreiben(knot + Vec2{16, 10}, "m3");
  k.point(knot);
  k.note("Winkel alpha = " + winkelzutext(innerAngle(right.top(), knot, knot + kUp), 1, 2) + "°", right.color);
  k.note("Winkel beta = " + winkelzutext(innerAngle(left.top(), knot, knot + kUp), 1, 2) + "°", left.color);
}

void kraeftegleichgewichtzeichnen(TZeichenkontext& k) {
  const Side left{k.punktmenge[1], k.regler2 / 10.0, -1, "m2", kBlue};
  const Side right{k.punktmenge[2], k.regler1 / 10.0, 1, "m1", kRed};
  const double middleMass = k.regler3 / 10.0;

  drawStands(k);
  if (k.regler3 >= k.regler1 + k.regler2 - 1) {
    k.note("Aufbau nicht möglich! Masse 3 zu groß!", kRed);
  } else if (const auto knot = findKnot(left, right, middleMass)) {
    drawEquilibrium(k, left, right, middleMass, *knot);
  } else {
    k.note("Aufbau nicht möglich!", kRed);
  }
  for (const Vec2 pulley : k.points()) {
    k.ball(pulley, kPulleyRadius + 2, kSilver);
    k.point(pulley, {}, kRed);
  }
}

void keepPulleysOnStands(Scene& s, const Drag&) {
  constexpr double kLeastGap = 100;
  s.punktmenge[1].x = std::min(s.punktmenge[1].x, s.punktmenge[2].x - kLeastGap);
  for (const int i : {1, 2}) s.punktmenge[i].y = limited(s.punktmenge[i].y, 50, s.mitte + kTableDepth - 50);
}

const Registration registration({
    .number = 144,
    .paint = kraeftegleichgewichtzeichnen,
    .labels = {{1, dividedBy(10, 1)}, {2, dividedBy(10, 1)}, {3, dividedBy(10, 1)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-200, -160), s.origin(200, -200)});
        },
    .drag = keepPulleysOnStands,
});

}  // namespace
}  // namespace demos
