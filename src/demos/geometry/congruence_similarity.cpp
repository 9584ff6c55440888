// The theorems of congruence and of similarity: which sides and angles a triangle and its copy must share.

#include "demos/engine/demo.h"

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

PointPair sideOf(const Triangle& t, int i) { return {t[(i + 1) % 3], t[(i + 2) % 3]}; }

double sideLength(const Triangle& t, int i) { return distance(sideOf(t, i)[0], sideOf(t, i)[1]) / kUnit; }

std::array<double, 3> anglesOf(const Triangle& t) {
  const auto [alpha, beta, gamma] =
      dreieckswinkel(distance(t[kB], t[kC]), distance(t[kC], t[kA]), distance(t[kA], t[kB]));
  return {alpha, beta, gamma};
}

/// The triangle ABC, enlarged by `factor` and moved so that A falls on the fourth point.
Triangle copyOf(const Scene& s, double factor) {
  const auto [a, b, c, image] = s.firstPoints<4>();
  return {image, image + (b - a) * factor, image + (c - a) * factor};
}

void drawPieces(TZeichenkontext& k, const Triangle& t, const Theorem& theorem, double width) {
  k.pen(kGray, kThin).fill(glaze(kYellow, 0.14)).polygon(t);
  for (const int i : theorem.angles) {
    k.innerAngleMark(sideOf(t, i)[0], t[i], sideOf(t, i)[1], kAngleColors[i], kAngleNames[i]);
  }
  for (const int i : theorem.sides) k.pen(kSideColors[i], width).polyline(sideOf(t, i));
}

void noteAngles(TZeichenkontext& k, const Triangle& t, const Theorem& theorem) {
  for (const int i : theorem.angles) {
    const std::string name = kAngleNames[i];
    k.note(name + " = " + name + "' = " + winkelzutext(anglesOf(t)[i], 1, 1) + "°", kAngleColors[i]);
  }
}

/// If α lies opposite the shorter side, the circle about B through C meets the ray AC a second time.
void drawSecondTriangle(TZeichenkontext& k, const Triangle& t, double width) {
  const bool masse = k.cb2an;

  const auto angles = anglesOf(t);
  if (angles[kC] <= angles[kA]) return;
  const Vec2 other = 2 * foot(t[kB], {t[kC], t[kA]}) - t[kC];
  k.pen(kSideColors[kA], width, PenStyle::Dash).linieintversetzt(t[kB], other);
  k.pen(kGray, kThin).linieintversetzt(t[kC], other);
  k.point(other, "C2'");
  k.tabellenpunkt(3, 4, "C2'", other);
  if (masse) {
    k.note("γ > α!");
    k.note("2. Dreieck existiert!");
  }
}

/// Everything that both programs draw after their connecting lines and their notes on the sides.
void drawPair(TZeichenkontext& k, const Triangle& copy, const Theorem& theorem, double width) {
  const bool masse = k.cb2an;

  const Triangle triangle = k.firstPoints<3>();
  drawPieces(k, triangle, theorem, width);
  drawPieces(k, copy, theorem, width);
  if (masse) noteAngles(k, triangle, theorem);
  if (theorem.ambiguous) drawSecondTriangle(k, copy, width);
  for (const int i : {kA, kB, kC}) {
    const std::string name = pointName(i + 1) + "'";
    if (i != kA) k.point(copy[i], name);
    k.pointInput(0, i + 1, i + 1);
    k.tabellenpunkt(3, i + 1, name, copy[i]);
  }
  k.punktezeichnen({"A", "B", "C", "A'"});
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
  drawPair(k, copy, theorem, seitenHervorheben || &theorem == &kSideAndAngles ? kThick : kNormal);
}

void aehnlichkeitssaetzezeichnen(TZeichenkontext& k) {
  const bool aehnlichkeitszentrumZ = k.cb1an;
  const bool masse = k.cb2an;

  const Theorem& theorem =
      *std::array{&kAngles, &kThreeSides, &kEnclosedAngle, &kOppositeAngle}.at(k.selectedRadio() - 1);
  const double factor = std::max(k.regler1, 1) / kUnit;
  const Triangle triangle = k.firstPoints<3>();
  const Triangle copy = copyOf(k, factor);
  if (aehnlichkeitszentrumZ) {
    for (const int i : {kA, kB, kC}) k.dashed(kTeal).geraderealversetzt(triangle[i], copy[i]);
  }
  if (masse) {
    for (const int i : theorem.sides) {
      const std::string name = kSideNames[i];
      const std::string lengths = zahlzutext2(sideLength(triangle, i)) + "/" + zahlzutext2(sideLength(copy, i));
      k.note(name + "/" + name + "'= " + lengths + " = " + zahlzutext2(1 / factor), kSideColors[i]);
    }
  }
  drawPair(k, copy, theorem, kThick);
  if (aehnlichkeitszentrumZ && factor != 1) k.point(lerp(triangle[kA], copy[kA], 1 / (1 - factor)), "Z");
}

Action startWithCopyAt(double x, double y) {
  return [=](Scene& s) { s.setPoints({s.design(140, 250), s.design(190, 180), s.design(90, 120), s.design(x, y)}); };
}

const Registration congruence({.number = 145, .paint = kongruenzsaetzezeichnen, .start = startWithCopyAt(340, 300)});

const Registration similarity({
    .number = 230,
    .paint = aehnlichkeitssaetzezeichnen,
    .labels = {{1, dividedBy(kUnit)}},
    .start = startWithCopyAt(320, 350),
});

}  // namespace
}  // namespace demos
