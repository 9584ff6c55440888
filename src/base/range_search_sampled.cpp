#include <algorithm>
#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "base/range_search.h"
#include "terms/term.h"

namespace base {
namespace {

/// Each refinement samples a step this many times as finely.
constexpr int kSubsteps = 4;
/// Refinement ends at this share of the first step: roots closer than that count as one.
constexpr double kFinestShare = 1e-6;
/// A turn of the samples towards 0 is looked at more closely where the parabola through them comes at least this
/// share of the way from the middle sample to 0, or where the middle sample is below `kSmallSample` of the larger
/// neighbour, as beside a double root that lies nearer to the middle sample than to the others. On the first grid every
/// turn is, since a factor beside a double root may tilt the parabola.
constexpr double kTurnReach = 0.5;
constexpr double kSmallSample = 0.25;
/// A turn touches 0 where its least value is below this share of the values that first showed it.
constexpr double kTouching = 1e-9;
/// Values below this share of those that first showed a place are rounding noise, in which no further sign change
/// means anything: the place is decided as one.
constexpr double kNoise = 1e-13;
/// A sign change at the finest step whose values stay below this share of those that showed it is rounding noise
/// around a root; roots closer than `kMergeShare`·max(1, |x|) are one.
constexpr double kNoiseRoot = 1e-6;
constexpr double kMergeShare = 5e-5;
/// Values that pass this are huge wherever they come from: the term language cuts them off a little beyond, so
/// that the values beside a pole may not grow much further than the samples that showed it.
constexpr double kHuge = 1e9;
/// Enough halvings to reach the spacing of doubles from any interval.
constexpr int kBisections = 1100;
/// A bisection compares its last values with those after so many halvings: shrunk below `kShrunk` of them is a
/// root, grown beyond `kGrown` a pole.
constexpr int kEarlyHalvings = 8;
constexpr double kShrunk = 1e-2;
constexpr double kGrown = 1e2;
constexpr int kGoldenSteps = 200;
/// The evaluations that the refinement may spend beyond the first scan: a base and a share for every step.
constexpr std::size_t kBudgetBase = 20000;
constexpr std::size_t kBudgetPerStep = 4;
constexpr int kKeepGoingEvery = 256;
/// So many samples without a value between two with values are one place on the first grid, as 1/X at 0.
constexpr std::size_t kShortGap = 3;
/// So many zeros in a row on the first grid are a stretch on which f vanishes.
constexpr std::size_t kZeroStretch = 3;

int signOf(double v) { return (v > 0) - (v < 0); }

struct Sample {
  double x = 0;
  std::optional<double> y;
};

bool isZero(const Sample& s) { return s.y && *s.y == 0; }
bool oppositeSigns(const Sample& p, const Sample& q) { return p.y && q.y && signOf(*p.y) * signOf(*q.y) < 0; }
double magnitude(const Sample& s) { return s.y ? std::abs(*s.y) : 0; }

/// Three defined samples of one sign whose middle one lies nearer to 0 than both others, in a way that may hide a
/// zero between them; `anyTurn` takes every such turn.
bool turnsTowardsZero(const Sample& a, const Sample& b, const Sample& c, bool anyTurn) {
  if (!a.y || !b.y || !c.y || *b.y == 0 || signOf(*a.y) != signOf(*b.y) || signOf(*b.y) != signOf(*c.y)) return false;
  const double ya = *a.y, yb = *b.y, yc = *c.y;
  if (!(std::abs(yb) < std::abs(ya) && std::abs(yb) <= std::abs(yc))) return false;
  if (anyTurn || std::abs(yb) <= kSmallSample * std::max(std::abs(ya), std::abs(yc))) return true;
  const double curvature = ya - 2 * yb + yc;
  const double vertex = yb - (yc - ya) * (yc - ya) / (8 * curvature);
  return vertex / yb <= kTurnReach;
}

/// A stretch of a grid, from sample `first` to sample `last`, that is looked at more closely.
struct Region {
  std::size_t first = 0, last = 0;
};

/// The places of one grid that may hide something, joined where they overlap.
std::vector<Region> suspiciousRegions(const std::vector<Sample>& s, bool firstGrid) {
  std::vector<Region> regions;
  const auto add = [&](std::size_t first, std::size_t last) {
    if (!regions.empty() && first <= regions.back().last) {
      regions.back().last = std::max(regions.back().last, last);
    } else {
      regions.push_back({first, last});
    }
  };
  const std::size_t n = s.size() - 1;
  for (std::size_t j = 0; j <= n; ++j) {
    if (isZero(s[j]) && !(j > 0 && isZero(s[j - 1]))) {
      // Where f vanishes on a whole stretch of the first grid, no single zero is meant. A few zeros in a row, or
      // any on a finer grid, are a multiple root that rounding has flattened.
      std::size_t end = j;
      while (end < n && isZero(s[end + 1])) ++end;
      if (!firstGrid || end - j + 1 < kZeroStretch) add(j > 0 ? j - 1 : j, end < n ? end + 1 : end);
    }
    // A second touching root may lie a step further on, where the samples show no turn of their own.
    // On the first grid, whose steps may be coarse beside the roots, two steps further still.
    const std::size_t reach = firstGrid ? 3 : 2;
    if (j > 0 && j < n && turnsTowardsZero(s[j - 1], s[j], s[j + 1], firstGrid)) {
      add(j > reach ? j - reach : 0, std::min(j + reach, n));
    }
    // Beside a sign change two more roots may hide in the next step without changing the sign of its ends.
    if (j < n && oppositeSigns(s[j], s[j + 1])) add(j > reach - 1 ? j - reach + 1 : 0, std::min(j + reach, n));
    if (j < n && s[j].y && !s[j + 1].y) {
      // A stretch without values between two with values is looked at as one: the values at both of its ends tell
      // a pole from a gap. On the first grid only a short one, else it is an end of the domain on each side.
      std::size_t k = j + 1;
      while (k <= n && !s[k].y) ++k;
      const bool hole = k <= n && (!firstGrid || k - j <= kShortGap + 1);
      add(j, hole ? k : j + 1);
    }
    if (j < n && !s[j].y && s[j + 1].y) add(j, j + 1);
  }
  return regions;
}

class Search {
 public:
  Search(const RealFunction& f, std::size_t budget, double finest) : f_(f), budget_(budget), finest_(finest) {}

