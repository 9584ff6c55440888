// The straight line through a point with a given slope, and its perpendicular.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr double kStepsOfSlope = 100;

void drawSlopeTriangle(TZeichenkontext& k, Vec2 a, double slope) {
  const bool dickeLinien = k.cb2an;

  const Vec2 corner = a + Vec2{kUnit, 0};
  const Vec2 top = corner - Vec2{0, kUnit * slope};
  k.noPen().fill(glaze(kRed, 0.12)).polygon({a, corner, top});
  k.pen(kRed, curveWidth(dickeLinien)).polyline({a, corner, top});
  if (slope == 0) return;
  k.font(kRed).textschreiben(midpoint(a, corner), "1", slope > 0 ? Anchor::Top : Anchor::Bottom);
  k.textschreiben(midpoint(corner, top) + Vec2{5, 0}, "m", Anchor::Left);
}

void showLine(TZeichenkontext& k, const LinearFunction& line, const std::string& name, const std::string& zeroName,
              Color color) {
  const bool werteAnzeigen = k.cb1an;
  const bool dickeLinien = k.cb2an;

  drawLinearFunction(k.pen(color, curveWidth(dickeLinien)), line);
  if (!werteAnzeigen) return;
  k.note(name + " y = " + line.text(), color);
  if (const auto zero = line.zero()) k.note("Nullstelle " + zeroName + " = " + zahlzutext2(*zero), color);
}

void punktrichtungsformzeichnen(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb1an;
  const bool senkrechte = k.cb3an;

  const Vec2 a = k.toUnits(k.punktmenge[1]);
  const double slope = k.regler1 / kStepsOfSlope;
  drawOrdinate(k, k.punktmenge[1], kGreen);
  drawSlopeTriangle(k, k.punktmenge[1], slope);
  if (werteAnzeigen) {
    k.note("Punkt A " + punkttext(a));
    k.note("Anstieg m = " + zahlzutext2(slope));
  }
  showLine(k, LinearFunction::through(a, slope), "Geradengleichung", "x0", kBlue);
  if (senkrechte && slope != 0) showLine(k, LinearFunction::through(a, -1 / slope), "Senkrechte", "x1", kRed);
  k.punktezeichnen();
  k.pointTable();
}

const Registration registration({
    .number = 58,
    .paint = punktrichtungsformzeichnen,
    .labels = {{1, dividedBy(kStepsOfSlope)}},
    .start = [](Scene& s) { s.setPoints({s.design(250, 150)}); },
    .step = byRadio({regler1pendeln, punktwaagerechtpendeln, punktsenkrechtpendeln}),
});

}  // namespace
}  // namespace demos
