#include "topics/simulations/graph_analyser/graph_searches.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "base/range_search.h"
#include "terms/term.h"

namespace topics::simulations {
namespace {

constexpr int kSlot = 5;
constexpr int kZeroSteps = 1000;
constexpr int kExtremumSteps = 2500;
/// Without f'', the slope of f' is taken between x ± this share of the interval.
constexpr double kSlopeShare = 1e-7;

/// Neighbouring samples g(x - h), g(x), g(x + h), g(x + 2h), and whether each is a true value.
struct Samples {
  double x, h;
  double y0, y1, y2, y3;
  bool ok0, ok1, ok2, ok3;
};

using Refinement = std::function<std::optional<double>(const Samples&)>;

bool turns(const Samples& s) { return s.ok1 && s.ok2 && s.ok3 && (s.y2 - s.y1) * (s.y3 - s.y2) < 0; }
/// A refined value, and whether the samples rose towards it.
struct Found {
  double x;
  bool rising;
};

/// Samples g from the interval's first defined point on and hands every three neighbours to `refine`.
std::vector<Found> suchlauf(std::string_view sampled, int N, const Analyseintervall& interval,
                            const Refinement& refine) {
  std::vector<Found> found;
  const terms::Term g(sampled);
  const double h = (interval.hi - interval.lo) / N;
  if (!(h > 0)) return found;
  int k = 0;
  const auto at = [&](int j) { return g.evaluate(interval.lo + j * h); };
  terms::TermValue v1 = at(k);
  while (v1.status == terms::kOutOfDomain && k < N) v1 = at(++k);
  if (!v1.usable()) return found;
  terms::TermValue v0 = at(k - 1), v2 = at(k + 1);
  for (; k <= N; ++k) {
    const terms::TermValue v3 = at(k + 2);
    const Samples s{interval.lo + k * h, h,           v0.value,    v1.value,   v2.value, v3.value,
                    v0.usable(),         v1.usable(), v2.usable(), v3.usable()};
    if (const std::optional<double> r = refine(s)) {
      // A double zero shows as a turn in one round and perhaps a sign change in the next.
      if (found.empty() || std::abs(*r - found.back().x) > h / 2) found.push_back({*r, s.y2 > s.y1});
      if (found.size() == kMostResults) break;
    }
    v0 = v1;
    v1 = v2;
    v2 = v3;
  }
  return found;
}

/// The shared search over the interval, on the samples the analyser has always taken.
base::RangeSearch search(std::string_view sampled, const Analyseintervall& interval, bool* undecided,
                         int steps = kZeroSteps) {
  const terms::Term term(sampled);
  base::RangeSearch found = base::searchRange(base::functionOfTerm(term), interval.lo, interval.hi, {.steps = steps});
  if (undecided && !found.complete) *undecided = true;
  return found;
}

std::vector<double> rootsOf(std::string_view sampled, const Analyseintervall& interval, bool* undecided) {
  return search(sampled, interval, undecided).roots();
}

std::vector<double> firstOnes(std::vector<double> x) {
  if (x.size() > kMostResults) x.resize(kMostResults);
  return x;
}

/// Without f', the parabola through three samples of f that turn places the extremum.
std::vector<Extremum> sampledExtrema(std::string_view f, const Analyseintervall& interval) {
  const terms::Term term(f);
  const std::vector<Found> found =
      suchlauf(f, kExtremumSteps, interval, [&](const Samples& s) -> std::optional<double> {
        if (!turns(s)) return std::nullopt;
        const double r = s.x + s.h + s.h * (s.y1 - s.y3) / (2 * (s.y1 - 2 * s.y2 + s.y3));
        // An extremum lies no further beyond the middle sample than the samples spread; a pole lies far beyond.
        const terms::TermValue y = term.evaluate(r);
        const double spread = std::abs(s.y2 - s.y1) + std::abs(s.y3 - s.y2);
        if (!y.usable() || !(std::abs(y.value - s.y2) <= spread)) return std::nullopt;
        return r;
      });
  std::vector<Extremum> result;
  for (const Found& e : found) result.push_back({e.x, e.rising});
  return result;
}

}  // namespace

Analyseintervall analyseintervall(double von, double bis) {
  Analyseintervall interval{von - 0.0001, bis + 0.0001};
  if (!(std::abs(interval.lo) <= 100)) {
    interval.lo = -5.0001;
    interval.loErsetzt = true;
  }
  if (!(std::abs(interval.hi) <= 100)) {
    interval.hi = 5.0001;
    interval.hiErsetzt = true;
  }
  return interval;
}

std::vector<double> nullstellen(std::string_view f, const Analyseintervall& interval, bool* undecided) {
  if (f.empty()) return {};
  terms::termspeicher.terme[kSlot] = f;
  return firstOnes(rootsOf(f, interval, undecided));
}

std::vector<Extremum> extrema(std::string_view f, std::string_view derivative, const Analyseintervall& interval,
                              bool* undecided) {
  if (f.empty()) return {};
  if (derivative.empty()) return sampledExtrema(f, interval);
  terms::termspeicher.terme[kSlot] = derivative;
  const terms::Term term(f);
  std::vector<Extremum> result;
  // f' changes its sign: an extremum where f is defined; beside a pole of f, as for 1/X, f is not.
  for (const base::RangeFinding& r : search(derivative, interval, undecided, kExtremumSteps).found) {
    if (r.kind != base::Place::Root || !r.signChange || !term.evaluate(r.x).usable()) continue;
    result.push_back({r.x, !r.rising});  // f' from + to -: a maximum
    if (result.size() == kMostResults) break;
  }
  return result;
}

std::vector<double> wendepunkte(std::string_view f, std::string_view derivative, std::string_view secondDerivative,
                                const Analyseintervall& interval, bool* undecided) {
  if (f.empty() || (secondDerivative.empty() && derivative.empty())) return {};
  const terms::Term term(f);
  base::RangeSearch found;
  if (!secondDerivative.empty()) {
    terms::termspeicher.terme[kSlot] = secondDerivative;
    found = search(secondDerivative, interval, undecided, kExtremumSteps);
  } else {
    // f'' is too long to be formed: the slope of f' between two places close beside x changes its sign instead.
    terms::termspeicher.terme[kSlot] = derivative;
    const terms::Term slope(derivative);
    const double d = kSlopeShare * (interval.hi - interval.lo);
    const base::RealFunction secant = [&](double x) -> std::optional<double> {
      const terms::TermValue left = slope.evaluate(x - d), right = slope.evaluate(x + d);
      if (!left.usable() || !right.usable()) return std::nullopt;
      return (right.value - left.value) / (2 * d);
    };
    found = base::searchRange(secant, interval.lo, interval.hi, {.steps = kExtremumSteps});
    if (undecided && !found.complete) *undecided = true;
  }
  std::vector<double> result;
  // Beside a pole f'' changes its sign as well, but f is not defined there.
  for (const base::RangeFinding& r : found.found) {
    if (r.kind == base::Place::Root && r.signChange && term.evaluate(r.x).usable()) result.push_back(r.x);
  }
  return firstOnes(std::move(result));
}

std::vector<double> schnittpunkte(std::string_view f, std::string_view g, const Analyseintervall& interval,
                                  bool* undecided) {
  if (f.empty() || g.empty()) return {};
  const std::string difference = std::string(f) + "-(" + std::string(g) + ")";
  terms::termspeicher.terme[kSlot] = difference;
  return firstOnes(rootsOf(difference, interval, undecided));
}

}  // namespace topics::simulations
