// Equal angles at parallels, and why the angles of a triangle add up to 180°.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr Color kAlpha = kGray;
constexpr Color kBeta = kOrange;
constexpr Color kGamma = kMagenta;
constexpr Color kBesideBeta = kGreen;
constexpr Color kBesideGamma = kBlue;

double sectorRadius(const Scene& s) { return s.skalierenreal(22); }

/// At each vertex, the angle between two directions and the angle opposite it.
void winkelsektor(TZeichenkontext& k, std::initializer_list<Vec2> vertices, double from, double to, Color color) {
  k.pen(color, kThin).fill(tint(color, 0.4));
  for (const Vec2 vertex : vertices) {
    for (const double start : {from, from + kPi}) k.sector({vertex, sectorRadius(k)}, start, to - from);
  }
}

void noteAngles(TZeichenkontext& k, double beta, double gamma) {
  const auto note = [&](const char* name, double angle, Color color) {
    k.note(std::string("■ ") + name + " = " + winkelzutext(angle, 1, 1) + "°", color);
  };
  note("α", kPi - beta - gamma, kAlpha);
  note("β", beta, kBeta);
  note("γ", gamma, kGamma);
  k.note("α+β+γ = 180°");
  note("180° − γ", kPi - gamma, kBesideGamma);
  note("180° − β", kPi - beta, kBesideBeta);
}

void winkelamdreieckzeichnen(TZeichenkontext& k) {
  const bool innenwinkelsumme = k.cb1an;
  const bool winkelAnAB = k.cb2an;
  const bool winkelAnAC = k.cb3an;

  const auto [a, b, c] = k.firstPoints<3>();
  const double depth = (k.punktmenge[4].y - a.y) / (b.y - a.y);
  if (!std::isfinite(depth)) return;
  const Vec2 d = k.punktmenge[4] = lerp(a, b, depth);
  const Vec2 e = lerp(a, c, depth);
  const double left = bearing(b, a);
  const double right = bearing(c, a);

  k.noPen().fill(glaze(kYellow)).polygon({a, b, c});
  if (winkelAnAB) winkelsektor(k, {a, d, b}, left, kPi, kBesideBeta);
  if (winkelAnAC) winkelsektor(k, {a, e, c}, 0, right, kBesideGamma);
  if (innenwinkelsumme || winkelAnAB) winkelsektor(k, {a, d, b}, 0, left, kBeta);
  if (innenwinkelsumme || winkelAnAC) winkelsektor(k, {a, e, c}, right, kPi, kGamma);
  if (innenwinkelsumme) winkelsektor(k, {a}, left, right, kAlpha);

  k.pen(kGray, kThin);
  for (const Vec2 point : {a, d, b}) k.geraderealversetzt(point, point + Vec2{1, 0});
  for (const Vec2 point : {b, c}) k.geraderealversetzt(a, point);
  k.pen(kNavy, kThick).dreieckstrecken(1, 2, 3);
  k.punktezeichnen();
  noteAngles(k, left, kPi - right);
}

void keepShape(Scene& s, const Drag& drag) {
  TPunktmenge& p = s.punktmenge;
  if (drag.point == 1) p[1].y = std::min(p[1].y, p[2].y - 100);
  if (drag.point == 2) p[2].x = std::min(p[2].x, p[3].x - 5);
  if (drag.point == 3) p[3].x = std::max(p[3].x, p[2].x + 5);
  if (drag.point == 4) p[4].y = limited(p[4].y, p[1].y + 10, p[2].y - 10);
}

const Registration registration({
    .number = 75,
    .paint = winkelamdreieckzeichnen,
    .grid = Grid::Corner,
    .variants = {{"Winkel an Parallelen", checkOnly({2})},
                 {"Stufenwinkel", checkOnly({2})},
                 {"Wechselwinkel", checkOnly({2})},
                 {"entgegengesetzte Winkel", checkOnly({3})}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(220, 100), s.design(80, 320), s.design(300, 320), s.design(0, 210)});
        },
    .drag = allOf({horizontal({2, 3}), keepShape}),
    // The angles at A stay in the picture with it.
    .step = [](Scene& s) { swingX(1, sectorRadius(s) + 2)(s); },
});

}  // namespace
}  // namespace demos
