#include "search/meeting_height.h"

#include <algorithm>
#include <cmath>

#include "search/proven_turn.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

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

std::optional<std::string> tinyHeight(const std::pair<double, double>& height, int decimals) {
  const terms::Enclosure e{.lower = height.first, .upper = height.second, .defined = terms::Defined::Everywhere};
  if (!e.excludesZero() || std::max(std::abs(e.lower), std::abs(e.upper)) >= 0.5 * std::pow(10.0, -decimals))
    return std::nullopt;
  return provenNumber(e, decimals, 4);
}

}  // namespace search
