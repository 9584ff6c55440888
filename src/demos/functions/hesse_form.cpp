// A straight line is fixed by the foot of the perpendicular from the origin: x·cos φ + y·sin φ = p.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// How one of the two lines is drawn and named.
struct LineStyle {
  int point;
  Color color;
  Color normalColor;
  double arcRadius;
  std::string index;
  std::string angleName;
  std::string equationName;
};

/// A foot in the origin gives the y axis.
Line lineWithFoot(const Scene& s, Vec2 foot) {
  return foot == s.origin() ? Line{foot, foot + Vec2{0, 1}} : perpendicularThrough(foot, {s.origin(), foot});
}

void noteValues(TZeichenkontext& k, const LineStyle& style, Vec2 foot) {
  const auto f = functionOfLine(k, lineWithFoot(k, foot));
  const double p = length(k.toUnits(foot));
  const double angle = turningAngle(k.origin(1), k.origin(), foot);
  k.note("Punkt " + pointName(style.point) + " " + coordinatesText(k, foot), style.color);
  k.note("Anstieg m" + style.index + " = " + (f ? zahlzutext2(f->slope) : "unendlich"), style.color);
  k.note("Lotlänge p" + style.index + " = " + zahlzutext2(p), style.color);
  if (p != 0) k.note(style.angleName + " = " + zahlzutext2(toDegrees(angle)) + "°", style.color);
  if (f) k.note(style.equationName + " y = " + f->text(), style.color);
}

void showLine(TZeichenkontext& k, const LineStyle& style) {
  const bool dickeLinien = k.cb2an;
  const bool werteAnzeigen = k.cb3an;

  const Vec2 foot = k.punktmenge[style.point];
  k.angleMark(k.origin(1), k.origin(), foot, style.normalColor, {}, style.arcRadius);
  k.pen(style.normalColor, kThick).linieintversetzt(k.origin(), foot);
  k.pen(style.color, curveWidth(dickeLinien)).geraderealversetzt(lineWithFoot(k, foot));
  k.label(midpoint(k.origin(), foot), "p" + style.index, style.normalColor);
  if (werteAnzeigen) noteValues(k, style, foot);
}

void hessescheformzeichnen(TZeichenkontext& k) {
  const bool zweiteGerade = k.cb1an;
  const bool werteAnzeigen = k.cb3an;

  k.punktanzahl = zweiteGerade ? 2 : 1;
  showLine(k, {1, kBlue, kGreen, 40, "", "Winkel", "Geradengleichung"});
  if (zweiteGerade) showLine(k, {2, kRed, kOrange, 50, "2", "Winkel 2", "Geradengleichung 2:"});
  const auto crossing = intersect(lineWithFoot(k, k.punktmenge[1]), lineWithFoot(k, k.punktmenge[2]));
  if (zweiteGerade && werteAnzeigen && crossing) {
    k.note("Schnittpunkt " + coordinatesText(k, *crossing));
    k.point(*crossing);
  }
  k.punktezeichnen();
  k.pointTable();
}

const Registration registration({
    .number = 60,
    .paint = hessescheformzeichnen,
    .start =
        [](Scene& s) {
          // The second line meets the first right of the centre, where the values leave room for the crossing.
          s.setPoints({s.design(250, 150), s.design(300, 250)});
        },
    .step = byRadio({punktwaagerechtpendeln, punktsenkrechtpendeln}),
});

}  // namespace
}  // namespace demos