  /// Looks at every suspicious region of a grid: more closely while it is coarse, else decides it.
  /// `scale` is the size of the values that first showed the regions; on the first grid, each region's own.
  void examine(const std::vector<Sample>& s, std::optional<double> scale = {}) {
    for (const Region& r : suspiciousRegions(s, !scale)) {
      const auto first = s.begin() + static_cast<std::ptrdiff_t>(r.first);
      const auto last = s.begin() + static_cast<std::ptrdiff_t>(r.last) + 1;
      // The least value of the region that is not 0: beside a pole the others say nothing of the values around.
      double own = 0;
      for (auto p = first; p != last; ++p) {
        if (magnitude(*p) > 0 && (own == 0 || magnitude(*p) < own)) own = magnitude(*p);
      }
      refineOrDecide(std::vector<Sample>(first, last), scale.value_or(own));
    }
  }

  std::vector<RangeFinding> findings() {
    std::sort(found_.begin(), found_.end(), [](const RangeFinding& a, const RangeFinding& b) { return a.x < b.x; });
    // Overlapping regions may decide the same place twice.
    std::vector<RangeFinding> unique;
    for (const RangeFinding& f : found_) {
      if (unique.empty()) {
        unique.push_back(f);
        continue;
      }
      RangeFinding& last = unique.back();
      const bool roots = f.kind == Place::Root && last.kind == Place::Root;
      const double apart = f.x - last.x;
      if (roots && apart <= kMergeShare * std::max(1.0, std::abs(f.x)) && apart > 2 * finest_) {
        // Rounding noise split one multiple root.
        last.signChange = last.signChange != f.signChange;
        last.x = last.x + apart / 2;
        last.multiplicity = multiplicity(last.x, last.signChange, 16 * kMergeShare * std::max(1.0, std::abs(f.x)));
      } else if (apart <= 2 * finest_) {
        if (f.kind == Place::Root && last.kind != Place::Root) last = f;
      } else {
        unique.push_back(f);
      }
    }
    return unique;
  }

  bool decidedAll() const { return !exhausted_; }

 private:
  std::optional<double> at(double x) {
    if (budget_ > 0) --budget_;
    return f_(x);
  }

