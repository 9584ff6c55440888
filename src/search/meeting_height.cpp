#include "search/meeting_height.h"

#include <algorithm>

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

}  // namespace search
