#include <array>
#include <functional>

#include "search/clusters.h"
#include "search/enclosed_search.h"

// The assembly of the result: the stages run in turn over what the splitting left, and their findings become one
// ascending list with the stretches that could not be decided.
namespace search::detail {

/// The stretches joined where they overlap or lie closer than `apart` with none of the ascending `places` found
/// between them.
std::vector<Stretch> merged(std::vector<Stretch> stretches, double apart, const std::vector<double>& places) {
  std::sort(stretches.begin(), stretches.end(), [](const Stretch& p, const Stretch& q) { return p.from < q.from; });
  std::vector<Stretch> result;
  const auto placeBetween = [&](double from, double to) {
    const auto next = std::upper_bound(places.begin(), places.end(), from);
    return next != places.end() && *next < to;
  };
  for (const Stretch& s : stretches) {
    if (!result.empty() && s.from - result.back().to <= apart && !placeBetween(result.back().to, s.from)) {
      result.back().to = std::max(result.back().to, s.to);
    } else {
      result.push_back(s);
    }
  }
  return result;
}

namespace {

/// The stretches without values between the borders found: an edge's place is the last double where f has a value,
/// the other end of its bracket the first where it has none. Where the first border has the values on its right,
/// the range begins without them; where the last has them on its left, it ends without them. Any other place found
/// has values about it, as a pole after a border: DIGAMMA(X)*X has none from -3,00001 up to its pole at -3.
std::vector<Stretch> stretchesWithoutValues(std::vector<RangeFinding> found, const std::vector<double>& alone, double a,
                                            double b) {
  // A place with a value alone ends the stretch before it and begins the one after it.
  for (const double x : alone) {
    found.push_back({.x = x, .kind = Place::Edge, .bracket = std::pair{std::nextafter(x, -kInfinity), x}});
    found.push_back({.x = x, .kind = Place::Edge, .bracket = std::pair{x, std::nextafter(x, kInfinity)}});
  }
  // At one place, the border that ends a stretch before the one that begins the next.
  const auto begins = [](const RangeFinding& f) { return f.bracket && f.x == f.bracket->first; };
  std::ranges::stable_sort(found, [&](const RangeFinding& p, const RangeFinding& q) {
    return p.x != q.x ? p.x < q.x : !begins(p) && begins(q);
  });
  std::vector<Stretch> without;
  std::optional<double> from;
  bool first = true;
  for (const RangeFinding& f : found) {
    if (f.kind == Place::Edge && !f.bracket) continue;  // a place with a value alone, among `alone`
    const bool edge = f.kind == Place::Edge && f.bracket->first < f.bracket->second;
    if (!edge) {
      from.reset();
    } else if (f.x == f.bracket->first) {
      from = f.bracket->second;
    } else if (from || first) {
      without.push_back({from.value_or(a), f.bracket->first});
      from.reset();
    }
    first = false;
  }
  if (from) without.push_back({*from, b});
  return without;
}

/// Whether a root lies at its double, where f is exactly 0.
bool exactAtItsDouble(const RangeFinding& p, const std::function<bool(double)>& zeroAt) {
  return p.kind == Place::Root && !p.bracket && zeroAt(p.x);
}

/// Where a root is proven to lie: its double where f is exactly 0 there, or its bracket, that of a root where f
/// touches 0 only where `touching` allows it; the roots counted between two doubles lie in the bracket that holds them.
using Span = std::optional<std::pair<double, double>>;
Span spanOf(const RangeFinding& p, bool touching, const std::function<bool(double)>& zeroAt) {
  if (p.kind != Place::Root) return std::nullopt;
  if (p.bracket && (p.signChange || touching || p.roots > 1 || !p.orders.empty())) return p.bracket;
  if (exactAtItsDouble(p, zeroAt)) return std::pair{p.x, p.x};
  return std::nullopt;
}

/// Whether two roots, in this order, are proven apart: each by a change of sign between two doubles, the one bracket
/// ending where the other begins, or the one at a double where f is 0 and the other in a bracket beyond it. So are
/// 1 - e^-140 and 1 + e^-140 of (X-1)^2-EXP(0-280), on either side of the double 1, which both lie nearest to, and
/// 1 and 1 + e^-35 of (X-1)*(X-1-EXP(0-35)) or (X-1)^2*(X-1-EXP(0-35))^2, three doubles apart.
/// `signAt` tells the sign of f at a double, 0 where it is 0 or unknown; `zeroAt` whether f is exactly 0 there.
bool apart(const RangeFinding& p, const RangeFinding& q, const std::function<int(double)>& signAt,
           const std::function<bool(double)>& zeroAt) {
  const bool exact = exactAtItsDouble(p, zeroAt) || exactAtItsDouble(q, zeroAt);
  const Span first = spanOf(p, exact, zeroAt), second = spanOf(q, exact, zeroAt);
  if (!first || !second) return false;
  const double end = first->second, begin = second->first;
  // Roots counted over the reals between two doubles lie strictly between them, beside a root at either.
  const auto between = [](const RangeFinding& f) {
    return f.bracket && f.bracket->first < f.bracket->second && f.countedBetween;
  };
  return end < begin || (end == begin && (signAt(end) != 0 || between(p) || between(q)));
}

/// Whether the roots counted together in q hold the place p, and more: q stands for both, as the root 6,01 of
/// ((X-6.01)*(X-6.010000000000001))+X^2/7-(X^2/7) and the one beside it that the count finds between the doubles.
bool holdsMore(const RangeFinding& q, const RangeFinding& p) {
  return q.kind == Place::Root && p.kind == Place::Root && q.roots > p.roots && q.bracket && q.bracket->first <= p.x &&
         p.x <= q.bracket->second;
}

/// The roots of `q` joined to those of `p` at the same double: the bracket holds both, and the signs on its two sides
/// tell whether it changes its sign.
void joinApart(RangeFinding& p, const RangeFinding& q) {
  p.bracket = std::pair{p.bracket ? p.bracket->first : p.x, q.bracket ? q.bracket->second : q.x};
  // Each root's order where both tell them.
  const auto orders = [](const RangeFinding& f) {
    return f.orders.empty() && f.roots == 1 ? std::vector<int>{f.multiplicity} : f.orders;
  };
  std::vector<int> both = orders(p), second = orders(q);
  both.insert(both.end(), second.begin(), second.end());
  p.orders = static_cast<int>(both.size()) == p.roots + q.roots ? both : std::vector<int>{};
  p.countedBetween = p.countedBetween && q.countedBetween;
  p.roots += q.roots;
  p.multiplicity += q.multiplicity;
  p.signChange = p.multiplicity % 2 == 1;
}

}  // namespace

RangeSearch EnclosedSearch::run() {
  RangeSearch result;
  if (!(a_ < b_) || !std::isfinite(widthOf(a_, b_))) return result;
  if (!in_.supported()) return unsupportedTerm(text_);
  anyDefined_ = hasValuesAtSamples(text_, a_, b_);
  if (!withinBudget([&] { vanishing_ = zeroStretches_.vanishesOnTheRange(); })) return assembled();
  subdivide({a_, b_});
  return assembled();
}

/// The clusters that the splitting left, judged on the enclosures, with the other stages for what lies inside them.
void EnclosedSearch::judgeClusters() {
  Clusters::Stages stages{
      .split = [this](const Interval& run) { splitWithoutClusters(run); },
      .polesIn = [this](const Interval& run, std::vector<Interval>& poles,
                        double referenceLog2) { return poles_.polesIn(run, poles, referenceLog2); },
      .addHole = [this](double hole) { borders_.addHole(hole); },
  };
  Clusters(in_, steps_, std::move(stages), clustered_, vanishing_, {undecided_, found_}).judge();
}

/// A term with a function that has no enclosure: every place is undecided; whether it has values at all, its reading
/// at a few places tells.
RangeSearch EnclosedSearch::unsupportedTerm(std::string_view text) {
  RangeSearch result;
  result.anyDefined = hasValuesAtSamples(text, a_, b_);
  result.unsupported = true;
  result.complete = false;
  result.undecided = {{a_, b_}};
  return result;
}

/// The clusters, borders, steps beyond the ends and exact zeros, judged once every piece is decided.
void EnclosedSearch::settleLastPlaces() {
  judgeClusters();
  borders_.judgeBorders();
  if (!vanishing_) {
    withinBudget([&] {
      steps_.zeroAtAStepBeyond(a_, -kInfinity, roots_.exactZeros());
      steps_.zeroAtAStepBeyond(b_, kInfinity, roots_.exactZeros());
      languageValueAloneAtAnEnd(a_, -kInfinity);
      languageValueAloneAtAnEnd(b_, kInfinity);
    });
  }
  roots_.addExactZeros();
  withinBudget([&] { roots_.addRootsAtTheEnds(); });
  withinBudget([&] { roots_.touchingAsTypedBetweenCrossings(); });
  // Where the budget ends it, the gaps stay where the search found them.
  withinBudget([&] { borders_.placeGapsAtTheirDoubles(); });
  borders_.dropBesideGaps();
}

/// The places found, in their order, each listed once: places a few doubles apart that stand for one are one.
std::vector<RangeFinding> EnclosedSearch::listedOnce() {
  std::vector<RangeFinding> found;
  // At one double, the place whose bracket begins before the other's comes first: the roots of f'' of
  // (X+1.84)^2*(X+1.8399999999999999)*(X+1.8399999999999996) between the two doubles below and the two above the
  // middle one are both listed at it, and are apart only in that order.
  const auto from = [](const RangeFinding& f) { return f.bracket ? f.bracket->first : f.x; };
  // A root on a double comes before the roots in the bracket that begins there.
  const auto to = [](const RangeFinding& f) { return f.bracket ? f.bracket->second : f.x; };
  std::sort(found_.begin(), found_.end(), [&](const RangeFinding& p, const RangeFinding& q) {
    return p.x != q.x ? p.x < q.x : from(p) != from(q) ? from(p) < from(q) : to(p) < to(q);
  });
  // Where the budget is spent, a sign is unknown, and roots at one double stay one.
  const auto signAt = [this](double x) {
    int sign = 0;
    withinBudget([&] { sign = in_.signAt(0, x); });
    return sign;
  };
  const auto zeroAt = [this](double x) {
    bool zero = false;
    withinBudget([&] { zero = in_.exactlyZeroAt(0, x); });
    return zero;
  };
  for (const RangeFinding& f : found_) {
    if (!found.empty() && apart(found.back(), f, signAt, zeroAt)) {
      if (f.x == found.back().x) {
        joinApart(found.back(), f);
      } else {
        found.push_back(f);
      }
      continue;
    }
    const bool same = !found.empty() && found.back().kind == f.kind && f.x - found.back().x <= 4 * spacingAt(f.x);
    if (!same) {
      found.push_back(f);
    } else if (holdsMore(f, found.back())) {
      // Listed at the double where f is 0, which is one of them.
      const double x = found.back().x;
      found.back() = f;
      found.back().x = x;
    }
  }
  return found;
}

/// The stretches of zeros, and what lies inside them; whether the search is complete.
void EnclosedSearch::settleStretches(RangeSearch& result) {
  if (!vanishing_) {
    result.zeroStretches = merged(zeros_, 0);
    if (!in_.stopped()) withinBudget([&] { zeroStretches_.widenToTheirDoubles(result.zeroStretches); });
    // Two pieces between the possible steps of one stretch widen to the same stretch.
    result.zeroStretches = merged(result.zeroStretches, 0);
    joinZerosAtSteps(result.zeroStretches);
    if (!in_.stopped()) withinBudget([&] { zeroStretches_.dropBesideStretches(result); });
  }
  // A root inside a stretch where f is 0, or at its end, is none of its own: INT(X) at 0, |x-1| - (x-1) at 1. Nor
  // does a place there hide one that no derivative tells, as the end 0 of the stretch of
  // (ABS(X+0.87)+ABS(X)-0.87)*(X-3.019), whose order there the stretch beside it leaves unknown.
  const auto inAStretch = [&](double from, double to) {
    return std::any_of(result.zeroStretches.begin(), result.zeroStretches.end(),
                       [&](const Stretch& z) { return z.from <= from && to <= z.to; });
  };
  std::erase_if(result.found, [&](const RangeFinding& f) { return f.kind == Place::Root && inAStretch(f.x, f.x); });
  std::erase_if(result.undecided, [&](const Stretch& u) { return inAStretch(u.from, u.to); });
  result.complete = !in_.stopped() && result.undecided.empty();
  // One stretch of zeros over the whole range, each piece of it proven, is a term that vanishes there.
  const bool whole = result.zeroStretches.size() == 1 && result.zeroStretches[0].from == a_ &&
                     result.zeroStretches[0].to == b_ && result.found.empty();
  if (whole) {
    result.vanishes = true;
    result.zeroStretches.clear();
  }
}

RangeSearch EnclosedSearch::assembled() {
  if (!in_.stopped()) settleLastPlaces();
  RangeSearch result;
  result.found = listedOnce();
  if (!in_.stopped()) withinBudget([&] { roots_.countRootsApart(result.found); });
  std::sort(gaps_.begin(), gaps_.end());
  gaps_.erase(std::unique(gaps_.begin(), gaps_.end()), gaps_.end());
  result.gaps = gaps_;
  for (const double g : gaps_) {
    if (const auto around = gapBrackets_.find(g); around != gapBrackets_.end()) result.gapBrackets.insert(*around);
  }
  result.range = {a_, b_};
  // From all borders found: a place with a value alone, as X^X at -3, is listed as one edge, but ends the stretches
  // without values on both sides.
  result.withoutValueStretches = stretchesWithoutValues(found_, valuesAlone_, a_, b_);
  result.anyDefined = anyDefined_ || !result.found.empty();
  result.vanishes = vanishing_;
  result.enclosures = in_.spent();
  result.unsupported = unsupported_;
  result.stopped = in_.stopped();
  if (!in_.stopped()) {
    std::vector<double> places = result.gaps;
    for (const RangeFinding& f : result.found) places.push_back(f.x);
    std::sort(places.begin(), places.end());
    std::vector<Stretch> open = undecided_;
    open.insert(open.end(), unexamined_.begin(), unexamined_.end());
    result.undecided = merged(open, kClusterShare * widthOf(a_, b_) * 2, places);
  }
  settleStretches(result);
  return result;
}

}  // namespace search::detail
