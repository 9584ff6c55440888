// The parabola y = a·(x − d)² + c and the cubic y = a·(x − d)³ + c, whose point S = (d | c) can be dragged.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "demos/functions/polynomial.h"

namespace demos {
namespace {

constexpr double kSliderSteps = 100;

struct ShiftedPower {
  int degree;
  double a, d, c;

  Polynomial expanded() const {
    Polynomial f{{a}};
    for (int i = 0; i < degree; ++i) f.addRoot(d);
    f.coefficients[0] += c;
    return f;
  }
};

/// Also puts the handle S in its place.
ShiftedPower readSliders(Scene& s, int degree) {
  const ShiftedPower f{degree, s.regler3 / kSliderSteps, s.regler1 / kSliderSteps, s.regler2 / kSliderSteps};
  s.punktmenge[kPointS] = s.fromUnits({f.d, f.c});
  return f;
}

/// One unit to either side of S, the graph has risen or fallen by a.
void drawUnitSteps(TZeichenkontext& k, const ShiftedPower& f) {
  const Vec2 s = k.punktmenge[kPointS];
  k.pen(kGreen).font(kGreen);
  for (const int side : {-1, 1}) {
    const Vec2 corner = k.fromUnits({f.d + side, f.c});
    const Vec2 onGraph = k.fromUnits({f.d + side, f.c + f.a * std::pow(side, f.degree)});
    k.polyline({s, corner, onGraph});
    k.textschreiben(midpoint(corner, onGraph) + Vec2{5 * side, 0}, zahlzutext2(f.a),
                    side < 0 ? Anchor::Right : Anchor::Left);
    if (f.degree == 2) k.textschreiben(midpoint(s, corner), "1", f.a < 0 ? Anchor::Bottom : Anchor::Top);
  }
}

void drawGraph(TZeichenkontext& k, const ShiftedPower& f, bool bold) {
  k.pen(kRed).polyline({k.origin(), k.fromUnits({f.d, 0}), k.punktmenge[kPointS]});
  drawUnitSteps(k, f);
  k.pen(kBlue, curveWidth(bold)).graph(f.expanded());
}

void noteEquations(TZeichenkontext& k, const ShiftedPower& f) {
  const std::string factor = f.a != 1 ? " " + zahlzutext2(f.a) : "";
  const std::string base = f.d != 0 ? " (x" + zahlmitvorzeichen(-f.d, 1, 2) + ")" : " x";
  const std::string shift = f.c != 0 ? " " + zahlmitvorzeichen(f.c, 1, 2) : "";
  k.note("Scheitelpunkt " + punkttext(f.d, f.c));
  k.note("Scheitelpunktsform y =" + factor + base + (f.degree == 2 ? "²" : "³") + shift, kBlue);
  k.note("Normalform y = " + normalFormText(f.expanded()));
}

void noteZerosOfParabola(TZeichenkontext& k, const ShiftedPower& f) {
  if (f.a == 0) return;
  if (f.c == 0) return k.note("Nullstelle bei " + zahlzutext2(f.d));
  if (f.a * f.c > 0) return k.note("keine Nullstelle");
  const double reach = std::sqrt(-f.c / f.a);
  k.note("Nullstellen bei " + zahlzutext2(f.d - reach) + " ; " + zahlzutext2(f.d + reach));
}

/// Dimension arrows for the two shifts, clear of the parabola.
void drawShifts(TZeichenkontext& k, const ShiftedPower& f) {
  const Vec2 s = k.punktmenge[kPointS];
  k.font(kRed, 9);
  if (f.d != 0) {
    const Vec2 tip = s + Vec2{0, f.a < 0 ? -40 : 40};
    const Vec2 tail{k.mitte, tip.y};
    k.dotted(kRed).linieintversetzt(s, tip);
    k.pen(kRed).arrow(tail, tip);
    k.textschreiben(tip + Vec2{f.d > 0 ? 6 : -6, 0}, "Verschiebung d = " + zahlzutext2(f.d),
                    f.d > 0 ? Anchor::Left : Anchor::Right);
  }
  if (f.c != 0) {
    const Vec2 tip = s + Vec2{100, 0};
    k.dotted(kRed).linieintversetzt(s, tip);
    k.pen(kRed).arrow({tip.x, k.mitte}, tip);
    k.textschreiben(tip + Vec2{8, 0}, "Verschiebung c = " + zahlmitvorzeichen(f.c, 1, 2), Anchor::Left);
  }
}

void quadratischefunktionzeichnen(TZeichenkontext& k) {
  const bool gleichungen = k.cb1an;
  const bool verschiebungen = k.cb2an;
  const bool dickeLinie = k.cb3an;
  const bool normalparabel = k.cb4an;

  const ShiftedPower f = readSliders(k, 2);
  if (normalparabel) k.pen(tint(kRed, 0.55)).graph(square);
  if (verschiebungen) drawShifts(k, f);
  drawGraph(k, f, dickeLinie);
  k.point(k.punktmenge[kPointS], "S", kRed);
  if (!gleichungen) return;
  noteEquations(k, f);
  noteZerosOfParabola(k, f);
}

std::string zeroOfCubic(const ShiftedPower& f) {
  if (f.a == 0) return f.c == 0 ? "beliebig" : "keine L.";
  return zahlzutext(f.d + std::cbrt(-f.c / f.a), 1, 3);
}

void kubischefunktionzeichnen(TZeichenkontext& k) {
  const bool gleichungen = k.cb1an;
  const bool dickeLinie = k.cb2an;
  const bool ableitung = k.cb3an;

  const ShiftedPower f = readSliders(k, 3);
  if (ableitung) k.pen(kRed).graph([&](double x) { return 3 * f.a * square(x - f.d); });
  drawGraph(k, f, dickeLinie);
  k.point(k.punktmenge[kPointS], "S", kRed);
  if (!gleichungen) return;
  noteEquations(k, f);
  k.note("Nullstelle x1 = " + zeroOfCubic(f));
}

void dragS(Scene& s, const Drag& drag) {
  const Vec2 position = s.toUnits(drag.to) * kSliderSteps;
  s.setSlider(1, position.x);
  s.setSlider(2, position.y);
}

std::vector<SliderFormat> labels() {
  return {{1, dividedBy(kSliderSteps)}, {2, dividedBy(kSliderSteps)}, {3, dividedBy(kSliderSteps)}};
}

const Registration quadratic({
    .number = 48,
    .paint = quadratischefunktionzeichnen,
    .labels = labels(),
    .handles = {kPointS},
    .drag = dragS,
    .step = swingChosenSlider(),
});

const Registration cubic({
    .number = 123,
    .paint = kubischefunktionzeichnen,
    .zoom = true,
    .labels = labels(),
    .handles = {kPointS},
    .drag = dragS,
    .step = swingChosenSlider(),
});

}  // namespace
}  // namespace demos
