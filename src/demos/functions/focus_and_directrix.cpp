// A conic is the set of points whose distances from a focus and from a line have a fixed ratio, its eccentricity.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// A conic with a vertical directrix. A row of the picture meets its near part, which faces the directrix or
/// surrounds the focus, and unless it is a parabola also its far part.
struct FocalConic {
  Vec2 focus;
  double directrixX;
  double eccentricity;
  double gap = std::abs(directrixX - focus.x);
  double excess = square(eccentricity) - 1;

  bool isEllipse() const { return excess < 0; }
  bool isParabola() const { return excess == 0; }

  // A parabola has none of these four.
  double semiMajor() const { return eccentricity * gap / std::abs(excess); }
  double semiMinor() const { return eccentricity * gap / std::sqrt(std::abs(excess)); }
  Vec2 center() const { return focus + Vec2{square(eccentricity) * (directrixX - focus.x) / excess, 0}; }
  Vec2 across(Vec2 point) const { return {2 * center().x - point.x, point.y}; }

  bool meetsRow(double y) const { return !isEllipse() || std::abs(y - focus.y) <= semiMinor(); }

  /// Its distance s from the directrix solves (gap − s)² + (y − focus.y)² = ε²s².
  Vec2 nearPoint(double y) const {
    const double reach = square(y - focus.y) + square(gap);
    const double divisor = gap + std::sqrt(std::max(square(gap) + excess * reach, 0.0));
    const double s = divisor > 0 ? reach / divisor : 0;
    return {directrixX >= focus.x ? directrixX - s : directrixX + s, y};
  }
};

FocalConic conicOf(const Scene& s, int percent) { return {s.punktmenge[1], s.punktmenge[2].x, percent / 100.0}; }

/// From the top of the picture down to `lastRow`.
void drawConic(TZeichenkontext& k, const FocalConic& conic, double lastRow, bool withFarPart) {
  const auto drawParts = [&](const RealFunction& row, double first, double last) {
    k.curve([&](double t) { return conic.nearPoint(row(t)); }, first, last);
    if (!withFarPart || conic.isParabola()) return;
    k.curve([&](double t) { return conic.across(conic.nearPoint(row(t))); }, first, last);
  };
  if (!conic.isEllipse()) return drawParts(std::identity(), -1, lastRow);

  // Even steps of the row would be too coarse where the ellipse runs horizontally.
  const double b = conic.semiMinor();
  const double lastAngle = std::asin(limited((lastRow - conic.focus.y) / b, -1, 1));
  drawParts([&](double angle) { return conic.focus.y + b * std::sin(angle); }, -kPi / 2, lastAngle);
}

void drawDirectrix(TZeichenkontext& k, Color color) {
  k.pen(color).geraderealversetzt(k.punktmenge[2], k.punktmenge[2] + Vec2{0, 1});
}

// The construction of one conic, row by row

/// The curve, and its points P and Q on the row of point 3.
void drawConstruction(TZeichenkontext& k, const FocalConic& conic) {
  const bool ganzeKurve = k.cb1an;
  const bool dickeKurve = k.cb2an;
  const bool zweiterTeil = k.cb3an;

  const Vec2 handle = k.punktmenge[3];
  drawDirectrix(k, kBlue);
  k.pen(kGreen).geraderealversetzt(handle, handle + Vec2{1, 0});
  if (conic.gap == 0) return;

  k.pen(kRed, curveWidth(dickeKurve));
  drawConic(k, conic, ganzeKurve ? k.malhoehe + 1 : handle.y, zweiterTeil);
  if (!conic.meetsRow(handle.y)) return;

  const Vec2 p = conic.nearPoint(handle.y);
  k.pen(kMaroon).linieintversetzt(conic.focus, p);
  k.pen(kMaroon, kThin).kreisrealversetzt(conic.focus, distance(conic.focus, p));
  if (zweiterTeil && !conic.isParabola()) {
    k.pen(kTeal).linieintversetzt(conic.focus, conic.across(p));
    k.point(conic.across(p), "Q");
  }
  k.point(p, "P");
}

