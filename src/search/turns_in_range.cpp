#include "search/turns_in_range.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "search/across_a_step.h"
#include "search/slope_across.h"
#include "search/slope_turns.h"
#include "terms/term.h"

namespace search {
namespace {

/// Bits of the enclosure of a derivative at an end of the range.
constexpr long kEndPrecision = 256;

}  // namespace

bool withinTheRange(const terms::TermEnclosure::RootApart& root, double a, double b) {
  return root.to >= a && root.from <= b;
}

bool turnBeyondTheRange(const std::string& f, const RangeFinding& place, int order, double a, double b) {
  if (place.kind != Place::Root || !place.bracket) return false;
  const auto [lo, hi] = *place.bracket;
  // The bracket is two neighbouring doubles, one of them the range's end: the root lies within only on that end.
  const bool before = lo < a && hi == a, after = hi > b && lo == b;
  if (!before && !after) return false;
  // As the language reads the term, and with PI as π itself, which places the extremum of COS(10*PI*X) at 2.
  const double end = before ? a : b;
  const terms::Term term(f);
  const std::array readings{terms::TermEnclosure(term, terms::TermEnclosure::Mode::Pure),
                            terms::TermEnclosure(term, terms::TermEnclosure::Mode::Exact)};
  return std::ranges::all_of(readings, [&](const terms::TermEnclosure& g) {
    const terms::Enclosure there = g.derivativeOver(end, end, order, kEndPrecision);
    return there.defined == terms::Defined::Everywhere && there.excludesZero();
  });
}

std::optional<std::vector<TurnApart>> turnsApartWithin(const terms::TermEnclosure& series, const RangeFinding& place,
                                                       int order, int decimals, double a, double b) {
  if (!place.bracket) return std::nullopt;
  std::optional<std::vector<TurnApart>> apart = turnsApart(series, *place.bracket, place.roots, order, decimals);
  if (!apart) return std::nullopt;
  const auto oddOrder = [](const TurnApart& t) { return t.root.multiplicity % 2 == 1; };
  if (std::ranges::any_of(*apart, [&](const TurnApart& t) { return oddOrder(t) && !t.root.beyond.excludesZero(); }))
    return std::nullopt;
  std::erase_if(*apart, [&](const TurnApart& t) { return !oddOrder(t) || !withinTheRange(t.root, a, b); });
  return apart;
}

std::optional<std::pair<double, double>> kinkAbout(const std::string& f, const RangeFinding& place) {
  if (place.kind != Place::Root || place.bracket) return std::nullopt;
  const std::pair about{std::nextafter(place.x, -HUGE_VAL), std::nextafter(place.x, HUGE_VAL)};
  const terms::TermEnclosure series(terms::Term(f), terms::TermEnclosure::Mode::Pure);
  if (!series.kinkWithin(about.first, about.second, kEndPrecision)) return std::nullopt;
  return about;
}

PlacedTurn inflectionAt(const std::string& f, const RangeFinding& place) {
  if (place.kind != Place::Root) return {place.x, place.bracket};
  const auto [lo, hi] = place.bracket.value_or(std::pair{place.x, place.x});
  const std::optional<std::pair<double, double>> proven = derivativeTurnNear(f, lo, hi, 2, place.rising);
  if (!proven) return {place.x, place.bracket};
  const bool within = place.x >= proven->first && place.x <= proven->second;
  return {within ? place.x : proven->first / 2 + proven->second / 2, proven};
}

bool signsMeetAt(const std::string& f, const RangeFinding& place) {
  const auto [lo, hi] =
      place.bracket.value_or(std::pair{std::nextafter(place.x, -HUGE_VAL), std::nextafter(place.x, HUGE_VAL)});
  return acrossAStep(f, lo, hi) == AcrossAStep::Continuous;
}

std::vector<KinkTurn> extremaAtNamedKinks(const std::string& f, RangeSearch& slopes) {
  std::vector<KinkTurn> turns;
  if (slopes.stopped || slopes.undecided.empty()) return turns;
  const std::size_t named = slopes.undecided.size();
  std::erase_if(slopes.undecided, [&](const Stretch& u) {
    // The place of a double x holds the reals between its neighbours.
    const double x = u.to > u.from ? std::nextafter(u.from, HUGE_VAL) : u.from;
    if (std::nextafter(x, -HUGE_VAL) > u.from || std::nextafter(x, HUGE_VAL) < u.to) return false;
    const std::optional<bool> maximum = extremumAtAKink(f, x);
    if (!maximum) return false;
    const std::pair bracket{std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)};
    const bool listed = std::ranges::any_of(
        slopes.found, [&](const RangeFinding& r) { return r.x >= bracket.first && r.x <= bracket.second; });
    if (!listed) turns.push_back({.x = x, .maximum = *maximum, .bracket = bracket});
    return true;
  });
  if (slopes.undecided.size() != named) slopes.complete = slopes.undecided.empty();
  return turns;
}

}  // namespace search
