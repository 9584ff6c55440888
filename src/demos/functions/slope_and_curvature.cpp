// The difference quotient and the curvature of a typed function, each as a function of x.

#include "base/number_text.h"
#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// Draws the graph of the typed term and puts A on it. Returns A in units, if the function has a value there.
std::optional<Vec2> showTerm(TZeichenkontext& k, const RealFunction& f) {
  const double x = k.regler1 / k.zoomfaktor;
  const double y = f(x);
  k.pen(kBlue, kThick).graph(f);
  k.note("Y = " + base::shownTerm(k.field(1).text), kBlue);
  k.setPoints({k.fromUnits({x, std::isfinite(y) ? y : 0})});
  return std::isfinite(y) ? std::optional(Vec2{x, y}) : std::nullopt;
}

/// A curve derived from the term. Unless it is `whole`, it ends at A and grows as A moves to the right.
void drawDerivedCurve(TZeichenkontext& k, const RealFunction& g, bool whole) {
  const double end = k.regler1 / k.zoomfaktor;
  k.pen(kRed).graph([&](double x) { return whole || x <= end ? g(x) : kUndefined; });
  k.dotted(kRed).linieintversetzt(k.punktmenge[1], k.fromUnits({end, g(end)}));
}

void noteSecant(TZeichenkontext& k, const std::string& name, const LinearFunction& line) {
  const std::string sign = line.intercept < 0 ? "" : "+ ";
  k.note("Anstieg der " + name + " = " + zahlzutext2(line.slope), kGreen);
  k.note(name + " Y = " + zahlzutext2(line.slope) + " X " + sign + zahlzutext2(line.intercept), kGreen);
}

void steigungsfunktionzeichnen(TZeichenkontext& k) {
  const bool ganzeSteigungsfunktion = k.cb1an;
  const bool ableitung = k.cb2an;
  const bool anstiegUndGleichung = k.cb3an;

  k.punktanzahl = 0;
  if (!requireTerm(k, 1)) return;
  constexpr double kLeastWidth = 0.002;
  const RealFunction f = k.fieldFunction(1);
  const bool tangent = k.regler2 == 1;
  const double width = k.regler2 == 0 ? kLeastWidth : k.regler2 / k.zoomfaktor;
  const auto slope = [&](double x) { return tangent ? slopeAt(f, x) : (f(x + width) - f(x)) / width; };

  if (ableitung) k.pen(kOrange).graph(slopeFunction(f));
  const auto a = showTerm(k, f);
  drawDerivedCurve(k, slope, ganzeSteigungsfunktion);
  if (a && std::isfinite(slope(a->x))) {
    const auto line = LinearFunction::through(*a, slope(a->x));
    drawLinearFunction(k.pen(kGreen), line);
    if (anstiegUndGleichung) noteSecant(k, tangent ? "Tangente" : "Sekante", line);
    k.point(k.fromUnits({a->x + width, f(a->x + width)}), "B");
  }
  k.punktezeichnen();
}

double kruemmungswert(const RealFunction& f, double x) {
  return secondDerivativeAt(f, x) / std::pow(1 + square(slopeAt(f, x)), 1.5);
}

void kruemmungsfunktionzeichnen(TZeichenkontext& k) {
  const bool kruemmungBisA = k.cb1an;
  const bool ganzeKruemmungskurve = k.cb2an;
  const bool anstiegUndGleichung = k.cb3an;
  const bool tangente = k.cb4an;

  k.punktanzahl = 0;
  if (!requireTerm(k, 1)) return;
  const RealFunction f = k.fieldFunction(1);
  const auto a = showTerm(k, f);
  if (kruemmungBisA || ganzeKruemmungskurve)
    drawDerivedCurve(
        k, [&](double x) { return kruemmungswert(f, x); }, ganzeKruemmungskurve);
  if (a && std::isfinite(slopeAt(f, a->x))) {
    const auto tangent = LinearFunction::through(*a, slopeAt(f, a->x));
    const std::string slope = zahlzutext2(tangent.slope);
    if (tangente) drawLinearFunction(k.pen(kGreen), tangent);
    if (anstiegUndGleichung) {
      k.note("Anstieg der Tangente = " + slope, kGreen);
      const double line[] = {tangent.intercept, tangent.slope};
      k.note("Tangente y = " + base::polynomtext(line), kGreen);
    }
  }
  k.punktezeichnen();
}

/// The tangent, at the position 1, has the width 0.
std::string widthLabel(const Scene& s, int position) { return zahlzutext2(position / s.zoomfaktor - 1 / kUnit); }

const Registration slopes({
    .number = 32,
    .paint = steigungsfunktionzeichnen,
    .zoom = true,
    .labels = {{1, inZoomedUnits()}, {2, widthLabel}},
    .fields = {takesTerm(1, "f(x)")},
    .start = spanPicture({1}),
    .drag = drivesSliders(1, 1),
    .step = swingChosenSlider(),
    .onZoom = spanPicture({1, 2}),
});

const Registration curvature({
    .number = 3,
    .paint = kruemmungsfunktionzeichnen,
    .zoom = true,
    .labels = {{1, inZoomedUnits()}},
    .fields = {takesTerm(1, "f(x)")},
    .start = spanPicture({1}),
    .drag = drivesSliders(1, 1),
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
