#include "topics/simulations/graph_analyser/graph_searches.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "terms/solvers.h"
#include "terms/term.h"

namespace topics::simulations {
namespace {

constexpr int kSlot = 5;
constexpr double kZeroTolerance = 0.0001;

/// Neighbouring samples g(x - h), g(x), g(x + h), g(x + 2h), and whether each is a true value.
struct Samples {
  double x, h;
  double y0, y1, y2, y3;
  bool ok0, ok1, ok2, ok3;
};

using Refinement = std::function<std::optional<double>(const Samples&)>;

bool turns(const Samples& s) { return s.ok1 && s.ok2 && s.ok3 && (s.y2 - s.y1) * (s.y3 - s.y2) < 0; }
bool changesSign(const Samples& s) { return s.ok1 && s.ok2 && s.y1 * s.y2 < 0; }
/// A sample that meets a zero itself, between two of opposite sign.
bool crossesAtSample(const Samples& s) { return s.ok0 && s.ok1 && s.ok2 && s.y1 == 0 && s.y0 * s.y2 < 0; }

/// Brent's method on the term in slot 5 over [a, b].
double brent(int iterations, double a, double b) {
  const double tolerance = std::max(1e-6 * std::abs((a + b) / 2), 1e-12);
  return terms::nullstellebrent(kSlot, iterations, a, b, tolerance);
}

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

/// A zero of the term in slot 5 near the samples, which are values of that term: a sign change between the first
/// two, or a turn that may touch zero. A pole also changes the sign, but its value there is anything but small.
std::optional<double> zeroNear(const terms::Term& term, const Samples& s) {
  // A sample that meets the zero itself shows no change of sign. Where f is 0 on a whole stretch, every point
  // there is a zero, and none is listed.
  if (s.ok0 && s.ok1 && s.ok2 && s.y1 == 0) return s.y0 != 0 && s.y2 != 0 ? std::optional(s.x) : std::nullopt;
  const bool sign = changesSign(s);
  if (!sign && !turns(s)) return std::nullopt;
  const double r = brent(50, s.x, s.x + (sign ? s.h : 2 * s.h));
  const terms::TermValue v = term.evaluate(r);
  const double scale = std::max({std::abs(s.y1), std::abs(s.y2), std::abs(s.y3)});
  if (!v.usable() || !(std::abs(v.value) < kZeroTolerance || std::abs(v.value) <= 1e-6 * scale)) return std::nullopt;
  return r;
}

std::vector<double> places(const std::vector<Found>& found) {
  std::vector<double> x;
  for (const Found& f : found) x.push_back(f.x);
  return x;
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

std::vector<double> nullstellen(std::string_view f, const Analyseintervall& interval) {
  if (f.empty()) return {};
  terms::termspeicher.terme[kSlot] = f;
  const terms::Term term(f);
  return places(suchlauf(f, 1000, interval, [&](const Samples& s) { return zeroNear(term, s); }));
}

std::vector<Extremum> extrema(std::string_view f, std::string_view derivative, const Analyseintervall& interval) {
  if (f.empty()) return {};
  terms::termspeicher.terme[kSlot] = derivative;
  const terms::Term term(f), slope(derivative);
  const std::vector<Found> found = suchlauf(f, 2500, interval, [&](const Samples& s) -> std::optional<double> {
    if (!turns(s)) return std::nullopt;
    double r;
    if (derivative.empty()) {
      r = s.x + s.h + s.h * (s.y1 - s.y3) / (2 * (s.y1 - 2 * s.y2 + s.y3));
    } else {
      // f' must change its sign here: a turn of the samples beside a pole of f, as for 1/X, has none.
      const terms::TermValue left = slope.evaluate(s.x), right = slope.evaluate(s.x + 2 * s.h);
      if (!left.usable() || !right.usable() || left.value * right.value > 0) return std::nullopt;
      r = brent(50, s.x, s.x + 2 * s.h);
    }
    // An extremum lies no further beyond the middle sample than the samples spread; a pole lies far beyond.
    const terms::TermValue y = term.evaluate(r);
    const double spread = std::abs(s.y2 - s.y1) + std::abs(s.y3 - s.y2);
    if (!y.usable() || !(std::abs(y.value - s.y2) <= spread)) return std::nullopt;
    return r;
  });
  std::vector<Extremum> result;
  for (const Found& f : found) result.push_back({f.x, f.rising});
  return result;
}

std::vector<double> wendepunkte(std::string_view f, std::string_view secondDerivative,
                                const Analyseintervall& interval) {
  if (f.empty() || secondDerivative.empty()) return {};
  terms::termspeicher.terme[kSlot] = secondDerivative;
  const terms::Term term(f), curvature(secondDerivative);
  return places(suchlauf(secondDerivative, 2500, interval, [&](const Samples& s) -> std::optional<double> {
    if (crossesAtSample(s)) return s.x;
    if (!changesSign(s)) return std::nullopt;
    const double r = brent(100, s.x, s.x + s.h);
    // Beside a pole f'' changes its sign as well, but f is not defined there and f'' is large.
    const terms::TermValue c = curvature.evaluate(r);
    if (!term.evaluate(r).usable() || !c.usable() || !(std::abs(c.value) <= std::max(std::abs(s.y1), std::abs(s.y2))))
      return std::nullopt;
    return r;
  }));
}

std::vector<double> schnittpunkte(std::string_view f, std::string_view g, const Analyseintervall& interval) {
  if (f.empty() || g.empty()) return {};
  const std::string difference = std::string(f) + "-(" + std::string(g) + ")";
  terms::termspeicher.terme[kSlot] = difference;
  const terms::Term term(difference);
  return places(suchlauf(difference, 1000, interval, [&](const Samples& s) { return zeroNear(term, s); }));
}

}  // namespace topics::simulations
