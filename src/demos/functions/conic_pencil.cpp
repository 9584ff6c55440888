// The conics g₁ · g₂ = λxy pass through the four points in which two lines meet the coordinate axes.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// The left side of a line's equation, x · X + y · Y + constant.
struct LinearForm {
  double x;
  double y;
  double constant;
};

LinearForm formThrough(Vec2 p, Vec2 q) { return {p.y - q.y, q.x - p.x, cross(p, q)}; }

/// The coefficients of a conic's equation, named after their monomials.
struct QuadraticForm {
  double xx, xy, yy, x, y, constant;

  QuadraticForm transposed() const { return {yy, xy, xx, y, x, constant}; }

  /// One of the two solutions Y for this X, as `sign` says; undefined where the conic is steep.
  double flatSolution(double at, int sign) const {
    constexpr double kSteepest = 1.5;
    const double linear = xy * at + y;
    const double absolute = (xx * at + x) * at + constant;
    const double root = sign * std::sqrt(square(linear) - 4 * yy * absolute);
    // The second form avoids cancellation, and also serves if there is no Y².
    const double solution = root * linear < 0 ? (root - linear) / (2 * yy) : -2 * absolute / (root + linear);
    return std::abs(2 * xx * at + xy * solution + x) <= kSteepest * std::abs(root) ? solution : kUndefined;
  }
};

QuadraticForm pencilMember(const LinearForm& g, const LinearForm& h, double lambda) {
  return {.xx = g.x * h.x,
          .xy = g.x * h.y + g.y * h.x - lambda,
          .yy = g.y * h.y,
          .x = g.x * h.constant + g.constant * h.x,
          .y = g.y * h.constant + g.constant * h.y,
          .constant = g.constant * h.constant};
}

/// Flat stretches are found column by column and steep ones row by row, so that no tangent leaves a gap.
void drawConic(TZeichenkontext& k, const QuadraticForm& conic) {
  const Box view = k.bounds().inflated(2);
  for (const int sign : {1, -1}) {
    std::vector<Vec2> flat;
    for (double column = view.left; column <= view.right; ++column) {
      const double x = k.toUnits({column, 0}).x;
      flat.push_back(k.fromUnits({x, conic.flatSolution(x, sign)}));
    }
    std::vector<Vec2> steep;
    for (double row = view.top; row <= view.bottom; ++row) {
      const double y = k.toUnits({0, row}).y;
      steep.push_back(k.fromUnits({conic.transposed().flatSolution(y, sign), y}));
    }
    k.polyline(flat);
    k.polyline(steep);
  }
}

void kegelschnittzweigeradenzeichnen(TZeichenkontext& k) {
  const bool auchFuerMinusLambda = k.cb1an;
  const bool dickeKurven = k.cb2an;

  const auto [a, b, c, d] = k.firstPoints<4>();
  const LinearForm g = formThrough(k.toUnits(a), k.toUnits(b));
  const LinearForm h = formThrough(k.toUnits(c), k.toUnits(d));
  drawConic(k.pen(kBlue, curveWidth(dickeKurven)), pencilMember(g, h, k.regler1));
  if (auchFuerMinusLambda) drawConic(k.pen(kRed, curveWidth(dickeKurven)), pencilMember(g, h, -k.regler1));
  k.pen(kMaroon, kThin).geraderealversetzt(a, b);
  k.geraderealversetzt(c, d);
  k.punktezeichnen();
  k.pointTable();
}

const Registration registration({
    .number = 120,
    .paint = kegelschnittzweigeradenzeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(0, -200), s.origin(200), s.origin(0, 100), s.origin(100)});
        },
    .step = byRadio({swingX(1), swingY(1), swingX(2), swingY(2)}),
});

}  // namespace
}  // namespace demos
