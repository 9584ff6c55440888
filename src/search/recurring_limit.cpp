#include "search/recurring_limit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "terms/enclosure.h"
#include "terms/period.h"
#include "terms/term.h"

namespace search {
namespace {

using terms::Enclosure;
using terms::PeriodicSplit;

/// The places are 2^64 and so many others spread over one period beyond it, and for a sequence its first whole
/// places beyond 2^64 too, where a short period shows: enclosures at 256 bits keep their digits there.
constexpr std::int64_t kFarOut = 64;
constexpr int kPhases = 16;
constexpr long kFirstWholePlaces = 8;
constexpr long kPrecision = 256;

/// A place far out: 2^64 plus `beyond`, in the direction of x, whole for a sequence.
struct Place {
  double sign;
  bool whole;
  double beyond;

  Enclosure of(const terms::TermEnclosure& f) const {
    if (whole) return f.atWhole(sign, kFarOut, static_cast<long>(sign * beyond), kPrecision);
    return f.atScaled(sign, kFarOut, kPrecision, sign * beyond, sign * beyond);
  }
};

std::vector<Place> placesOverAPeriod(const terms::Period& period, double sign, bool whole) {
  std::vector<Place> places;
  for (int j = 0; j < kPhases; ++j) {
    const double beyond = period.value() * j / kPhases;
    places.push_back({sign, whole, whole ? std::floor(beyond) : beyond});
  }
  for (long offset = 1; whole && offset < std::min(kFirstWholePlaces, period.numerator); ++offset) {
    places.push_back({sign, whole, static_cast<double>(offset)});
  }
  return places;
}

/// Whether the periodic part keeps its law beyond a place: each part under FRAC or SGN has the sign there that moves
/// it away from 0 as x goes on.
bool lawHolds(const std::vector<terms::TermEnclosure>& outward, const std::vector<int>& rates, const Place& place) {
  for (std::size_t i = 0; i < outward.size(); ++i) {
    const Enclosure e = place.of(outward[i]);
    const bool away = place.sign * rates[i] > 0 ? e.lower > 0 : e.upper < 0;
    if (e.defined != terms::Defined::Everywhere || !away) return false;
  }
  return true;
}

/// The enclosures of the periodic part at its places, where it has a value and keeps its law.
std::vector<Enclosure> valuesOverAPeriod(const PeriodicSplit& split, double sign, bool whole) {
  const terms::TermEnclosure f(split.periodic, terms::TermEnclosure::Mode::Exact);
  if (!f.supported()) return {};
  std::vector<terms::TermEnclosure> outward;
  std::vector<int> rates;
  for (const PeriodicSplit::Outward& o : split.outward) {
    outward.emplace_back(o.part, terms::TermEnclosure::Mode::Exact);
    rates.push_back(o.rate);
    if (!outward.back().supported()) return {};
  }
  std::vector<Enclosure> values;
  for (const Place& place : placesOverAPeriod(split.period, sign, whole)) {
    const Enclosure e = place.of(f);
    if (e.defined == terms::Defined::Everywhere && e.bounded() && lawHolds(outward, rates, place)) values.push_back(e);
  }
  return values;
}

/// Two values of the part that are proven apart: one below the other.
bool twoApart(const std::vector<Enclosure>& values) {
  const auto lowest = std::ranges::min_element(values, {}, &Enclosure::upper);
  const auto highest = std::ranges::max_element(values, {}, &Enclosure::lower);
  return lowest != values.end() && lowest->upper < highest->lower;
}

/// Two values apart of which neither is 0, as a divisor needs them.
bool twoApartBesideZero(const std::vector<Enclosure>& values) {
  std::vector<Enclosure> nonzero;
  std::ranges::copy_if(values, std::back_inserter(nonzero), &Enclosure::excludesZero);
  return twoApart(nonzero);
}

bool takesBothSigns(const std::vector<Enclosure>& values) {
  return std::ranges::any_of(values, [](const Enclosure& e) { return e.upper < 0; }) &&
         std::ranges::any_of(values, [](const Enclosure& e) { return e.lower > 0; });
}

/// 0 at one place and not at another, or of both signs: times a factor that grows beyond every bound, the values
/// recur near 0, or go to −∞ at some places and to +∞ at others.
bool zeroAndNot(const std::vector<Enclosure>& values) {
  const bool zero = std::ranges::any_of(values, [](const Enclosure& e) { return e.lower == 0 && e.upper == 0; });
  return (zero && std::ranges::any_of(values, &Enclosure::excludesZero)) || takesBothSigns(values);
}

bool settled(const Limit& l) { return l.kind == Limit::Kind::Value || l.kind == Limit::Kind::BeyondTheNumbers; }
bool settledBesideZero(const Limit& l) { return settled(l) && l.value != 0; }
bool infinite(const Limit& l) { return l.kind == Limit::Kind::PlusInfinity || l.kind == Limit::Kind::MinusInfinity; }

/// Whether the rest, with the limit `rest`, keeps the part's values apart.
bool keepsApart(const PeriodicSplit& split, const std::vector<Enclosure>& values, const Limit& rest) {
  using Join = PeriodicSplit::Join;
  switch (split.join) {
    case Join::Itself: return true;
    case Join::Sum:
    case Join::Difference: return settled(rest);
    case Join::Product: return settledBesideZero(rest) || (infinite(rest) && zeroAndNot(values));
    case Join::Quotient:
      if (!split.restFirst) return settledBesideZero(rest);
      return (settledBesideZero(rest) && twoApartBesideZero(values)) || (infinite(rest) && takesBothSigns(values));
  }
  return false;
}

}  // namespace

bool recursApart(const terms::Term& term, double sign, bool whole,
                 const std::function<Limit(const terms::Term&)>& limitOfRest) {
  const std::optional<PeriodicSplit> split = terms::periodicSplit(term, whole);
  if (!split) return false;
  const std::vector<Enclosure> values = valuesOverAPeriod(*split, sign, whole);
  if (!twoApart(values)) return false;
  if (split->join == PeriodicSplit::Join::Itself) return true;
  return keepsApart(*split, values, limitOfRest(split->rest));
}

}  // namespace search
