#include "topics/simulations/mixed_topics/mental_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/error.h"

namespace topics::simulations {

ArithmeticTask arithmeticTask(Operation operation, int low, int high, const std::function<int(int)>& below) {
  if (high < low) std::swap(low, high);
  const int range = high - low + 1;
  int a = low + below(range);
  int b = low + below(range);
  if (operation == Operation::kRandom) operation = static_cast<Operation>(below(4));
  const auto text = [](int x, const char* op, int y) { return std::to_string(x) + " " + op + " " + std::to_string(y); };
  switch (operation) {
    case Operation::kSubtraction:
      if (a < b) std::swap(a, b);
      return {text(a, "-", b), a - b};
    case Operation::kMultiplication: return {text(a, "×", b), a * b};
    case Operation::kDivision:
      if (high == 0) b = 1;  // only 0 in the range: divide by 1
      while (b == 0) b = low + below(range);
      return {text(a * b, ":", b), a};
    default: return {text(a, "+", b), a + b};
  }
}

namespace {

/// The index of the only empty cell, or -1.
template <std::size_t N>
int onlyGap(const std::array<std::optional<double>, N>& cells) {
  int gap = -1;
  for (int i = 0; i < static_cast<int>(N); ++i) {
    if (cells[i] && *cells[i] != 0) continue;
    if (gap >= 0) return -1;
    gap = i;
  }
  return gap;
}

/// The missing value, computed with the range of long double so that no product on the way overflows; one at the end
/// of the doubles or beyond is refused.
double finite(long double value) {
  if (!(std::abs(value) <= 1e300L)) throw platform::ConversionError("Das Ergebnis liegt außerhalb des Zahlbereichs.");
  return static_cast<double>(value);
}

}  // namespace

std::optional<double> directProportion(const std::array<std::optional<double>, 4>& cells) {
  const int gap = onlyGap(cells);
  if (gap < 0) return std::nullopt;
  const auto v = [&](int i) { return i == gap ? 0.0L : static_cast<long double>(*cells[i]); };
  const long double a1 = v(0), b1 = v(1), a2 = v(2), b2 = v(3);
  switch (gap) {
    case 0: return finite(b1 * a2 / b2);
    case 1: return finite(a1 * b2 / a2);
    case 2: return finite(a1 * b2 / b1);
    default: return finite(b1 * a2 / a1);
  }
}

std::optional<double> inverseProportion(const std::array<std::optional<double>, 4>& cells) {
  const int gap = onlyGap(cells);
  if (gap < 0) return std::nullopt;
  const auto v = [&](int i) { return i == gap ? 0.0L : static_cast<long double>(*cells[i]); };
  const long double a1 = v(0), b1 = v(1), a2 = v(2), b2 = v(3);
  switch (gap) {
    case 0: return finite(a2 * b2 / b1);
    case 1: return finite(a2 * b2 / a1);
    case 2: return finite(a1 * b1 / b2);
    default: return finite(a1 * b1 / a2);
  }
}

std::optional<double> compoundProportion(const std::array<std::optional<double>, 6>& cells) {
  const int gap = onlyGap(cells);
  if (gap < 0) return std::nullopt;
  const auto v = [&](int i) { return i == gap ? 0.0L : static_cast<long double>(*cells[i]); };
  const long double a1 = v(0), b1 = v(1), c1 = v(2), a2 = v(3), b2 = v(4), c2 = v(5);
  switch (gap) {
    case 0: return finite(c1 * a2 * b2 / (c2 * b1));
    case 1: return finite(c1 * a2 * b2 / (a1 * c2));
    case 2: return finite(c2 * a1 * b1 / (a2 * b2));
    case 3: return finite(c2 * a1 * b1 / (c1 * b2));
    case 4: return finite(c2 * a1 * b1 / (c1 * a2));
    default: return finite(c1 * a2 * b2 / (a1 * b1));
  }
}

}  // namespace topics::simulations
