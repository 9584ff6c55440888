// The plane x/a + y/b + z/c = 1, given by the points where it cuts the three axes.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// One unit along the receding x axis; y points to the right and z up.
constexpr Vec2 kUnitX{-kUnit / 2, kUnit / 2};

Line xAxis(const Scene& s) { return {s.origin(), s.origin() + kUnitX}; }

void drawAxes(TZeichenkontext& k) {
  const Vec2 tip = k.origin() + 9 * kUnitX;
  k.axes({.origin = k.origin(), .xName = "y", .yName = "z"});
  k.pen(kGray, kThin).font(kGray).arrow(k.origin() - 4 * kUnitX, tip);
  k.textschreiben(tip, "x", Anchor::TopRight);
  k.font(kGray, 8.5);
  for (int x = 2; x <= 8; x += 2) {
    const Vec2 tick = k.origin() + x * kUnitX;
    k.linieintversetzt(tick - Vec2{3, 3}, tick + Vec2{3, 3});
    k.textschreiben(tick + Vec2{4, 3}, std::to_string(x));
  }
}

void noteValues(TZeichenkontext& k) {
  const double a = (k.punktmenge[3].x - k.mitte) / kUnitX.x;
  const double b = k.toUnits(k.punktmenge[1]).x;
  const double c = k.toUnits(k.punktmenge[2]).y;
  k.note("Punkt A (0 | " + zahlzutext2(b) + " | 0)");
  k.note("Punkt B (0 | 0 | " + zahlzutext2(c) + ")");
  k.note("Punkt C (" + zahlzutext2(a) + " | 0 | 0)");
  k.note("x-Abschnitt = " + zahlzutext2(a));
  k.note("y-Abschnitt = " + zahlzutext2(b));
  k.note("z-Abschnitt = " + zahlzutext2(c));
  const std::string leftSide =
      zahlzutext(b * c, 1, 3) + " X " + zahlmitvorzeichen(a * c, 1, 3) + " Y " + zahlmitvorzeichen(a * b, 1, 3) + " Z";
  k.note("Ebene: " + leftSide + " = " + zahlzutext(a * b * c, 1, 3), kBlue);
}

void ebenenachsenabschnittzeichnen(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb1an;
  const bool dickeLinien = k.cb2an;

  const auto [a, b, c] = k.firstPoints<3>();
  drawAxes(k);
  k.pen(kRed, kThin);
  for (const Line& trace : {Line{a, b}, Line{a, c}, Line{c, b}}) k.geraderealversetzt(trace);
  k.pen(kBlue, curveWidth(dickeLinien)).fill(glaze(kBlue)).polygon({a, b, c});
  k.punktezeichnen();
  if (werteAnzeigen) noteValues(k);
}

void swingAlongXAxis(Scene& s) {
  Vec2& c = s.punktmenge[3];
  const double reach = s.mitte - 2;
  const double shift = s.swing(c.x - s.mitte, -reach, reach);
  c = s.origin(shift, -shift);
}

const Registration registration({
    .number = 129,
    .paint = ebenenachsenabschnittzeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(330, 200), s.design(200, 130), s.origin() + 6 * kUnitX});
        },
    .drag = allOf({horizontal({1}), vertical({2}), onLine({3}, xAxis)}),
    .step = byRadio({swingX(1), swingY(2), swingAlongXAxis}),
});

}  // namespace
}  // namespace demos
