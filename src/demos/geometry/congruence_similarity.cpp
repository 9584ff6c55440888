// The theorems of congruence and of similarity: which sides and angles a triangle and its copy must share.

#include <span>
#include <vector>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

/// Side i lies opposite corner i.
using Triangle = std::array<Vec2, 3>;
enum Corner { kA, kB, kC };

constexpr Color kSideColors[] = {kGreen, kRed, kBlue};
constexpr Color kAngleColors[] = {kOrange, kMagenta, kGray};
constexpr const char* kSideNames[] = {"a", "b", "c"};
constexpr const char* kAngleNames[] = {"α", "β", "γ"};

struct Theorem {
  std::vector<int> sides;
  std::vector<int> angles;
  /// Two sides and an angle opposite one of them may fit a second triangle.
  bool ambiguous = false;
};

const Theorem kThreeSides{{kA, kB, kC}, {}};
const Theorem kSideAndAngles{{kC}, {kA, kB}};
const Theorem kAngles{{}, {kA, kB, kC}};
const Theorem kEnclosedAngle{{kB, kC}, {kA}};
const Theorem kOppositeAngle{{kA, kC}, {kA}, true};

/// How the figure is drawn: at full size, or smaller about the origin where the picture cannot hold the copy at the
/// factor of the slider. The table and the lengths give the true measures.
struct View {
  Vec2 centre;
  double scale = 1;

  Vec2 trueOf(Vec2 drawn) const { return centre + (drawn - centre) / scale; }
};

PointPair sideOf(const Triangle& t, int i) { return {t[(i + 1) % 3], t[(i + 2) % 3]}; }

double sideLength(const Triangle& t, int i) { return distance(sideOf(t, i)[0], sideOf(t, i)[1]) / kUnit; }

std::array<double, 3> anglesOf(const Triangle& t) {
  const auto [alpha, beta, gamma] =
      dreieckswinkel(distance(t[kB], t[kC]), distance(t[kC], t[kA]), distance(t[kA], t[kB]));
  return {alpha, beta, gamma};
}

/// The triangle ABC, enlarged by `factor` and moved so that A falls on the fourth point.
Triangle copyOf(const std::array<Vec2, 4>& corners, double factor) {
  const auto [a, b, c, image] = corners;
  return {image, image + (b - a) * factor, image + (c - a) * factor};
}
Triangle copyOf(const Scene& s, double factor) { return copyOf(s.firstPoints<4>(), factor); }

/// The corners of the triangle and of its copy.
std::vector<Vec2> triangleAndCopy(std::span<const Vec2> placed, double factor) {
  std::vector<Vec2> places(placed.begin(), placed.end());
  const Triangle copy = copyOf({placed[0], placed[1], placed[2], placed[3]}, factor);
  places.insert(places.end(), copy.begin(), copy.end());
  return places;
}

void drawPieces(TZeichenkontext& k, const Triangle& t, const Theorem& theorem, double width) {
  k.pen(kGray, kThin).fill(glaze(kYellow, 0.14)).polygon(t);
  for (const int i : theorem.angles) {
    k.innerAngleMark(sideOf(t, i)[0], t[i], sideOf(t, i)[1], kAngleColors[i], kAngleNames[i]);
  }
  for (const int i : theorem.sides) k.pen(kSideColors[i], width).polyline(sideOf(t, i));
}

/// A, B and C, whose true places can be typed.
void tabulateCorners(TZeichenkontext& k, const View& view) {
  const auto drawn = [view](const Scene& s, Vec2 units) {
    return view.centre + (s.fromUnits(units) - view.centre) * view.scale;
  };
  for (int i = 1; i <= 3; ++i) {
    const Vec2 place = view.trueOf(k.punktmenge[i]);
    k.cell(0, i, pointName(i));
    k.inputCell(1, i, k.xwerttext(place.x), [=](Scene& s, double x) { s.punktmenge[i].x = drawn(s, {x, 0}).x; });
    k.inputCell(2, i, k.ywerttext(place.y), [=](Scene& s, double y) { s.punktmenge[i].y = drawn(s, {0, y}).y; });
  }
}

void noteAngles(TZeichenkontext& k, const Triangle& t, const Theorem& theorem) {
  for (const int i : theorem.angles) {
    const std::string name = kAngleNames[i];
    k.note(name + " = " + name + "' = " + winkelzutext(anglesOf(t)[i], 1, 1) + "°", kAngleColors[i]);
  }
}

