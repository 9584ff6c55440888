#include "search/meeting_height.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"
#include "search/proven_turn.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

/// A bound below the decimals as a whole mantissa and its power of ten, rounded outwards: upwards where `up`.
std::string powerText(double x, bool up) {
  // The mantissa is the rounding of a quotient: moved outwards past it first.
  constexpr double kPastTheRounding = 1e-14;
  const base::PowerOfTen p = base::powerOfTen(x);
  const int m =
      static_cast<int>(up ? std::ceil(p.mantissa + kPastTheRounding) : std::floor(p.mantissa - kPastTheRounding));
  const bool next = std::abs(m) == 10;
  return fmt::format("{}E{}", next ? m / 10 : m, next ? p.power + 1 : p.power);
}

std::optional<std::pair<double, double>> heightOf(std::string_view text, double lo, double hi) {
  const terms::Term term(text);
  const terms::Enclosure e = terms::TermEnclosure(term).over(lo, hi);
  if (e.unsupported || e.defined != terms::Defined::Everywhere || !e.bounded()) return std::nullopt;
  return std::pair{e.lower, e.upper};
}

}  // namespace

std::optional<std::pair<double, double>> meetingHeight(std::string_view f, std::string_view g, double lo, double hi) {
  const auto a = heightOf(f, std::min(lo, hi), std::max(lo, hi)), b = heightOf(g, std::min(lo, hi), std::max(lo, hi));
  if (!a || !b) return a ? a : b;
  const double from = std::max(a->first, b->first), to = std::min(a->second, b->second);
  if (from > to) return std::nullopt;  // apart by their rounding alone
  return std::pair{from, to};
}

std::optional<std::pair<std::string, std::string>> tinyBounds(const std::pair<double, double>& bounds) {
  const auto [lower, upper] = bounds;
  if (!(lower > 0 || upper < 0) || !std::isfinite(lower) || !std::isfinite(upper)) return std::nullopt;
  return std::pair{powerText(lower, false), powerText(upper, true)};
}

std::optional<std::string> tinyHeight(const std::pair<double, double>& height, int decimals) {
  const terms::Enclosure e{.lower = height.first, .upper = height.second, .defined = terms::Defined::Everywhere};
  if (!e.excludesZero() || std::max(std::abs(e.lower), std::abs(e.upper)) >= 0.5 * std::pow(10.0, -decimals))
    return std::nullopt;
  return provenNumber(e, decimals, 4);
}

}  // namespace search
