// The theorems on the right triangle: the squares on its sides, the proof by rearrangement, and similar figures in
// place of the squares. The hypotenuse AB is horizontal, and the foot F of the altitude steers C along the semicircle.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kBaseLine = 210;  // in design units
constexpr double kFootGap = 10;
constexpr double kPixelsPerCm = 20;
constexpr Color kOnA = kOrange;
constexpr Color kOnB = kMagenta;
constexpr Color kOnC = kTeal;

enum Theorem { kPythagoras = 1, kBothLegs, kLegA, kLegB, kAltitude };

struct RightTriangle {
  Vec2 a;
  Vec2 b;
  Vec2 c;
  Vec2 f;

  double legA() const { return distance(b, c); }
  double legB() const { return distance(a, c); }
  double hypotenuse() const { return b.x - a.x; }
  double p() const { return b.x - f.x; }
  double q() const { return f.x - a.x; }
  double h() const { return f.y - c.y; }
  Circle thalesCircle() const { return {midpoint(a, b), hypotenuse() / 2}; }
};

/// Keeps F off the ends of the hypotenuse and puts C above it.
RightTriangle construct(Scene& s) {
  TPunktmenge& points = s.punktmenge;
  points[3].x = limited(points[3].x, points[1].x + kFootGap, points[2].x - kFootGap);
  const auto [a, b, f] = s.firstPoints<3>();
  const double altitude = std::sqrt(std::max((f.x - a.x) * (b.x - f.x), 0.0));
  return {a, b, f - Vec2{0, altitude}, f};
}

void placeBaseLine(Scene& s, double a, double b, double f) {
  s.setPoints({s.design(a, kBaseLine), s.design(b, kBaseLine), s.design(f, kBaseLine)});
}

TZeichenkontext& area(TZeichenkontext& k, Color color) { return k.pen(color).fill(glaze(color, 0.3)); }

/// The square to the right of the way from `from` to `to`.
void drawSquare(TZeichenkontext& k, Vec2 from, Vec2 to, Color color) {
  const Vec2 side = perpendicular(to - from);
  area(k, color).polygon({from, to, to + side, from + side});
}

void drawThreeSquares(TZeichenkontext& k, const RightTriangle& t) {
  drawSquare(k, t.a, t.b, kOnC);
  drawSquare(k, t.b, t.c, kOnA);
  drawSquare(k, t.c, t.a, kOnB);
}

/// Writes the name beside the middle of a segment, on the left of the way from `from` to `to`.
void nameSegment(TZeichenkontext& k, Vec2 from, Vec2 to, std::string_view name) {
  constexpr double kGap = 11;
  k.font(kBlue, 11).textschreiben(midpoint(from, to) - perpendicular(normalized(to - from)) * kGap, name,
                                  Anchor::Center);
}

void nameLegs(TZeichenkontext& k, const RightTriangle& t) {
  nameSegment(k, t.b, t.c, "a");
  nameSegment(k, t.c, t.a, "b");
}

void nameSections(TZeichenkontext& k, const RightTriangle& t) {
  nameSegment(k, t.a, t.f, "q");
  nameSegment(k, t.f, t.b, "p");
}

/// Names the right-hand edge of the square on the hypotenuse.
void nameHypotenuse(TZeichenkontext& k, const RightTriangle& t) {
  nameSegment(k, t.b, t.b + Vec2{0, t.hypotenuse()}, "c");
}

void drawTriangle(TZeichenkontext& k, const RightTriangle& t) {
  k.noFill().pen(kGray, kThin).arc(t.thalesCircle(), 0, kPi);
  k.linieintversetzt(t.f, t.c);
  k.pen(kInk, kThick).polygon({t.a, t.b, t.c});
}

void drawCorners(TZeichenkontext& k, const RightTriangle& t) {
  k.point(t.c, "C");
  k.punktezeichnen({"A", "B", "F"});
}

// The group of theorems

void noteLength(TZeichenkontext& k, const std::string& name, double pixels) {
  const bool laengenUndFlaechen = k.cb1an;

  if (laengenUndFlaechen) k.note(name + " = " + zahlzutext2(pixels / kPixelsPerCm));
}

/// Both sides of a theorem are noted with the one number, lest rounding in the last digit tell them apart.
void noteArea(TZeichenkontext& k, const std::string& name, double squarePixels) {
  const bool laengenUndFlaechen = k.cb1an;

  if (laengenUndFlaechen) k.note(name + " = " + zahlzutext2(squarePixels / square(kPixelsPerCm)) + " cm²", kRed);
}

void noteSides(TZeichenkontext& k, const RightTriangle& t) {
  noteLength(k, "Kathete AC", t.legB());
  noteLength(k, "Kathete BC", t.legA());
  noteLength(k, "Hypotenuse AB", t.hypotenuse());
}

