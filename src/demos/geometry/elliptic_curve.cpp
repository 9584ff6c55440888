// The curve y² = cubic in x through two to four points, and the addition of two of its points.

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "terms/solvers.h"

namespace demos {
namespace {

constexpr int kMostPoints = 4;

/// The coefficients of 1, x, x² and x³.
using Cubic = std::array<double, 4>;

/// Two points determine the coefficients of 1 and x, a third that of x³, which is 1 otherwise, and a fourth that of x².
std::optional<Cubic> cubicThrough(const Scene& s) {
  constexpr int kPowers[kMostPoints] = {0, 1, 3, 2};
  const int n = s.punktanzahl;
  Cubic cubic{0, 0, 0, n == 2 ? 1.0 : 0.0};
  terms::LinearSystem system{};
  for (int row = 1; row <= n; ++row) {
    const auto [x, y] = s.toUnits(s.punktmenge[row]);
    system[row][0] = square(y) - cubic[3] * x * x * x;
    for (int i = 0; i < n; ++i) system[row][i + 1] = std::pow(x, kPowers[i]);
  }
  if (terms::lgsloesen(system, n).singular) return std::nullopt;
  for (int i = 0; i < n; ++i) cubic[kPowers[i]] = system[0][i + 1];
  return cubic;
}

std::string equationText(const Cubic& c) { return "y² = " + base::polynomtext(c); }

void drawCurve(TZeichenkontext& k, const Cubic& c) {
  const bool kurveHervorheben = k.cb2an;

  k.pen(kBlue, kurveHervorheben ? kThick : kNormal);
  for (const int sign : {1, -1}) {
    k.graph([&](double x) { return sign * std::sqrt(((c[3] * x + c[2]) * x + c[1]) * x + c[0]); });
  }
}

/// The line AB meets the curve a third time, and the sum is the mirror image of that point. For a vertical line the
/// sum is the point at infinity.
void drawAddition(TZeichenkontext& k) {
  const Vec2 a = k.toUnits(k.punktmenge[1]);
  const Vec2 b = k.toUnits(k.punktmenge[2]);
  if (a.x == b.x) return;
  const double slope = (a.y - b.y) / (a.x - b.x);
  const double x = square(slope) - a.x - b.x;
  const Vec2 third{x, a.y + slope * (x - a.x)};
  const Vec2 sum{x, -third.y};

  k.pen(kRed).geraderealversetzt(k.punktmenge[1], k.punktmenge[2]);
  k.dashed(kRed).linieintversetzt(k.fromUnits(third), k.fromUnits(sum));
  k.point(k.fromUnits(third));
  k.point(k.fromUnits(sum), "S");
  k.note("A " + punkttext(a));
  k.note("B " + punkttext(b));
  k.note("S " + punkttext(sum), kRed);
}

void elliptischekurvezeichnen(TZeichenkontext& k) {
  const bool gleichung = k.cb1an;
  const bool summeSGleichAPlusB = k.cb3an;

  k.punktanzahl = std::clamp(k.regler1, 2, kMostPoints);
  if (const auto cubic = cubicThrough(k)) {
    if (gleichung) k.note(equationText(*cubic), kBlue);
    drawCurve(k, *cubic);
  }
  if (k.punktanzahl == 2 && summeSGleichAPlusB) drawAddition(k);
  k.punktezeichnen();
  for (int i = 1; i <= kMostPoints; ++i) k.punktintabelle(i, Input::XY);
}

const Registration registration({
    .number = 84,
    .paint = elliptischekurvezeichnen,
    .start =
        [](Scene& s) {
          constexpr Vec2 kPoints[] = {{0, 2}, {2, 4}, {1, -2}, {4, -2}};
          s.setPointsInUnits(kPoints, s.fitting());
        },
    .step = byRadio({swingX(1), swingX(2), swingX(3), swingX(4)}),
});

}  // namespace
}  // namespace demos
