// A quadrilateral in a circle: Ptolemy's theorem, the rectangles over its sides, and its four orthocentres.

#include <algorithm>
#include <array>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
#include "demos/geometry/cevians.h"

namespace demos {
namespace {

using Quadrilateral = std::array<Vec2, 4>;

constexpr int kStartRadius = 150;

/// The centre is kept in point S, because fitting the figure to the picture may move it off the origin.
Circle circleOf(const Scene& s) { return {s.punktmenge[kPointS], static_cast<double>(s.regler1)}; }

/// Where the picture cannot hold the figure at the radius of the slider, it is drawn smaller about the centre by
/// `scale`; the table and the lengths give the measures of the figure at that radius.
struct Drawing {
  Vec2 centre;
  double scale = 1;

  Vec2 trueAt(Vec2 drawn) const { return centre + (drawn - centre) / scale; }
  Vec2 drawnAt(Vec2 place) const { return centre + (place - centre) * scale; }
  Quadrilateral trueAt(const Quadrilateral& drawn) const {
    Quadrilateral q;
    std::ranges::transform(drawn, q.begin(), [this](Vec2 p) { return trueAt(p); });
    return q;
  }
};

/// From corner i to the next, in units.
double side(const Quadrilateral& q, int i) { return distance(q[i % 4], q[(i + 1) % 4]) / kUnit; }

void noteSide(TZeichenkontext& k, const Quadrilateral& q, int i, int firstName, Color color) {
  k.note("Seite " + pointName(firstName + i) + pointName(firstName + (i + 1) % 4) + " = " + zahlzutext2(side(q, i)),
         color);
}

/// The rectangle over side i, outwards, that is as deep as the opposite side is long.
Quadrilateral rectangleOver(const Quadrilateral& q, int i) {
  const Vec2 from = q[i];
  const Vec2 to = q[(i + 1) % 4];
  const double outwards = signedArea(q) >= 0 ? 1 : -1;
  const Vec2 depth = perpendicular(normalized(to - from)) * outwards * distance(q[(i + 2) % 4], q[(i + 3) % 4]);
  return {from, to, to + depth, from + depth};
}

/// Draws the rectangles over the sides if they are ticked. Returns their centres.
Quadrilateral erectRectangles(TZeichenkontext& k, const Quadrilateral& q) {
  const bool rechtecke = k.cb2an;

  Quadrilateral centres;
  for (int i = 0; i < 4; ++i) {
    const Quadrilateral rectangle = rectangleOver(q, i);
    if (rechtecke) {
      k.pen(kGreen).fill(glaze(kGreen, 0.1)).polygon(rectangle);
      for (const Vec2 corner : rectangle) k.keepInView(corner);
    }
    centres[i] = midpoint(rectangle[0], rectangle[2]);
  }
  return centres;
}

std::optional<Quadrilateral> orthocentres(const Quadrilateral& q) {
  using cevians::hoehenschnittpunkt;
  const auto [a, b, c, d] = q;
  const auto i = hoehenschnittpunkt(a, b, c);
  const auto j = hoehenschnittpunkt(a, b, d);
  const auto k = hoehenschnittpunkt(a, c, d);
  const auto l = hoehenschnittpunkt(b, c, d);
  if (!i || !j || !k || !l) return std::nullopt;
  return Quadrilateral{*i, *j, *k, *l};
}

/// The group of table columns also decides on the letters: E to H for the second, I to L for the third.
void drawDerived(TZeichenkontext& k, const Drawing& drawing, const Quadrilateral& q, Color color, int group) {
  k.pen(color).noFill().polygon(q);
  for (int i = 0; i < 4; ++i) {
    const std::string name = pointName(4 * group + i + 1);
    k.point(q[i], name);
    k.tabellenpunkt(3 * group, i + 1, name, drawing.trueAt(q[i]));
  }
}

/// The corners A to D, to be typed as they lie on the circle of the slider's radius.
void tabulateCorners(TZeichenkontext& k, const Drawing& drawing) {
  for (int i = 1; i <= 4; ++i) {
    const Vec2 place = drawing.trueAt(k.punktmenge[i]);
    k.cell(0, i, pointName(i));
    k.inputCell(1, i, k.xwerttext(place.x), [drawing, place, i](Scene& s, double x) {
      s.punktmenge[i] = drawing.drawnAt({s.mitte + kUnit * x, place.y});
    });
    k.inputCell(2, i, k.ywerttext(place.y), [drawing, place, i](Scene& s, double y) {
      s.punktmenge[i] = drawing.drawnAt({place.x, s.mitte - kUnit * y});
    });
  }
}

/// How far the figure of a quadrilateral in the unit circle about 0 reaches, with the options that are ticked.
Box reachOf(const Scene& s, const Quadrilateral& q) {
  const bool rechtecke = s.cb2an;
  const bool rechteckmitten = s.cb3an;
  const bool hoehenschnittpunkte = s.cb4an;

  Box reach(-1, -1, 1, 1);
  const auto include = [&](Vec2 p) {
    reach = {std::min(reach.left, p.x), std::min(reach.top, p.y), std::max(reach.right, p.x),
             std::max(reach.bottom, p.y)};
  };
  for (int i = 0; i < 4; ++i) {
    const Quadrilateral rectangle = rectangleOver(q, i);
    if (rechtecke) std::ranges::for_each(rectangle, include);
    if (rechteckmitten) include(midpoint(rectangle[0], rectangle[2]));
  }
  if (const auto corners = orthocentres(q); corners && hoehenschnittpunkte) std::ranges::for_each(*corners, include);
  return reach;
}

/// The circle of the slider's radius, or a smaller one where the figure on it would leave the picture.
Drawing drawingOf(const Scene& s) {
  const Circle circle = circleOf(s);
  Quadrilateral unit;
  for (int i = 0; i < 4; ++i) unit[i] = Circle{{}, 1}.at(bearing(circle.center, s.punktmenge[i + 1]));
  const Box reach = reachOf(s, unit);
  const std::array corners{circle.center + Vec2{reach.left, reach.top} * circle.radius,
                           circle.center + Vec2{reach.right, reach.bottom} * circle.radius};
  return {circle.center, s.shrinkingFor(circle.center, corners)};
}

void notePtolemy(TZeichenkontext& k, const Quadrilateral& q) {
  k.note("Satz des Ptolemäus");
  k.note(" e·f = " + zahlzutext2(distance(q[0], q[2]) / kUnit * distance(q[1], q[3]) / kUnit), kGreen);
  k.note(" a·c + b·d = " + zahlzutext2(side(q, 0) * side(q, 2) + side(q, 1) * side(q, 3)), kRed);
}

void sehnenviereckzeichnen(TZeichenkontext& k) {
  const bool satzDesPtolemaeus = k.cb1an;
  const bool rechteckmitten = k.cb3an;
  const bool hoehenschnittpunkte = k.cb4an;
  const bool seitenlaengen = k.cb5an;

  const Drawing drawing = drawingOf(k);
  axesAtScale(k, drawing.centre, drawing.scale);
  const Circle circle{drawing.centre, k.regler1 * drawing.scale};
  for (int i = 1; i <= 4; ++i) k.punktmenge[i] = circle.nearest(k.punktmenge[i]);
  const Quadrilateral q = k.firstPoints<4>();
  const Quadrilateral centres = erectRectangles(k, q);
  k.pen(kBlue).noFill().kreisrealversetzt(circle);
  k.pen(kRed, kThick).fill(glaze(kYellow)).polygon(q);
  if (satzDesPtolemaeus) {
    k.pen(kGreen).streckeversetzt(1, 3);
    k.streckeversetzt(2, 4);
  }
  if (rechteckmitten) drawDerived(k, drawing, centres, kBlue, 1);
  if (const auto corners = orthocentres(q); corners && hoehenschnittpunkte) {
    drawDerived(k, drawing, *corners, kPurple, 2);
  }
  k.point(circle.center);
  k.punktezeichnen();
  tabulateCorners(k, drawing);

  for (int i = 0; seitenlaengen && i < 4; ++i) noteSide(k, drawing.trueAt(q), i, 1, kInk);
  for (int i = 0; seitenlaengen && rechteckmitten && i < 2; ++i) noteSide(k, drawing.trueAt(centres), i, 5, kBlue);
  if (satzDesPtolemaeus) notePtolemy(k, drawing.trueAt(q));
}

/// Makes the circle as large as the start radius, or as large as lets the figure fit the picture to the right of the
/// card, about the point of the half-unit grid nearest to the origin that allows the largest. The corners keep their
/// directions.
void fitFigure(Scene& s) {
  constexpr double kCardRoom = 175;
  constexpr double kMargin = 16;
  constexpr int kFarthestShift = 16;
  constexpr double kShiftStep = kUnit / 2;
  constexpr double kRadiusStep = 5;

  const Circle before = circleOf(s);
  std::array<double, 4> directions;
  Quadrilateral unit;
  for (int i = 0; i < 4; ++i) {
    directions[i] = bearing(before.center, s.punktmenge[i + 1]);
    unit[i] = Circle{{}, 1}.at(directions[i]);
  }
  const Box reach = reachOf(s, unit);
  const Box picture = s.bounds();
  const Box room(picture.left + kCardRoom, picture.top + kMargin, picture.right - kMargin, picture.bottom - kMargin);

  Vec2 centre = s.origin();
  double radius = 0;
  for (int shift = 0; shift <= kFarthestShift; ++shift) {
    for (int dx = -shift; dx <= shift; ++dx) {
      for (int dy = -shift; dy <= shift; ++dy) {
        if (std::max(std::abs(dx), std::abs(dy)) != shift) continue;
        const Vec2 c = s.origin(dx * kShiftStep, dy * kShiftStep);
        const double fits =
            std::min({kStartRadius * 1.0, (c.x - room.left) / -reach.left, (room.right - c.x) / reach.right,
                      (c.y - room.top) / -reach.top, (room.bottom - c.y) / reach.bottom});
        if (std::floor(fits / kRadiusStep) * kRadiusStep > radius) {
          radius = std::floor(fits / kRadiusStep) * kRadiusStep;
          centre = c;
        }
      }
    }
  }
  s.punktmenge[kPointS] = centre;
  s.placeSlider(1, std::max(radius, static_cast<double>(s.slider(1).min)));
  for (int i = 0; i < 4; ++i) s.punktmenge[i + 1] = circleOf(s).at(directions[i]);
}

void start(Scene& s) {
  s.punktmenge[kPointS] = s.origin();
  s.placeSlider(1, kStartRadius);
  for (const double degrees : {205, 125, 60, 320}) s.punktmenge[++s.punktanzahl] = circleOf(s).at(toRadians(degrees));
  fitFigure(s);
}

const Registration registration({
    .number = 199,
    .paint = sehnenviereckzeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(kUnit)}},
    .variants = {{"van Aubel-Rechteck", checkOnly({2, 3, 5})}},
    .start = start,
    .step =
        [](Scene& s) {
          s.punktmenge[1] = punktdrehen(s.punktmenge[1], circleOf(s).center, s.simulationsschritt / 100.0);
        },
    .onCheck =
        [](Scene& s, int check) {
          if (check >= 2 && check <= 4) fitFigure(s);
        },
});

}  // namespace
}  // namespace demos