void drawPythagoras(TZeichenkontext& k, const RightTriangle& t) {
  drawThreeSquares(k, t);
  nameLegs(k, t);
  nameSections(k, t);
  nameHypotenuse(k, t);
  noteSides(k, t);
  noteArea(k, "Summe der Kathetenquadrate a²+b²", square(t.hypotenuse()));
  noteArea(k, "Quadrat c²", square(t.hypotenuse()));
}

void kathetensatzzeichnen(TZeichenkontext& k, const RightTriangle& t, int theorem) {
  const double c = t.hypotenuse();
  const Vec2 down{0, c};
  if (theorem != kLegA) {
    area(k, kOnB).rectangle(t.a, t.f + down);
    drawSquare(k, t.c, t.a, kOnB);
    k.dashed().arc({t.a, c}, -kPi / 2, kPi / 2);
    nameSegment(k, t.a + down, t.a, "c");
  }
  if (theorem != kLegB) {
    area(k, kOnA).rectangle(t.f, t.b + down);
    drawSquare(k, t.b, t.c, kOnA);
    k.dashed().arc({t.b, c}, kPi, kPi / 2);
    nameHypotenuse(k, t);
  }
  nameLegs(k, t);
  nameSections(k, t);
  nameSegment(k, t.f, t.c, "h");

  const bool legB = theorem == kLegB;
  noteSides(k, t);
  noteLength(k, "Hypotenusenabschnitt FB = p", t.p());
  const double rectangle = c * (legB ? t.q() : t.p());
  noteArea(k, legB ? "Kathetenquadrat b²" : "Kathetenquadrat a²", rectangle);
  noteArea(k, "Rechteck A", rectangle);
}

void hoehensatzzeichnen(TZeichenkontext& k, const RightTriangle& t) {
  k.dashed().arc({t.f, t.p()}, -kPi / 2, kPi / 2);
  drawSquare(k, t.f, t.c, kOnA);
  area(k, kOnC).rectangle(t.a, t.f + Vec2{0, t.p()});
  nameSegment(k, t.f, t.c, "h");
  nameSegment(k, t.a, t.f, "q");
  nameSegment(k, t.b, t.f, "p");

  noteLength(k, "Höhe CF", t.h());
  noteLength(k, "Hypotenuse AB", t.hypotenuse());
  noteLength(k, "Hypotenusenabschnitt AF = q", t.q());
  noteLength(k, "Hypotenusenabschnitt FB = p", t.p());
  noteArea(k, "Höhenquadrat A", t.p() * t.q());
  noteArea(k, "Rechteck A", t.p() * t.q());
}

void satzgruppepythagoraszeichnen(TZeichenkontext& k) {
  const RightTriangle t = construct(k);
  switch (const int theorem = k.selectedRadio()) {
    case kPythagoras: drawPythagoras(k, t); break;
    case kAltitude: hoehensatzzeichnen(k, t); break;
    default: kathetensatzzeichnen(k, t, theorem);
  }
  drawTriangle(k, t);
  drawCorners(k, t);
}

const Registration theorems({
    .number = 102,
    .paint = satzgruppepythagoraszeichnen,
    .grid = Grid::Corner,
    .variants = {{"Kathetensatz", selectRadio(kBothLegs)},
                 {"Satz des Euklid", selectRadio(kBothLegs)},
                 {"Höhensatz", selectRadio(kAltitude)}},
    .start = [](Scene& s) { placeBaseLine(s, 160, 320, 220); },
    .drag = onBaseLine(),
    .step = swingBetween(3, 1, 2, kFootGap),
});

// The proof by rearrangement

/// Two squares of the side a + b, each with four copies of the triangle. What is left over must be equal.
void drawRearrangement(TZeichenkontext& k, double a, double b) {
  constexpr double kGap = 20;
  const double side = a + b;
  const Vec2 upper = k.screen(0.75 * k.malbreite - side / 2, k.malhoehe / 2.0 - kGap - side);
  const Vec2 lower = upper + Vec2{0, side + 2 * kGap};
  const auto triangle = [&](Vec2 rightAngle, double dx, double dy) {
    area(k, kGreen).polygon({rightAngle, rightAngle + Vec2{dx, 0}, rightAngle + Vec2{0, dy}});
  };
  const auto namedSquare = [&](Vec2 from, Vec2 to, Color color, std::string_view name) {
    drawSquare(k, from, to, color);
    k.font(kInk, 12).textschreiben(midpoint(from, to + perpendicular(to - from)), name, Anchor::Center);
  };

  triangle(upper + Vec2{0, b}, a, -b);
  triangle(upper + Vec2{a, 0}, -a, b);
  triangle(upper + Vec2{a, side}, b, -a);
  triangle(upper + Vec2{side, b}, -b, a);
  namedSquare(upper + Vec2{0, b}, upper + Vec2{a, b}, kOnA, "a²");
  namedSquare(upper + Vec2{a, 0}, upper + Vec2{side, 0}, kOnB, "b²");

  triangle(lower, a, b);
  triangle(lower + Vec2{side, 0}, -b, a);
  triangle(lower + Vec2{side, side}, -a, -b);
  triangle(lower + Vec2{0, side}, b, -a);
  namedSquare(lower + Vec2{0, b}, lower + Vec2{a, 0}, kOnC, "c²");

  for (const Vec2 corner : {upper, lower}) k.pen(kInk).noFill().rectangle(corner, corner + Vec2{side, side});
}