  /// `scale` is the size of the values that first showed the region.
  void refineOrDecide(const std::vector<Sample>& s, double scale) {
    const double step = s[1].x - s[0].x;
    double largest = 0;
    for (const Sample& p : s) largest = std::max(largest, magnitude(p));
    const bool inNoise = scale > 0 && largest < kNoise * scale && largest > 0;
    if (inNoise) return decideAsOne(s, scale);
    // A stretch without values that spans several samples is narrowed from its ends at once; a finer grid over it
    // would only sample it more often.
    std::size_t run = 0, longestRun = 0;
    for (const Sample& p : s) {
      run = p.y ? 0 : run + 1;
      longestRun = std::max(longestRun, run);
    }
    if (step <= finest_ || budget_ == 0 || longestRun > kShortGap) {
      if (budget_ == 0 && step > finest_) exhausted_ = true;
      return decide(s, scale);
    }
    std::vector<Sample> finer;
    finer.reserve((s.size() - 1) * kSubsteps + 1);
    for (std::size_t j = 0; j + 1 < s.size(); ++j) {
      finer.push_back(s[j]);
      for (int k = 1; k < kSubsteps; ++k) {
        const double x = s[j].x + (s[j + 1].x - s[j].x) * k / kSubsteps;
        finer.push_back({x, at(x)});
      }
    }
    finer.push_back(s.back());
    examine(finer, scale);
  }

  /// At the finest step: each sign change, zero, turn and edge of the region on its own.
  void decide(const std::vector<Sample>& s, double scale) {
    const std::size_t n = s.size() - 1;
    for (std::size_t j = 0; j <= n; ++j) {
      if (isZero(s[j]) && !(j > 0 && isZero(s[j - 1]))) {
        std::size_t end = j;
        while (end < n && isZero(s[end + 1])) ++end;
        const double x = s[j].x + (s[end].x - s[j].x) / 2;
        const bool change = j > 0 && end < n && oppositeSigns(s[j - 1], s[end + 1]);
        add({.x = x,
             .signChange = change,
             .rising = change && *s[j - 1].y < 0,
             .multiplicity = multiplicity(x, change, std::max(16 * finest_, 4 * (s[end].x - s[j].x)))});
      }
      // Out of budget, only the sign changes are still narrowed, which is cheap; the search says it is incomplete.
      if (j > 0 && j < n && budget_ > 0 && turnsTowardsZero(s[j - 1], s[j], s[j + 1], true)) {
        touch(s[j - 1], s[j], s[j + 1], scale);
      }
      if (j == n) continue;
      if (oppositeSigns(s[j], s[j + 1])) add(signChange(s[j], s[j + 1], scale));
      if (s[j].y && !s[j + 1].y) {
        std::size_t k = j + 1;
        while (k <= n && !s[k].y) ++k;
        if (k <= n) {
          hole(s[j], s[j + 1], s[k], scale);
        } else {
          add(edge(s[j], s[j + 1]));
        }
      } else if (!s[j].y && s[j + 1].y &&
                 std::none_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(j),
                              [](const Sample& p) { return p.y.has_value(); })) {
        add(edge(s[j + 1], s[j]));
      }
    }
  }

  /// Values so small that they may be rounding noise, around a multiple root: one place, found between the ends of
  /// the region as a sign change or a touching turn.
  void decideAsOne(const std::vector<Sample>& s, double scale) {
    if (oppositeSigns(s.front(), s.back())) return add(signChange(s.front(), s.back(), scale));
    const Sample* least = &s.front();
    for (const Sample& p : s) {
      if (p.y && (!least->y || std::abs(*p.y) < std::abs(*least->y))) least = &p;
    }
    if (isZero(*least) || !s.front().y || !s.back().y) {
      const bool change = oppositeSigns(s.front(), s.back());
      return add({.x = least->x, .signChange = change, .multiplicity = multiplicity(least->x, change, 16 * finest_)});
    }
    touch(s.front(), *least, s.back(), scale);
  }

