// While C runs along a horizontal line, the crossing of two special lines of the triangle traces a curve.

#include "demos/engine/demo.h"
#include "demos/geometry/cevians.h"

namespace demos {
namespace {

using SpecialLine = Line (*)(Vec2 a, Vec2 b, Vec2 c);

Line medianC(Vec2 a, Vec2 b, Vec2 c) { return cevians::median(c, a, b); }
Line medianB(Vec2 a, Vec2 b, Vec2 c) { return cevians::median(b, a, c); }
Line bisectorC(Vec2 a, Vec2 b, Vec2 c) { return cevians::angleBisector(c, a, b); }
Line bisectorB(Vec2 a, Vec2 b, Vec2 c) { return cevians::angleBisector(b, a, c); }
Line altitudeC(Vec2 a, Vec2 b, Vec2 c) { return cevians::altitude(c, a, b); }
Line altitudeB(Vec2 a, Vec2 b, Vec2 c) { return cevians::altitude(b, a, c); }
Line perpendicularBisectorAC(Vec2 a, Vec2, Vec2 c) { return perpendicularBisector(a, c); }
Line exteriorBisectorB(Vec2 a, Vec2 b, Vec2 c) { return perpendicularThrough(b, bisectorB(a, b, c)); }

struct Pair {
  const char* name;
  SpecialLine green;
  SpecialLine maroon;

  std::optional<Vec2> crossing(Vec2 a, Vec2 b, Vec2 c) const { return intersect(green(a, b, c), maroon(a, b, c)); }
};
constexpr Pair kPairs[] = {{"Seitenhalbierende-Winkelhalbierende", medianC, bisectorB},
                           {"Seitenhalbierende-Höhe", medianC, altitudeB},
                           {"Höhe-Mittelsenkrechte", perpendicularBisectorAC, altitudeC},
                           {"Seitenhalbierende-Mittelsenkrechte", medianC, perpendicularBisectorAC},
                           {"Höhe-Seitenhalbierende", medianB, altitudeC},
                           {"Höhe-Winkelhalbierende", bisectorB, altitudeC},
                           {"Winkelhalbierende-Mittelsenkrechte", bisectorC, perpendicularBisectorAC},
                           {"Winkelhalbierende-Höhe", bisectorC, altitudeB},
                           {"Winkelhalbierende-Seitenhalbierende", bisectorC, medianB}};
/// Goes with the first pair.
constexpr Pair kExterior{"", medianC, exteriorBisectorB};

std::string titleOf(const Pair& pair) { return std::string("Schnittkurve ") + pair.name; }

void drawLocus(TZeichenkontext& k, const Pair& pair) {
  const bool kurveBisC = k.cb2an;
  const bool ganzeKurve = k.cb3an;

  constexpr double kBeyond = 1000;
  const auto [a, b, c] = k.firstPoints<3>();
  const auto at = [&, a = a, b = b, y = c.y](double x) { return pair.crossing(a, b, {x, y}).value_or(Vec2{NAN, NAN}); };
  k.pen(kBlue, kThick);
  if (ganzeKurve) {
    k.curve(at, -kBeyond, k.panelbreite + kBeyond);
  } else if (kurveBisC) {
    k.curve(at, k.bounds().left, c.x);
  }
}

void drawPair(TZeichenkontext& k, const Pair& pair, int point) {
  const auto [a, b, c] = k.firstPoints<3>();
  drawLocus(k, pair);
  k.pen(kGreen, kThin).geraderealversetzt(pair.green(a, b, c));
  k.pen(kMaroon, kThin).geraderealversetzt(pair.maroon(a, b, c));
  if (const auto crossing = pair.crossing(a, b, c)) {
    k.point(*crossing, pointName(point));
    k.tabellenpunkt(0, point, pointName(point), *crossing);
  }
}

void schnittkurvenamdreieckzeichnen(TZeichenkontext& k) {
  const bool aussenwinkelBeiB = k.cb4an;

  const auto [a, b, c] = k.firstPoints<3>();
  k.title = titleOf(kPairs[k.choice]);
  k.check(4).enabled = k.choice == 0;
  k.dashed(kInk).geraderealversetzt(c, c + Vec2{1, 0});
  k.pen(kRed).fill(glaze(kYellow)).polygon({a, b, c});
  if (k.choice == 0 && aussenwinkelBeiB) drawPair(k, kExterior, 5);
  drawPair(k, kPairs[k.choice], 4);
  k.punktezeichnen();
  k.pointTable();
}

void keepRow(Scene& s, const Drag& drag) {
  const bool cNurWaagerecht = s.cb1an;

  if (cNurWaagerecht && drag.point == 3) s.punktmenge[3].y = drag.from.y;
}

Choice pairChoice() {
  Choice choice{"Typ"};
  for (const Pair& pair : kPairs) choice.items.push_back(pair.name);
  return choice;
}

std::vector<Variant> variants() {
  std::vector<Variant> all;
  for (int i = 0; i < std::ssize(kPairs); ++i) all.push_back({titleOf(kPairs[i]), [i](Scene& s) { s.choice = i; }});
  return all;
}

const Registration registration({
    .number = 49,
    .paint = schnittkurvenamdreieckzeichnen,
    .choice = pairChoice(),
    .variants = variants(),
    .start =
        [](Scene& s) {
          s.setPoints({s.design(340, 300), s.design(80, 300), s.design(130, 70)});
        },
    .drag = keepRow,
    .step = byRadio({swingX(3), swingX(2), swingX(1)}),
});

}  // namespace
}  // namespace demos