void pythagorasnachweiszeichnen(TZeichenkontext& k) {
  k.punktmenge[1].x = k.mitte / 2.0 - k.regler1;
  k.punktmenge[2].x = k.mitte / 2.0 + k.regler1;
  const RightTriangle t = construct(k);
  drawThreeSquares(k, t);
  area(k, kGreen).polygon({t.a, t.b, t.c});
  drawTriangle(k, t);
  nameLegs(k, t);
  nameHypotenuse(k, t);
  drawCorners(k, t);
  drawRearrangement(k, t.legA(), t.legB());
}

void startProof(Scene& s) {
  s.setMax(1, s.skalierenganz(64));
  s.placeSlider(1, s.skalierenganz(49));
  placeBaseLine(s, 51, 149, 85);
}

const Registration proof({
    .number = 176,
    .paint = pythagorasnachweiszeichnen,
    .grid = Grid::Corner,
    .labels = {{1, dividedBy(10, 1)}},
    .start = startProof,
    .drag = allOf({pinned({1, 2}), horizontal({3})}),
    .step = swingBetween(3, 1, 2, kFootGap),
});

// Similar figures on the sides, and their spiral

using Figure = std::vector<Vec2>;

/// So many points at equal distances on the semicircle below AB, from A towards B.
Figure belowHypotenuse(const RightTriangle& t, int count) {
  Figure points;
  for (int i = 1; i <= count; ++i) points.push_back(t.thalesCircle().at(kPi + kPi * i / (count + 1)));
  return points;
}

/// The closed figure on the hypotenuse, from A to B.
Figure hypotenuseFigure(const Scene& s, const RightTriangle& t) {
  constexpr int kSemicirclePoints = 89;
  const auto corners = s.points().subspan(3);
  Figure figure = corners.empty() ? belowHypotenuse(t, kSemicirclePoints) : Figure(corners.begin(), corners.end());
  figure.insert(figure.begin(), t.a);
  figure.push_back(t.b);
  return figure;
}

/// The mirrored, similar copy of a figure on a horizontal base that has its ends at `first` and `last`.
Figure mirroredOnto(Figure figure, Vec2 first, Vec2 last) {
  const Vec2 start = figure.front();
  const Vec2 along = (last - first) / (figure.back().x - start.x);
  for (Vec2& point : figure) point = first + along * (point.x - start.x) - perpendicular(along) * (point.y - start.y);
  return figure;
}

/// Every triangle has the inner leg of the one before as its hypotenuse. All outer legs carry the figure, and so
/// does the last inner leg.
void pythagorasspiralezeichnen(TZeichenkontext& k, const RightTriangle& t, const Figure& figure) {
  const double turn = bearing(t.a, t.c);
  const double shrink = t.legB() / t.hypotenuse();
  Vec2 corner = t.b;
  for (int i = 0; i < k.regler2; ++i) {
    const Vec2 next = lerp(t.a, punktdrehen(corner, t.a, turn), shrink);
    area(k, kOnA).polygon(mirroredOnto(figure, next, corner));
    k.pen(kInk, kThin).polyline({corner, next, t.a});
    corner = next;
  }
  area(k, kOnB).polygon(mirroredOnto(figure, t.a, corner));
}

void pythagoreischefigurenzeichnen(TZeichenkontext& k) {
  const RightTriangle t = construct(k);
  const Figure figure = hypotenuseFigure(k, t);
  area(k, kOnC).polygon(figure);
  pythagorasspiralezeichnen(k, t, figure);
  drawTriangle(k, t);
  nameLegs(k, t);
  nameSections(k, t);
  drawCorners(k, t);
}

void spreadFigurePoints(Scene& s) {
  s.punktanzahl = 3;
  for (const Vec2 point : belowHypotenuse(construct(s), s.regler1)) s.punktmenge.at(++s.punktanzahl) = point;
}

void startFigures(Scene& s) {
  const bool spiral = s.regler2 > 1;  // it needs a long inner leg to wind slowly
  placeBaseLine(s, spiral ? 140 : 100, spiral ? 340 : 300, spiral ? 296 : 160);
  spreadFigurePoints(s);
}

const Registration figures({
    .number = 159,
    .paint = pythagoreischefigurenzeichnen,
    .grid = Grid::Corner,
    .variants = {{"Pythagoreische Spiralen", sliderAt(2, 10)}},
    .start = startFigures,
    .drag = onBaseLine(),
    .step = swingBetween(3, 1, 2, kFootGap),
    .onSlider =
        [](Scene& s, int slider, int) {
          if (slider == 1) spreadFigurePoints(s);
        },
});

}  // namespace
}  // namespace demos