  /// Halves a sign change to the spacing of doubles and judges by how the values have changed meanwhile.
  RangeFinding signChange(Sample lo, Sample hi, double scale) {
    RangeFinding found{.rising = *lo.y < 0};
    const int signLo = signOf(*lo.y);
    double early = std::min(std::abs(*lo.y), std::abs(*hi.y));
    for (int halving = 0; halving < kBisections; ++halving) {
      if (halving == kEarlyHalvings) early = std::min(std::abs(*lo.y), std::abs(*hi.y));
      const double mid = lo.x + (hi.x - lo.x) / 2;
      if (mid <= lo.x || mid >= hi.x) break;
      const Sample m{mid, at(mid)};
      if (!m.y) {
        // Undefined right at the crossing, as 1/X at 0, or where the values pass the largest the terms allow.
        const std::vector<RangeFinding> places = hole(lo, m, hi, scale, false);
        if (places.size() == 1 && places.front().kind == Place::Pole) return places.front();
        found.x = mid;
        found.kind = Place::Jump;
        return found;
      }
      if (*m.y == 0) {
        found.x = mid;
        found.multiplicity = multiplicity(mid, true, 16 * finest_);
        return found;
      }
      (signOf(*m.y) == signLo ? lo : hi) = m;
    }
    const double least = std::min(std::abs(*lo.y), std::abs(*hi.y));
    found.x = std::abs(*lo.y) <= std::abs(*hi.y) ? lo.x : hi.x;
    // Values that neither shrink nor grow but are far below those that showed the crossing are rounding noise
    // around a root.
    const double largest = std::max(std::abs(*lo.y), std::abs(*hi.y));
    if (least <= kShrunk * early || largest <= kNoiseRoot * scale) {
      found.multiplicity = multiplicity(found.x, true, 16 * finest_);
    } else {
      found.kind = least >= kGrown * early ? Place::Pole : Place::Jump;
    }
    return found;
  }

  /// A turn towards 0 at the finest step: the least value between the outer samples, by golden section, and whether
  /// it vanishes beside the values that first showed the turn.
  void touch(const Sample& a, const Sample& b, const Sample& c, double scale) {
    const double sign = signOf(*b.y);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double lo = a.x, hi = c.x;
    double bestX = b.x, best = std::abs(*b.y);
    const auto value = [&](double x) -> std::optional<double> {
      const std::optional<double> y = at(x);
      if (y && std::abs(*y) < best) {
        best = std::abs(*y);
        bestX = x;
      }
      return y;
    };
    for (int step = 0; step < kGoldenSteps && best > 0; ++step) {
      const double u = hi - ratio * (hi - lo), v = lo + ratio * (hi - lo);
      if (!(lo < u && u < v && v < hi)) break;
      const std::optional<double> fu = value(u), fv = value(v);
      if (!fu || !fv) return;
      if (signOf(*fu) != sign || signOf(*fv) != sign) break;  // two roots closer than the finest step
      if (sign * *fu < sign * *fv) {
        hi = v;
      } else {
        lo = u;
      }
    }
    if (best <= kTouching * scale)
      add({.x = bestX, .signChange = false, .multiplicity = multiplicity(bestX, false, 16 * finest_)});
  }

  /// A stretch where f is undefined between two samples where it is defined: a pole where the values at both of its
  /// ends have grown beyond `scale`, nothing where it is narrower than the finest step (as SIN(X)/X at 0), else its
  /// two edges. `add` enters what it finds.
  std::vector<RangeFinding> hole(Sample before, Sample inside, Sample after, double scale, bool enter = true) {
    const RangeFinding left = edge(before, inside), right = edge(after, inside);
    const std::optional<double> atLeft = at(left.x), atRight = at(right.x);
    std::vector<RangeFinding> places;
    const double grown = std::min(kGrown * scale, kHuge);
    if (atLeft && atRight && std::min(std::abs(*atLeft), std::abs(*atRight)) >= grown) {
      // The term language may cut off large values of one sign only, so the middle of the stretch may lie beside
      // the pole: where 1/f (or 1/√|f| for a pole of even order) meets 0 between its ends, it lies.
      const bool change = signOf(*atLeft) * signOf(*atRight) < 0;
      const double gl = change ? 1 / *atLeft : 1 / std::sqrt(std::abs(*atLeft));
      const double gr = change ? 1 / *atRight : -1 / std::sqrt(std::abs(*atRight));
      places.push_back({.x = left.x + (right.x - left.x) * gl / (gl - gr),
                        .kind = Place::Pole,
                        .signChange = change,
                        .rising = change && *atLeft < 0});
    } else if (right.x - left.x > finest_) {
      places = {left, right};
    }
    if (enter) {
      for (const RangeFinding& f : places) add(f);
    }
    return places;
  }

  /// The end of the domain between a defined and an undefined sample: a root where the values shrink towards it, a
  /// pole where they grow.
  RangeFinding edge(Sample defined, Sample undefined) {
    double early = magnitude(defined);
    for (int halving = 0; halving < kBisections; ++halving) {
      if (halving == kEarlyHalvings) early = magnitude(defined);
      const double mid = defined.x + (undefined.x - defined.x) / 2;
      if (mid == defined.x || mid == undefined.x) break;
      const Sample m{mid, at(mid)};
      (m.y ? defined : undefined) = m;
    }
    RangeFinding found{.x = defined.x, .kind = Place::Edge, .signChange = false};
    const double last = magnitude(defined);
    if (last <= kShrunk * early) found.kind = Place::Root;
    if (last >= kGrown * early) found.kind = Place::Pole;
    return found;
  }

