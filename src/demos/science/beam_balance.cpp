// A beam balance tilts until the torque of its weighted pointer makes up for the difference between its arms.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// One of the three arms, in units of the design square.
struct Arm {
  double mass;
  double length;
  double restDirection;
  Color color;

  double moment() const { return mass * length; }
  Vec2 reach(double tilt) const { return heading(restDirection + tilt) * length; }
  double torque(double tilt) const { return 1e-4 * mass * std::abs(reach(tilt).x); }
};

void drawDial(TZeichenkontext& k, Vec2 pivot) {
  const Circle rim{pivot, k.skalierenreal(90)};
  k.pen(kGray, kThin).fill(glaze(kGray, 0.07)).sector(rim, kPi, kPi);
  for (int degrees = 190; degrees <= 350; degrees += 10) {
    const Vec2 outer = rim.at(toRadians(degrees));
    k.linieintversetzt(outer, lerp(pivot, outer, 0.8));
  }
  k.dotted().linieintversetzt(pivot - k.design(0, 70), pivot + k.design(0, 220));
}

/// A weight with a handle, which hangs from `ring`.
void gewichtsbildzeichnen(TZeichenkontext& k, Vec2 ring) {
  k.pen(kInk, kThick).noFill().kreisrealversetzt(ring + k.design(0, 3), k.skalierenreal(3));
  k.pen(kInk).fill(kInk);
  k.polygon({ring + k.design(-7, 6), ring + k.design(7, 6), ring + k.design(11, 16), ring + k.design(-11, 16)});
}

/// The bar below the weight is as long as the mass is large.
void drawLoad(TZeichenkontext& k, Vec2 end, const Arm& arm, double tilt) {
  const Vec2 ring = end + k.design(0, 20);
  k.pen(kInk).linieintversetzt(end, ring);
  gewichtsbildzeichnen(k, ring);
  k.pen(kInk, kThin).fill(arm.color).rectangle(ring + k.design(-11, 16), ring + k.design(11, 16 + arm.mass));
  k.textschreiben(ring + k.design(0, 19 + arm.mass), "M = " + zahlzutext2(arm.torque(tilt)), Anchor::Top);
  k.point(end);
}

void balkenwaagezeichnen(TZeichenkontext& k) {
  const auto arm = [](int mass, int length, double direction, Color color) {
    return Arm{1.0 * mass, 1.0 * length, direction, tint(color, 0.8)};
  };
  const Arm left = arm(k.regler1, k.regler4, kPi, kRed);
  const Arm right = arm(k.regler2, k.regler6, 0, kGreen);
  const Arm pointer = arm(k.regler3, k.regler7, -kPi / 2, kSilver);
  const double tilt = std::atan2(left.moment() - right.moment(), pointer.moment());
  const Vec2 pivot = k.design(200, 145);
  const auto endOf = [&](const Arm& of) { return pivot + of.reach(tilt) * k.massstab; };

  drawDial(k, pivot);
  k.pen(kGray).stabzeichnen(tint(kPurple), endOf(left), endOf(right));
  k.pen(kRed).linieintversetzt(endOf(left), endOf(right));
  k.pen(kGray).stabzeichnen(tint(kYellow, 0.5), pivot, endOf(pointer));
  k.pen(kBlue).linieintversetzt(pivot, endOf(pointer));
  for (const Arm& each : {left, right, pointer}) drawLoad(k, endOf(each), each, tilt);
  k.point(pivot);
  k.note("Auslenkwinkel " + zahlzutext2(toDegrees(std::abs(tilt))) + "°");
}

const Registration registration({.number = 172, .paint = balkenwaagezeichnen, .grid = Grid::Corner});

}  // namespace
}  // namespace demos
