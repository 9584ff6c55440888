// One or two straight lines, each given by its intercepts on the axes or by any two points.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

// The lines run through the points 1 and 2, and 3 and 4. Each goes by the number of its first point.

Line lineFrom(const Scene& s, int first) { return {s.punktmenge[first], s.punktmenge[first + 1]}; }
Color colorOf(int point) { return point <= 2 ? kBlue : kRed; }

void punktangabeschreiben(TZeichenkontext& k, int i) {
  k.note("Punkt " + pointName(i) + " " + coordinatesText(k, k.punktmenge[i]), colorOf(i));
}

std::string equationText(const Scene& s, const Line& line) {
  const auto f = functionOfLine(s, line);
  return "Geradengleichung " + (f ? "y = " + f->text() : "x = " + s.xwerttextkurz(line.a.x));
}

void showIntersection(TZeichenkontext& k, bool withTexts) {
  const Line first = lineFrom(k, 1);
  const Line second = lineFrom(k, 3);
  if (first.a == first.b || second.a == second.b) return;
  if (const auto crossing = intersect(first, second)) {
    k.point(*crossing, "S");
    k.tabellenpunkt(3, 1, "S", *crossing);
    if (withTexts) k.note("Schnittpunkt " + coordinatesText(k, *crossing));
  }
  const double angle = innerAngle(first.direction(), {}, second.direction());
  if (withTexts) k.note("Schnittwinkel " + zahlzutext2(toDegrees(std::min(angle, kPi - angle))) + "°");
}

// Intercept form

/// The radius of the arc that marks the angle of inclination at the x intercept.
constexpr double kAngleRadius = 22;

void achsengeradezeichnen(TZeichenkontext& k, int first) {
  const bool werteAnzeigen = k.cb2an;
  const bool dickeLinien = k.cb3an;

  const Line line = lineFrom(k, first);
  const Color color = colorOf(first);
  const auto f = functionOfLine(k, line);
  const double inclination = f ? wrap(std::atan(f->slope), kPi) : kPi / 2;
  k.angleMark(line.a + heading(0), line.a, line.a + heading(inclination), color, {}, kAngleRadius);
  k.pen(color, curveWidth(dickeLinien)).geraderealversetzt(line);
  if (!werteAnzeigen) return;
  punktangabeschreiben(k, first);
  punktangabeschreiben(k, first + 1);
  k.note(f ? "Anstieg m = " + zahlzutext2(f->slope) : "Geradenanstieg ist unendlich", color);
  k.note("Anstiegswinkel = " + zahlzutext2(toDegrees(inclination)) + "°", color);
  k.note(equationText(k, line), color);
  k.note("x-Achsenabschnitt = " + k.xwerttextkurz(line.a.x), color);
  k.note("y-Achsenabschnitt = " + k.ywerttextkurz(line.b.y), color);
}

void achsenabschnittsformzeichnen(TZeichenkontext& k) {
  const bool zweiteGerade = k.cb1an;
  const bool werteAnzeigen = k.cb2an;

  k.punktanzahl = zweiteGerade ? 4 : 2;
  achsengeradezeichnen(k, 1);
  if (zweiteGerade) {
    achsengeradezeichnen(k, 3);
    showIntersection(k, werteAnzeigen);
  }
  k.punktezeichnen();
  for (int i = 1; i <= 4; ++i) k.tabellenpunkt(0, i, pointName(i), i, i % 2 == 1 ? Input::X : Input::Y);
}

const Registration interceptForm({
    .number = 59,
    .paint = achsenabschnittsformzeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(330, 200), s.design(200, 130), s.design(270, 200), s.design(200, 330)});
        },
    .drag = allOf({horizontal({1, 3}), vertical({2, 4})}),
    // The arc at the x intercept stays in the picture with it.
    .step = byRadio({swingX(1, kAngleRadius + 2), swingY(2)}),
});

// Two-point form

void geradenangabenschreiben(TZeichenkontext& k, const Line& line, Color color) {
  const auto f = functionOfLine(k, line);
  k.note(f ? "Anstieg m1 = " + zahlzutext2(f->slope) : "Geradenanstieg ist unendlich", color);
  k.note(equationText(k, line), color);
  if (const auto zero = f ? f->zero() : k.toUnits(line.a).x) k.note("Nullstelle x0 = " + zahlzutext2(*zero), color);
}

void zweipunkteformzeichnen(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb1an;
  const bool dickeLinien = k.cb2an;

  for (int i = 1; i <= k.punktanzahl; ++i) {
    if (i <= 2) drawOrdinate(k, k.punktmenge[i], kGreen);
    if (werteAnzeigen) punktangabeschreiben(k, i);
    if (i % 2 == 1) continue;
    const Line line = lineFrom(k, i - 1);
    k.pen(colorOf(i), curveWidth(dickeLinien)).geraderealversetzt(line);
    if (werteAnzeigen && line.a != line.b) geradenangabenschreiben(k, line, colorOf(i));
  }
  if (werteAnzeigen && k.punktanzahl == 4) showIntersection(k, true);
  k.punktezeichnen();
  k.pointTable();
}

const Registration twoPointForm({
    .number = 136,
    .paint = zweipunkteformzeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(120, 180), s.design(330, 100)});
        },
    .points = {0, 4},
    .step = swingOneOfTwoPoints(),
});

}  // namespace
}  // namespace demos
