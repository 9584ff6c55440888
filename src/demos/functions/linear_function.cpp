// A straight line with its intercept, the slope triangle at a point P, and the perpendicular through a point Q.

#include <algorithm>
#include <optional>
#include <utility>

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

/// Where the user last put P, and where the paint last showed it.
struct PlaceOfP {
  double x = kUndefined;
  Vec2 shown{kUndefined, kUndefined};
};

/// The abscissae, in units, at which the line runs inside the picture with room for a dot; missing if it runs past it.
std::optional<std::pair<double, double>> visibleStretch(const Scene& s, const LinearFunction& f) {
  const Box picture = s.bounds();
  const Vec2 low = s.toUnits({picture.left + kFigureMargin, picture.bottom - kFigureMargin});
  const Vec2 high = s.toUnits({picture.right - kFigureMargin, picture.top + kFigureMargin});
  double from = low.x;
  double to = high.x;
  if (f.slope != 0) {
    const double atBottom = (low.y - f.intercept) / f.slope;
    const double atTop = (high.y - f.intercept) / f.slope;
    from = std::max(from, std::min(atBottom, atTop));
    to = std::min(to, std::max(atBottom, atTop));
  } else if (f.intercept < low.y || f.intercept > high.y) {
    return std::nullopt;
  }
  if (from > to) return std::nullopt;
  return std::pair{from, to};
}

/// P stays where the user put it on the line; where the sliders turn or lift the line so that this place leaves the
/// picture, P slides along the line to the nearest place in view, and back again when they return.
double abscissaOfP(Scene& s, const LinearFunction& f) {
  PlaceOfP& placed = s.state<PlaceOfP>();
  if (s.punktmenge[1] != placed.shown) placed.x = s.toUnits(s.punktmenge[1]).x;
  const auto stretch = visibleStretch(s, f);
  return stretch ? std::clamp(placed.x, stretch->first, stretch->second) : placed.x;
}

void linearefunktionzeichnen(TZeichenkontext& k) {
  const bool geradeHervorheben = k.cb1an;
  const bool gleichungUndWerte = k.cb2an;
  const bool anstiegsdreieck = k.cb3an;
  const bool senkrechteDurchQ = k.cb4an;

  const LinearFunction f{.slope = k.regler2 / kUnit, .intercept = k.regler1 / kUnit};
  const double x = abscissaOfP(k, f);
  const Vec2 p{x, f(x)};
  k.punktmenge[1] = k.state<PlaceOfP>().shown = k.fromUnits(p);
  k.punktanzahl = senkrechteDurchQ ? 2 : 1;

  if (senkrechteDurchQ) senkrechtezeichnen(k, f);
  k.pen(kGreen, kThick).linieintversetzt(k.origin(), k.fromUnits({0, f.intercept}));
  drawLinearFunction(k.pen(kInk, curveWidth(geradeHervorheben)), f);
  if (anstiegsdreieck) drawMeasures(k, f, p);
  k.punktezeichnen({"P", "Q"});
  if (gleichungUndWerte) noteLine(k, f, p);
  if (gleichungUndWerte && senkrechteDurchQ) notePerpendicular(k, f);
}

/// The intercept slider reaches 6 units, or as far as the picture where that is less, so that the line always crosses
/// the y axis in view.
constexpr int kHighestIntercept = 300;

const Registration registration({
    .number = 46,
    .paint = linearefunktionzeichnen,
    .labels = {{1, dividedBy(kUnit)}, {2, dividedBy(kUnit)}},
    .start = inOrder({[](Scene& s) {
                        s.setPoints({s.origin(100), s.origin(200, 100)});
                      },
                      keepInPicture({1}, Coordinate::Y, kUnit, kHighestIntercept)}),
    .step = swingChosenSlider(),
});

}  // namespace
}  // namespace demos
