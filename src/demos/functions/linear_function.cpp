// A straight line with its intercept, the slope triangle at a point P, and the perpendicular through a point Q.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

void writeBeside(TZeichenkontext& k, Vec2 from, Vec2 to, const std::string& text, Color color) {
  k.label(midpoint(from, to), text, color);
}

/// The intercept, the coordinates of P and the slope triangle.
void drawMeasures(TZeichenkontext& k, const LinearFunction& f, Vec2 p) {
  const Vec2 point = k.fromUnits(p);
  const Vec2 foot = k.fromUnits({p.x, 0});
  const Vec2 corner = k.fromUnits({p.x + 1, p.y});
  const Vec2 tip = k.fromUnits({p.x + 1, f(p.x + 1)});
  k.noPen().fill(glaze(kRed)).polygon({point, corner, tip});
  k.pen(kRed).polyline({point, corner, tip});
  k.pen(kBlue).polyline({k.origin(), foot, point});

  k.font(kBlue).textschreiben(midpoint(k.origin(), foot) - Vec2{0, 4}, zahlzutext2(p.x), Anchor::Bottom);
  writeBeside(k, foot, point, zahlzutext2(p.y), kBlue);
  writeBeside(k, k.origin(), k.fromUnits({0, f.intercept}), zahlzutext(f.intercept, 1, 1), kGreen);
  writeBeside(k, point, corner, "1", kRed);
  writeBeside(k, corner, tip, zahlzutext2(f.slope), kRed);
}

void senkrechtezeichnen(TZeichenkontext& k, const LinearFunction& f) {
  k.pen(kMagenta).geraderealversetzt(k.punktmenge[2], k.punktmenge[2] + Vec2{f.slope, 1});
}

void noteLine(TZeichenkontext& k, const LinearFunction& f, Vec2 p) {
  k.note("Gerade y = " + f.text());
  k.note("Anstieg m = " + zahlzutext2(f.slope), kRed);
  k.note("Anstiegswinkel " + zahlzutext2(toDegrees(std::atan(f.slope))) + "°", kRed);
  k.note("Punkt P" + punkttext(p), kBlue);
  k.note(f.zero() ? "Nullstelle x = " + zahlzutext2(*f.zero()) : "keine Nullstelle", kBlue);
}

void notePerpendicular(TZeichenkontext& k, const LinearFunction& f) {
  const Vec2 q = k.toUnits(k.punktmenge[2]);
  if (f.slope == 0) return k.note("Gerade x = " + zahlzutext2(q.x), kMagenta);
  k.note("Gerade y = " + LinearFunction::through(q, -1 / f.slope).text(), kMagenta);
}

void linearefunktionzeichnen(TZeichenkontext& k) {
  const bool geradeHervorheben = k.cb1an;
  const bool gleichungUndWerte = k.cb2an;
  const bool anstiegsdreieck = k.cb3an;
  const bool senkrechteDurchQ = k.cb4an;

  const LinearFunction f{.slope = k.regler2 / kUnit, .intercept = k.regler1 / kUnit};
  const double x = k.toUnits(k.punktmenge[1]).x;
  const Vec2 p{x, f(x)};
  k.punktmenge[1] = k.fromUnits(p);
  k.punktanzahl = senkrechteDurchQ ? 2 : 1;

  if (senkrechteDurchQ) senkrechtezeichnen(k, f);
  k.pen(kGreen, kThick).linieintversetzt(k.origin(), k.fromUnits({0, f.intercept}));
  drawLinearFunction(k.pen(kInk, curveWidth(geradeHervorheben)), f);
  if (anstiegsdreieck) drawMeasures(k, f, p);
  k.punktezeichnen({"P", "Q"});
  if (gleichungUndWerte) noteLine(k, f, p);
  if (gleichungUndWerte && senkrechteDurchQ) notePerpendicular(k, f);
}

const Registration registration({
    .number = 46,
    .paint = linearefunktionzeichnen,
    .labels = {{1, dividedBy(kUnit)}, {2, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(100), s.origin(200, 100)});
        },
    .step = swingChosenSlider(),
});

}  // namespace
}  // namespace demos
