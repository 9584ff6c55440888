#include "demos/functions/graph_tools.h"

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "platform/text.h"
#include "terms/term.h"

namespace demos {
namespace {

/// A difference quotient below `noise`, relative to the function's value, is an effect of rounding.
double withoutNoise(double quotient, double value, double noise) {
  if (!std::isfinite(value)) return kUndefined;
  return std::abs(quotient) < noise * (1 + std::abs(value)) ? 0 : quotient;
}

}  // namespace

double slopeAt(const RealFunction& f, double x) {
  constexpr double kStep = 1e-5;
  return withoutNoise((f(x + kStep) - f(x - kStep)) / (2 * kStep), f(x), 1e-9);
}

double secondDerivativeAt(const RealFunction& f, double x) {
  constexpr double kStep = 5e-4;
  const double value = f(x);
  return withoutNoise((f(x + kStep) - 2 * value + f(x - kStep)) / square(kStep), value, 1e-7);
}

RealFunction slopeFunction(RealFunction f) {
  return [f = std::move(f)](double x) { return slopeAt(f, x); };
}

std::optional<double> LinearFunction::zero() const {
  return slope != 0 ? std::optional(-intercept / slope) : std::nullopt;
}

std::string LinearFunction::text(std::string_view variable) const {
  return base::polynomtext(std::array{intercept, slope}, {.variable = variable});
}

std::optional<LinearFunction> functionOfLine(const Scene& s, const Line& line) {
  if (line.a.x == line.b.x) return std::nullopt;
  return LinearFunction::through(s.toUnits(line.a), (line.a.y - line.b.y) / (line.b.x - line.a.x));
}

void drawLinearFunction(TZeichenkontext& k, const LinearFunction& f) {
  k.geraderealversetzt(k.fromUnits({0, f(0)}), k.fromUnits({1, f(1)}));
}

void drawOrdinate(TZeichenkontext& k, Vec2 point, Color color) {
  const auto saved = k.leinwand().save();
  k.dashed(color).linieintversetzt(point, {point.x, k.mitte});
}

Vec2 drawFormulaCard(TZeichenkontext& k, Vec2 size) {
  constexpr Vec2 kCorner{10, 10};
  constexpr Vec2 kPadding{10, 7};
  const auto saved = k.leinwand().save();
  k.pen(tint(kSilver, 0.7), kThin).fill(kWhite.withAlpha(232));
  k.leinwand().roundRect({kCorner, kCorner + size + 2 * kPadding}, 10);
  return k.screen(kCorner.x, kCorner.y) + kPadding;
}

bool requireTerm(TZeichenkontext& k, int field) {
  try {
    k.fieldTerm(field);
    return true;
  } catch (const FieldRefusal& refusal) {
    k.refuse(refusal.what());
    return false;
  }
}

Action swingOneOfTwoPoints() { return byRadio({swingY(1), swingX(1), swingY(2), swingX(2)}); }

Action swingChosenSlider() {
  return byRadio({swingSlider(1), swingSlider(2), swingSlider(3), swingSlider(4), swingSlider(6)});
}

}  // namespace demos