/// If α lies opposite the shorter side, the circle about B through C meets the ray AC a second time.
void drawSecondTriangle(TZeichenkontext& k, const View& view, const Triangle& t, double width) {
  const bool masse = k.cb2an;

  const auto angles = anglesOf(t);
  if (angles[kC] <= angles[kA]) return;
  const Vec2 other = 2 * foot(t[kB], {t[kC], t[kA]}) - t[kC];
  k.pen(kSideColors[kA], width, PenStyle::Dash).linieintversetzt(t[kB], other);
  k.pen(kGray, kThin).linieintversetzt(t[kC], other);
  k.point(other, "C2'");
  k.tabellenpunkt(3, 4, "C2'", view.trueOf(other));
  if (masse) {
    k.note("γ > α!");
    k.note("2. Dreieck existiert!");
  }
}

/// Everything that both programs draw after their connecting lines and their notes on the sides.
void drawPair(TZeichenkontext& k, const View& view, const Triangle& copy, const Theorem& theorem, double width) {
  const bool masse = k.cb2an;

  const Triangle triangle = k.firstPoints<3>();
  drawPieces(k, triangle, theorem, width);
  drawPieces(k, copy, theorem, width);
  if (masse) noteAngles(k, triangle, theorem);
  if (theorem.ambiguous) drawSecondTriangle(k, view, copy, width);
  for (const int i : {kA, kB, kC}) {
    const std::string name = pointName(i + 1) + "'";
    if (i != kA) k.point(copy[i], name);
    k.tabellenpunkt(3, i + 1, name, view.trueOf(copy[i]));
  }
  k.punktezeichnen({"A", "B", "C", "A'"});
  tabulateCorners(k, view);
}

void kongruenzsaetzezeichnen(TZeichenkontext& k) {
  const bool verbindungslinien = k.cb1an;
  const bool masse = k.cb2an;
  const bool seitenHervorheben = k.cb3an;

  const Theorem& theorem =
      *std::array{&kThreeSides, &kSideAndAngles, &kEnclosedAngle, &kOppositeAngle}.at(k.selectedRadio() - 1);
  const Triangle triangle = k.firstPoints<3>();
  const Triangle copy = copyOf(k, 1);
  if (verbindungslinien) {
    for (const int i : {kA, kB, kC}) k.dashed(kTeal).linieintversetzt(triangle[i], copy[i]);
  }
  if (masse) {
    for (const int i : theorem.sides) {
      const std::string name = kSideNames[i];
      k.note(name + "= " + name + "'= " + zahlzutext2(sideLength(triangle, i)), kSideColors[i]);
    }
  }
  drawPair(k, {k.origin()}, copy, theorem, seitenHervorheben || &theorem == &kSideAndAngles ? kThick : kNormal);
}

void aehnlichkeitssaetzezeichnen(TZeichenkontext& k) {
  const bool aehnlichkeitszentrumZ = k.cb1an;
  const bool masse = k.cb2an;

  const Theorem& theorem =
      *std::array{&kAngles, &kThreeSides, &kEnclosedAngle, &kOppositeAngle}.at(k.selectedRadio() - 1);
  const double factor = std::max(k.regler1, 1) / kUnit;
  const Shrinking shrinking(k, [factor](std::span<const Vec2> placed) { return triangleAndCopy(placed, factor); });
  axesAtScale(k, shrinking);
  const View view{shrinking.centre, shrinking.scale};
  const Triangle triangle = k.firstPoints<3>();
  const Triangle copy = copyOf(k, factor);
  if (aehnlichkeitszentrumZ) {
    for (const int i : {kA, kB, kC}) k.dashed(kTeal).geraderealversetzt(triangle[i], copy[i]);
  }
  if (masse) {
    for (const int i : theorem.sides) {
      const std::string name = kSideNames[i];
      const std::string lengths =
          zahlzutext2(sideLength(triangle, i) / view.scale) + "/" + zahlzutext2(sideLength(copy, i) / view.scale);
      k.note(name + "/" + name + "'= " + lengths + " = " + zahlzutext2(1 / factor), kSideColors[i]);
    }
  }
  drawPair(k, view, copy, theorem, kThick);
  if (aehnlichkeitszentrumZ && factor != 1) k.point(lerp(triangle[kA], copy[kA], 1 / (1 - factor)), "Z");
}

Action startWithCopyAt(double x, double y) {
  return [=](Scene& s) { s.setPoints({s.design(140, 250), s.design(190, 180), s.design(90, 120), s.design(x, y)}); };
}

const Registration congruence({.number = 145, .paint = kongruenzsaetzezeichnen, .start = startWithCopyAt(340, 300)});

const Registration similarity({
    .number = 230,
    .paint = aehnlichkeitssaetzezeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(kUnit)}},
    .start = startWithCopyAt(320, 350),
});

}  // namespace
}  // namespace demos