  /// How fast the values fall towards a root at r: |f(r + d)| ≈ c·|d|^k, read from the values at d and d/2.
  int multiplicity(double r, bool signChange, double d) {
    double sum = 0;
    int sides = 0;
    for (const double side : {-1.0, 1.0}) {
      const std::optional<double> far = at(r + side * d), nearer = at(r + side * d / 2);
      if (!far || !nearer || *far == 0 || *nearer == 0) continue;
      sum += std::log2(std::abs(*far) / std::abs(*nearer));
      ++sides;
    }
    const int least = signChange ? 1 : 2;
    if (sides == 0) return least;
    const double k = sum / sides;
    int m = static_cast<int>(std::lround(std::clamp(k, 1.0, 64.0)));
    if ((m % 2 == 1) != signChange) m += k >= m ? 1 : -1;
    return std::max(m, least);
  }

  void add(const RangeFinding& f) { found_.push_back(f); }

  const RealFunction& f_;
  std::size_t budget_;
  const double finest_;
  bool exhausted_ = false;
  std::vector<RangeFinding> found_;
};

}  // namespace

RealFunction functionOfTerm(const terms::Term& term) {
  return [&term](double x) -> std::optional<double> {
    const terms::TermValue v = term.evaluate(x);
    if (!v.usable() || !std::isfinite(v.value)) return std::nullopt;
    return v.value;
  };
}

RangeSearch searchRange(const RealFunction& f, double a, double b, const RangeSearchOptions& options) {
  RangeSearch result;
  const int steps = std::max(1, options.steps);
  // A range wider than the doubles reach, as from -1e308 to 1e308, has no steps to sample.
  if (!(a < b) || !std::isfinite(b - a)) return result;
  const double h = (b - a) / steps;
  // The finest step also stays above the spacing of doubles at the ends of the range.
  const double finest = std::max(
      kFinestShare * h, 64 * std::numeric_limits<double>::epsilon() * std::max({std::abs(a), std::abs(b), 1e-300}));
  std::vector<Sample> samples;
  samples.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    if (i % kKeepGoingEvery == kKeepGoingEvery - 1 && options.keepGoing &&
        !options.keepGoing(static_cast<double>(i) / steps)) {
      result.complete = false;
      break;
    }
    const double x = i == steps ? b : a + (b - a) * i / steps;
    samples.push_back({x, f(x)});
    result.anyDefined = result.anyDefined || samples.back().y.has_value();
  }
  if (samples.size() < 2) return result;
  Search search(f, kBudgetBase + kBudgetPerStep * static_cast<std::size_t>(steps), finest);
  search.examine(samples);
  result.found = search.findings();
  result.complete = result.complete && search.decidedAll();
  return result;
}

Gap gapBetween(const RealFunction& f, double x0, double x1) {
  std::optional<double> y0 = f(x0), y1 = f(x1);
  if (!y0 || !y1) return Gap::Jump;
  const double first = std::abs(*y1 - *y0);
  double early = first;
  // Follow the half that holds the larger part of the difference: it closes up at a steep place and not at a step.
  for (int halving = 0; halving < kBisections; ++halving) {
    if (halving == kEarlyHalvings) early = std::abs(*y1 - *y0);
    const double mid = x0 + (x1 - x0) / 2;
    if (mid <= x0 || mid >= x1) break;
    std::optional<double> ym = f(mid);
    if (!ym) {
      // Right on a pole or a gap: the values beside it tell.
      const double beside = (x1 - x0) * 1e-3;
      const std::optional<double> left = f(mid - beside), right = f(mid + beside);
      const bool grown = left && right && std::min(std::abs(*left), std::abs(*right)) >= kGrown * first;
      return grown ? Gap::Pole : Gap::Jump;
    }
    if (std::abs(*ym - *y0) >= std::abs(*y1 - *ym)) {
      x1 = mid;
      y1 = ym;
    } else {
      x0 = mid;
      y0 = ym;
    }
    if (*y1 == *y0) return Gap::Steep;
  }
  const double last = std::abs(*y1 - *y0);
  if (last <= kShrunk * early) return Gap::Steep;
  if (last >= kGrown * early || std::max(std::abs(*y0), std::abs(*y1)) >= kGrown * first) return Gap::Pole;
  return Gap::Jump;
}

}  // namespace base
