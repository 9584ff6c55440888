#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/number_text.h"
#include "search/limits.h"

namespace search {
namespace {

constexpr int kDecades = 3;
constexpr int kSpreadPlaces = 8;
constexpr int kRunLength = 64;
/// Places off the powers of ten and off the integers, where periodic terms such as SIN(PI*X) sit at a special value.
constexpr double kOffset = 1.0731;
/// Growth beyond every bound may slow down a little from decade to decade, but no more: over three decades the sums
/// of 1/k^1.05, which converge, gain nearly nine tenths of what they gained before, those of 1/k, which do not, as
/// much.
constexpr double kLeastGrowthShare = 0.95;
/// A run whose values fall below this share of its first one returns towards 0 between its peaks.
constexpr double kFallBackShare = 0.01;

/// The values of one decade: its run first, then its spread places; nothing where one is not defined.
std::optional<std::vector<double>> decadeValues(const SampledFunction& f, double sign, int decade,
                                                const LimitSearch& search) {
  const auto place = [&](double x) { return sign * (search.whole ? std::round(x) : x); };
  std::vector<double> values;
  const double start = kOffset * std::pow(10.0, decade);
  const double step = search.whole ? 1 : 0.25;
  for (int i = 0; i < kRunLength; ++i) values.push_back(start + i * step);
  for (int i = 1; i < kSpreadPlaces; ++i)
    values.push_back(start * std::pow(10.0, static_cast<double>(i) / kSpreadPlaces));
  for (double& x : values) {
    const std::optional<double> y = f(place(x));
    if (!y || std::isnan(*y)) return std::nullopt;
    x = *y;
  }
  return values;
}

double spreadOf(const std::vector<double>& values) {
  const auto [low, high] = std::ranges::minmax(values);
  return high - low;
}

std::optional<double> settledValue(const std::vector<std::vector<double>>& decades, double tolerance) {
  const double last = decades.back().back();
  const double allowed = tolerance * std::max(1.0, std::abs(last));
  for (std::size_t d = decades.size() - 2; d < decades.size(); ++d) {
    for (const double v : decades[d]) {
      if (!(std::abs(v - last) <= allowed)) return std::nullopt;
    }
  }
  const double spread = spreadOf(decades.back()), before = spreadOf(decades[decades.size() - 2]);
  if (spread > before + 1e-12 * std::max(1.0, std::abs(last))) return std::nullopt;
  return last;
}

/// Whether the values, all positive, grow beyond every bound.
bool growsBeyondEveryBound(const std::vector<std::vector<double>>& decades) {
  std::vector<double> least;
  for (const std::vector<double>& values : decades) {
    if (!std::ranges::all_of(values, [](double v) { return v > 0; })) return false;
    const auto run = values.begin() + kRunLength;
    if (*std::min_element(values.begin(), run) < kFallBackShare * values.front()) return false;
    least.push_back(std::ranges::min(values));
  }
  if (std::isinf(least.back())) return std::ranges::is_sorted(least);
  for (std::size_t d = 2; d < least.size(); ++d) {
    const double growth = least[d] - least[d - 1], before = least[d - 1] - least[d - 2];
    if (!(before > 0 && growth >= kLeastGrowthShare * before)) return false;
  }
  return true;
}

}  // namespace

Limit limitAtInfinity(const SampledFunction& f, double sign, const LimitSearch& search) {
  std::vector<std::vector<double>> decades;
  for (int decade = search.lastDecade - kDecades; decade < search.lastDecade; ++decade) {
    std::optional<std::vector<double>> values = decadeValues(f, sign, decade, search);
    if (!values) return {};
    decades.push_back(std::move(*values));
  }
  if (const std::optional<double> value = settledValue(decades, search.tolerance)) {
    return {Limit::Kind::Value, *value};
  }
  if (growsBeyondEveryBound(decades)) return {Limit::Kind::PlusInfinity};
  for (std::vector<double>& values : decades) {
    for (double& v : values) v = -v;
  }
  if (growsBeyondEveryBound(decades)) return {Limit::Kind::MinusInfinity};
  return {};
}

}  // namespace search
