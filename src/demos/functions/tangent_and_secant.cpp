// Tangent, normal and osculating circle at a point of a typed function, and the secant that tends to the tangent.

#include "base/number_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "terms/term_state.h"

namespace demos {
namespace {

/// The parameter P of the term; the simulation swings it between -6 and 6.
constexpr double kLargestParameter = 1e6;

/// The point of the graph, in units, that slider `number` selects. It is also put into the point set, on the x axis
/// where the function has no value.
std::optional<Vec2> placeOnGraph(TZeichenkontext& k, const RealFunction& f, int number) {
  const double x = k.slider(number).position / k.zoomfaktor;
  const double y = f(x);
  k.punktmenge[number] = k.fromUnits({x, std::isfinite(y) ? y : 0});
  if (std::isfinite(y)) return Vec2{x, y};
  k.note("Kein Funktionswert bei X = " + zahlzutext2(x), kRed);
  return std::nullopt;
}

void drawGraphs(TZeichenkontext& k, const RealFunction& f, bool withSlope) {
  if (withSlope) k.pen(kRed).graph(slopeFunction(f));
  k.pen(kBlue, kThick).graph(f);
  k.note("Y = " + base::shownTerm(k.field(1).text), kBlue);
}

void showTangent(TZeichenkontext& k, Vec2 a, double slope, bool withTexts) {
  const auto tangent = LinearFunction::through(a, slope);
  drawLinearFunction(k.pen(kGreen, kThick), tangent);
  if (!withTexts) return;
  k.note("Anstieg der Tangente = " + zahlzutext2(slope), kGreen);
  k.note("Tangente Y = " + tangent.text("X"), kGreen);
}

void noteNormal(TZeichenkontext& k, Vec2 a, double slope) {
  if (slope == 0) return k.note("Normale X = " + zahlzutext2(a.x), kPurple);
  k.note("Anstieg der Normale = " + zahlzutext2(-1 / slope), kPurple);
  k.note("Normale Y = " + LinearFunction::through(a, -1 / slope).text("X"), kPurple);
}

/// The triangle between the tangent, the normal and the y axis.
void showTriangle(TZeichenkontext& k, Vec2 a, double slope) {
  if (slope == 0) return;
  const double tangentCut = LinearFunction::through(a, slope).intercept;
  const double normalCut = LinearFunction::through(a, -1 / slope).intercept;
  k.noPen().fill(glaze(kYellow, 0.35));
  k.polygon({k.fromUnits(a), k.fromUnits({0, tangentCut}), k.fromUnits({0, normalCut})});
  k.note("T-N-Dreiecksfläche = " + zahlzutext2(std::abs((normalCut - tangentCut) * a.x) / 2) + " FE");
}

void showOsculatingCircle(TZeichenkontext& k, Vec2 a, double slope, double bend) {
  if (bend == 0 || !std::isfinite(bend)) return;
  const Vec2 centre = a + Vec2{-slope, 1} * ((1 + square(slope)) / bend);
  const double radius = distance(a, centre);
  k.pen(kOrange).noFill().kreisrealversetzt(k.fromUnits(centre), radius * k.zoomfaktor);
  k.point(k.fromUnits(centre), "M");
  k.note("Krümmungskreis", kOrange);
  k.note("Radius = " + zahlzutext(radius, 1, 3), kOrange);
  k.note("Mittelpunkt M" + punkttext(centre), kOrange);
}

void tangenteanfunktionzeichnen(TZeichenkontext& k) {
  const bool tangente = k.cb1an;
  const bool normale = k.cb2an;
  const bool kruemmungskreis = k.cb3an;
  const bool ableitung = k.cb4an;
  const bool tNDreieck = k.cb5an;

  k.punktanzahl = 0;
  terms::termspeicher.P = k.fieldValue(2);
  k.punktanzahl = requireTerm(k, 1) ? 1 : 0;
  if (k.punktanzahl == 0) return;
  const RealFunction f = k.fieldFunction(1);
  drawGraphs(k, f, ableitung);
  const auto a = placeOnGraph(k, f, 1);
  if (const double slope = a ? slopeAt(f, a->x) : kUndefined; std::isfinite(slope)) {
    if (tangente) showTangent(k, *a, slope, true);
    if (normale) {
      k.pen(kPurple).geraderealversetzt(k.punktmenge[1], k.punktmenge[1] + Vec2{slope, 1});
      noteNormal(k, *a, slope);
    }
    if (tangente && normale && tNDreieck) showTriangle(k, *a, slope);
    if (kruemmungskreis) showOsculatingCircle(k, *a, slope, secondDerivativeAt(f, a->x));
  }
  k.punktezeichnen();
}

void showSecant(TZeichenkontext& k, Vec2 a, Vec2 b) {
  const bool werteAnzeigen = k.cb1an;

  const auto secant = LinearFunction::through(a, (b.y - a.y) / (b.x - a.x));
  k.dashed().polyline({k.fromUnits(a), k.fromUnits({b.x, a.y}), k.fromUnits(b)});
  drawLinearFunction(k.pen(kGreen, kThick), secant);
  if (!werteAnzeigen) return;
  k.note("Sekantenanstieg = " + zahlzutext2(secant.slope), kGreen);
  k.note("Sekante Y = " + secant.text("X"), kGreen);
  k.note("Anstiegswinkel = " + zahlzutext2(toDegrees(std::atan(secant.slope))) + "°", kGreen);
}

void showLimitOfSecants(TZeichenkontext& k, Vec2 a, double slope) {
  const bool werteAnzeigen = k.cb1an;
  const bool ableitung = k.cb2an;
  const bool tNDreieck = k.cb5an;

  if (!std::isfinite(slope)) return;
  showTangent(k, a, slope, werteAnzeigen);
  if (!werteAnzeigen) return;
  if (ableitung) noteNormal(k, a, slope);
  if (ableitung && tNDreieck) showTriangle(k, a, slope);
  k.note("Sekante ist die Tangente in A", kRed);
}

void paintSecant(TZeichenkontext& k) {
  const bool ableitung = k.cb2an;

  k.punktanzahl = requireTerm(k, 1) ? 2 : 0;
  if (k.punktanzahl == 0) return;
  const RealFunction f = k.fieldFunction(1);
  drawGraphs(k, f, ableitung);
  const auto a = placeOnGraph(k, f, 1);
  const auto b = placeOnGraph(k, f, 2);
  if (a && b && a->x != b->x) showSecant(k, *a, *b);
  if (a && b && a->x == b->x) showLimitOfSecants(k, *a, slopeAt(f, a->x));
  k.punktezeichnen();
}

void swingParameter(Scene& s) { s.field(2).text = zahlzutext2(s.swing(s.fieldValue(2), -6, 6, 0.01)); }

const Registration tangent({
    .number = 81,
    .paint = tangenteanfunktionzeichnen,
    .zoom = true,
    .labels = {{1, inZoomedUnits()}},
    .fields = {takesTerm(1, "f(x)"), takesNumber(2, -kLargestParameter, kLargestParameter, "P")},
    .start = spanPicture({1}),
    .drag = drivesSliders(1, 1),
    .step = byRadio({regler1pendeln, swingParameter}),
});

const Registration secant({
    .number = 82,
    .paint = paintSecant,
    .zoom = true,
    .labels = {{1, inZoomedUnits()}, {2, inZoomedUnits()}},
    .fields = {takesTerm(1, "f(x)")},
    .start = spanPicture({1, 2}),
    .drag = allOf({drivesSliders(1, 1), drivesSliders(2, 2)}),
    .step = byRadio({regler2pendeln, regler1pendeln, inOrder({regler2pendeln, regler1pendeln})}),
});

}  // namespace
}  // namespace demos
