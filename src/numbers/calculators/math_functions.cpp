#include "numbers/calculators/math_functions.h"

#include <algorithm>
#include <numbers>

#include "platform/random.h"
#include "platform/text.h"

namespace numbers {
namespace {

using Result = std::optional<tpValue>;

/// f(x) from the function's value and slope there. A certain argument stays certain, however steep f is.
Result mapped(tpValue x, extended value, extended slope) {
  return tpValue{value, x.uncertainty == 0 ? 0 : std::abs(slope) * x.uncertainty};
}

/// The same for a function whose formula yields no finite value outside its domain.
Result partial(tpValue x, extended value, extended slope) {
  return std::isfinite(value) ? mapped(x, value, slope) : std::nullopt;
}

extended squared(extended x) { return x * x; }
extended arcSineSlope(tpValue x) { return 1 / std::sqrt(1 - squared(x.value)); }
extended fraction(extended x) { return x - std::trunc(x); }

/// A random multiple of 1/`steps` from 0 to below the whole part of x.
Result randomBelow(tpValue x, int steps) {
  const extended count = std::max(std::trunc(x.value), 0.0L) * steps;
  return tpValue{std::floor(platform::randomReal() * count) / steps};
}

constexpr MathFunction kFunctions[] = {
    {"sqr", [](tpValue x) -> Result { return x * x; }},
    {"sqrt", [](tpValue x) { return partial(x, std::sqrt(x.value), 0.5L / std::sqrt(x.value)); },
     "Wurzel {} nicht definiert"},
    {"exp", [](tpValue x) { return mapped(x, std::exp(x.value), std::exp(x.value)); }},
    {"ln", [](tpValue x) { return partial(x, std::log(x.value), 1 / x.value); }, "ln(x) nur für x>0 definiert"},
    {"log10 log lg",
     [](tpValue x) { return partial(x, std::log10(x.value), std::numbers::log10e_v<extended> / x.value); },
     "log10(x) nur für x>0 definiert"},
    {"log2 lb", [](tpValue x) { return partial(x, std::log2(x.value), std::numbers::log2e_v<extended> / x.value); },
     "log2(x) nur für x>0 definiert"},
    {"abs", [](tpValue x) { return mapped(x, std::abs(x.value), 0); }},
    {"sgn", [](tpValue x) { return mapped(x, (x.value > 0) - (x.value < 0), 0); }},
    {"random rnd", [](tpValue x) { return randomBelow(x, 1000); }},
    {"randomint rndint", [](tpValue x) { return randomBelow(x, 1); }},
    {"sin", [](tpValue x) { return mapped(x, std::sin(x.value), std::cos(x.value)); }},
    {"cos", [](tpValue x) { return mapped(x, std::cos(x.value), std::sin(x.value)); }},
    {"tan", [](tpValue x) { return partial(x, std::tan(x.value), 1 / squared(std::cos(x.value))); },
     "tan({}) nicht definiert"},
    {"cot", [](tpValue x) { return partial(x, 1 / std::tan(x.value), 1 / squared(std::sin(x.value))); },
     "cot({}) nicht definiert"},
    {"arcsin", [](tpValue x) { return partial(x, std::asin(x.value), arcSineSlope(x)); },
     "arcsin nur in [-1..1] definiert"},
    {"arccos", [](tpValue x) { return partial(x, std::acos(x.value), arcSineSlope(x)); },
     "arccos nur in [-1..1] definiert"},
    {"arctan", [](tpValue x) { return mapped(x, std::atan(x.value), 1 / (1 + squared(x.value))); }},
    {"sinh", [](tpValue x) { return mapped(x, std::sinh(x.value), std::cosh(x.value)); }},
    {"cosh", [](tpValue x) { return mapped(x, std::cosh(x.value), std::sinh(x.value)); }},
    {"tanh", [](tpValue x) { return mapped(x, std::tanh(x.value), 1 / squared(std::cosh(x.value))); }},
    {"arcsinh", [](tpValue x) { return mapped(x, std::asinh(x.value), 1 / std::hypot(x.value, 1.0L)); }},
    {"arccosh", [](tpValue x) { return partial(x, std::acosh(x.value), 1 / std::sqrt(squared(x.value) - 1)); },
     "arccosh(x) nur für x>=1 definiert"},
    {"arctanh", [](tpValue x) { return partial(x, std::atanh(x.value), 1 / (1 - squared(x.value))); },
     "arctanh({}) nicht definiert"},
    {"ceil",
     [](tpValue x) -> Result {
       return tpValue{std::ceil(x.value), std::ceil(x.uncertainty)};
     }},
    {"floor",
     [](tpValue x) -> Result {
       return tpValue{std::floor(x.value), std::floor(x.uncertainty)};
     }},
    {"round",
     [](tpValue x) -> Result {
       return tpValue{std::nearbyint(x.value), std::nearbyint(x.uncertainty)};
     }},
    {"int",
     [](tpValue x) -> Result {
       return tpValue{std::trunc(x.value), std::trunc(x.uncertainty)};
     }},
    {"frac",
     [](tpValue x) -> Result {
       return tpValue{fraction(x.value), fraction(x.uncertainty)};
     }},
    {"error", [](tpValue x) -> Result { return tpValue{x.uncertainty}; }},
};

}  // namespace

const MathFunction* findMathFunction(std::string_view name) {
  for (const MathFunction& function : kFunctions) {
    if (std::ranges::count(platform::splitWords(function.names), name) > 0) return &function;
  }
  return nullptr;
}

}  // namespace numbers
