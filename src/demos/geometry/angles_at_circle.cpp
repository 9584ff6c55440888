// The central angle, the inscribed angles and the tangent-chord angle over the chord AD.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kMarkRadius = 40;

void noteAngles(TZeichenkontext& k, int central) {
  const auto note = [&](const char* name, double degrees, Color color) {
    k.note(name + (" = " + zahlzutext(degrees, 1, 1)) + "°", color);
  };
  note("Zentriwinkel AMD", central, kRed);
  note("Peripheriewinkel ABD", central / 2.0, kBlue);
  note("Peripheriewinkel ACD", 180 - central / 2.0, kGreen);
  note("Sehnentangentenwinkel bei A", central / 2.0, kOrange);
  note("Basiswinkel DAM = ADM", std::abs(180 - central) / 2.0, kInk);
}

/// The radius is set in the pixels of a common window; a smaller picture shrinks the circle with it.
double radiusOf(const Scene& s) {
  constexpr double kCommonScale = 1.8;
  return s.regler1 * std::min(1.0, s.massstab / kCommonScale);
}

void winkelamkreiszeichnen(TZeichenkontext& k) {
  const Vec2 m = k.origin();
  const Circle circle{m, radiusOf(k)};
  const Vec2 a = circle.at(toRadians(k.regler2));
  const Vec2 b = circle.at(toRadians(k.regler3));
  const Vec2 c = circle.at(toRadians(k.regler4));
  const Vec2 d = circle.at(toRadians(k.regler6));
  const Vec2 onTangent = a + heading(toRadians(k.regler2 + 90));

  k.angleMark(a, m, d, kRed, {}, kMarkRadius);
  k.angleMark(a, b, d, kBlue, {}, kMarkRadius);
  k.angleMark(d, c, a, kGreen, {}, kMarkRadius);
  k.angleMark(onTangent, a, d, kOrange, {}, kMarkRadius);
  k.dotted().polyline({b, m, c});
  k.pen(kRed).polyline({a, m, d});
  k.pen(kBlue).polyline({a, b, d});
  k.pen(kGreen).polyline({a, c, d});
  k.pen(kOrange).geraderealversetzt(a, onTangent);
  k.pen(kInk).kreisrealversetzt(circle);
  k.pen(kInk, kThick).linieintversetzt(a, d);
  for (const auto& [name, point] : {std::pair{"A", a}, {"B", b}, {"C", c}, {"D", d}, {"M", m}}) k.point(point, name);
  noteAngles(k, k.regler6 - k.regler2);
}

/// Keeps the points in the order B, A, C, D around the circle.
void limitAngles(Scene& s) {
  constexpr int kGap = 4;
  s.setMax(3, s.regler2 - kGap);
  s.setRange(2, s.regler3 + kGap, s.regler4 - kGap);
  s.setRange(4, s.regler2 + kGap, s.regler6 - kGap);
  s.setMin(6, s.regler4 + kGap);
}

const Registration registration({
    .number = 74,
    .paint = winkelamkreiszeichnen,
    .grid = Grid::Corner,
    .start = limitAngles,
    .onSlider = [](Scene& s, int, int) { limitAngles(s); },
});

}  // namespace
}  // namespace demos
