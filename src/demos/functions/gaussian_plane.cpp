#include "demos/functions/gaussian_plane.h"

#include "demos/engine/demo.h"

namespace demos {

Complex complexAt(const Scene& s, int index) {
  const Vec2 units = s.toUnits(s.punktmenge.at(index));
  return {units.x, units.y};
}

std::string argumentText(Complex z) {
  // Adding 0 turns -0 into 0, which the arc tangent would take for the other side of the axis.
  return zahlzutext2(toDegrees(std::atan2(z.imag() + 0.0, z.real() + 0.0)));
}

void drawGaussianAxes(TZeichenkontext& k) {
  if (!k.achsenschalter) return;
  const double step = kUnit / k.zoomfaktor;
  k.axes({.origin = k.origin(), .step = {step, 0}, .xName = "Realteil", .yName = "Imaginärteil"});

  constexpr double kEdgeRoom = 30;
  const auto saved = k.leinwand().save();
  k.pen(kGray, kThin).font(kGray, 8.5);
  for (int cell = 1; cell * kUnit < k.mitte - kEdgeRoom; ++cell) {
    const std::string number = base::faktortext(cell * step, 1, 1) + "i";
    for (const int sign : {1, -1}) {
      const Vec2 tick = k.origin(0, -sign * cell * kUnit);
      k.linieintversetzt(tick - Vec2{3, 0}, tick + Vec2{3, 0});
      k.textschreiben(tick - Vec2{6, 0}, sign > 0 ? number : "-" + number, Anchor::Right);
    }
  }
}

void tabulateComplex(TZeichenkontext& k, int column, int row, const std::string& name, Complex z) {
  k.cells(column, row, {name, zahlzutext(z.real(), 1, 5), zahlzutext(z.imag(), 1, 5)});
}

Action swingOneOfTwoNumbers() { return byRadio({swingX(1), swingY(1), swingX(2), swingY(2)}); }

}  // namespace demos