void drawCentralConic(TZeichenkontext& k, const FocalConic& conic) {
  const bool groessenAnzeigen = k.cb4an;

  drawConstruction(k, conic);
  k.point(conic.across(conic.focus), "F");
  if (!groessenAnzeigen) return;
  k.note("Halbachse a = " + zahlzutext2(conic.semiMajor() / kUnit));
  k.note("Exzentrizität e = " + zahlzutext2(distance(conic.focus, conic.center()) / kUnit));
}

void ellipsenkonstruktionzeichnen(TZeichenkontext& k, const FocalConic& conic) {
  k.title = "Kegelschnittkonstruktion Ellipse";
  k.check(3).caption = "zweiter Teil";
  drawCentralConic(k, conic);
  k.point(conic.center(), "M");
}

void parabelkonstruktionzeichnen(TZeichenkontext& k, const FocalConic& conic) {
  k.title = "Kegelschnittkonstruktion Parabel";
  if (conic.gap == 0) return;
  drawConstruction(k, conic);
  k.note("Halbparameter p = " + zahlzutext2(conic.gap / kUnit));
}

void hyperbelkonstruktionzeichnen(TZeichenkontext& k, const FocalConic& conic) {
  k.title = "Kegelschnittkonstruktion Hyperbel";
  k.check(3).caption = "zweiter Ast";
  drawCentralConic(k, conic);
}

void kegelschnittkonstruktionzeichnen(TZeichenkontext& k) {
  const FocalConic conic = conicOf(k, std::max(k.regler1, 1));
  if (conic.isEllipse()) {
    ellipsenkonstruktionzeichnen(k, conic);
  } else if (conic.isParabola()) {
    parabelkonstruktionzeichnen(k, conic);
  } else {
    hyperbelkonstruktionzeichnen(k, conic);
  }
  k.punktezeichnen();
}

// Four conics side by side

void kegelschnittvergleichzeichnen(TZeichenkontext& k) {
  const bool dickeKurven = k.cb1an;
  const bool zweiterHyperbelast = k.cb2an;

  constexpr std::array kColors{kRed, kGreen, kBlue, kMagenta};
  if (k.punktmenge[1].x == k.punktmenge[2].x) return k.punktezeichnen();

  drawDirectrix(k, kGray);
  for (int i = 1; const Color color : kColors) {
    const FocalConic conic = conicOf(k, k.slider(i++).position);
    if (conic.eccentricity <= 0) continue;
    k.pen(color, curveWidth(dickeKurven));
    drawConic(k, conic, k.malhoehe + 1, conic.isEllipse() || zweiterHyperbelast);
    if (conic.isEllipse()) k.point(conic.across(conic.focus));
  }
  k.punktezeichnen();
}

DragRule keepDirectrixVertical() {
  return allOf({horizontal({1, 2}), [](Scene& s, const Drag&) { s.punktmenge[3].x = s.punktmenge[2].x; }});
}

const Registration construction({
    .number = 187,
    .paint = kegelschnittkonstruktionzeichnen,
    .labels = {{1, dividedBy(100)}},
    .variants = {{"Parabelkonstruktion", sliderAt(1, 100)},
                 {"Konstruktion einer Parabel", sliderAt(1, 100)},
                 {"Hyperbelkonstruktion", sliderAt(1, 250)},
                 {"Konstruktion einer Hyperbel", sliderAt(1, 250)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(), {s.skalierenganz(310), s.mitte}, s.design(310, 120)});
        },
    .drag = keepDirectrixVertical(),
    .step = swingY(3, 20),
});

const Registration comparison({
    .number = 78,
    .paint = kegelschnittvergleichzeichnen,
    .labels = {{1, dividedBy(100)}, {2, dividedBy(100)}, {3, dividedBy(100)}, {4, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-150 * s.fitting()), s.origin(-300 * s.fitting())});
        },
    .drag = horizontal({1, 2}),
    .step = byRadio({swingX(1), swingX(2)}),
});

}  // namespace
}  // namespace demos
