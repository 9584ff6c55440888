#include "shell/windows/formulas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "base/julian_day.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace shell {
namespace {

constexpr int kMostInputs = 4;

/// The integer points with a² + b² ≤ n², by Gauss's alternating sum.
std::optional<double> latticePoints(double radius) {
  if (std::abs(radius) > 1000) return std::nullopt;
  const auto n = static_cast<std::int64_t>(radius);
  std::int64_t sum = 0;
  for (std::int64_t k = 1; k <= n * n; ++k) sum += (k % 2 == 1 ? 1 : -1) * (n * n / (2 * k - 1));
  return 1 + 4 * sum;
}

/// A convex n-gon has C(n - 2) triangulations, a Catalan number.
std::optional<double> triangulations(double corners) {
  const double n = std::nearbyint(corners);
  if (n < 3 || n > 28) return std::nullopt;
  std::int64_t count = 1;
  for (int k = 3; k <= n; ++k) count = count * (4 * k - 10) / (k - 1);
  return count;
}

/// At 0 h universal time.
std::optional<double> julianDay(double day, double month, double year) {
  if (std::max({std::abs(day), std::abs(month), std::abs(year)}) > INT_MAX) return std::nullopt;
  return base::julianDayAtMidnight(platform::roundToInt(year), platform::roundToInt(month), platform::roundToInt(day));
}

}  // namespace

LexiconFormula findFormula(std::string_view name) {
  if (name.starts_with('#')) {
    return {fmt::format("Funktionswert {}", name.substr(1)),
            {"Funktionswert"},
            platform::toUpper(platform::characters(name, 3))};
  }
  const std::string initial = platform::toUpper(platform::characters(name, 0, 1));
  const platform::Lines list = base::textlisteladen(initial >= "A" && initial <= "M" ? "aktivb1" : "aktivb2");
  const auto entry = std::ranges::find(list, "*" + std::string(name));
  const int inputs = list.end() - entry > 1 ? platform::parseInt(entry[1]).value_or(0) : 0;
  if (inputs < 1 || inputs > kMostInputs || list.end() - entry < inputs + 3) {
    throw platform::Error(fmt::format("Die Formel „{}“ ist nicht vorhanden.", name));
  }
  return {std::string(name), {entry + 2, entry + 2 + inputs}, entry[2 + inputs]};
}

std::optional<double> evaluateFormula(std::string_view term, const std::array<double, 4>& inputs) {
  terms::TTermspeicher& state = terms::termspeicher;
  const double x = inputs[0];
  state.P = inputs[1];
  state.Q = inputs[2];
  state.R = inputs[3];

  if (term == "A1") return latticePoints(x);
  if (term == "A2") return triangulations(x);
  if (term == "A3") return julianDay(x, state.P, state.Q);
  const double value = terms::termwert(term, x);
  return state.termstatus == terms::kValid ? std::optional(value) : std::nullopt;
}

}  // namespace shell
