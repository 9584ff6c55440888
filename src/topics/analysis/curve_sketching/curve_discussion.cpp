#include "topics/analysis/curve_sketching/curve_discussion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "base/limits.h"
#include "base/number_text.h"
#include "base/polynomial_text.h"
#include "base/text_routines.h"
#include "platform/format.h"
#include "terms/derivative.h"
#include "terms/term.h"
#include "topics/analysis/curve_sketching/roots.h"

namespace topics::analysis {
namespace {

constexpr std::string_view kNoEntry = "Kein Eintrag";
constexpr double kCheckPoint = 1.0001;
/// Where symmetry and period are tested: away from the integers and the multiples of π/4, where special cases sit.
constexpr std::array kTestPoints = {0.37, 1.13, 1.91, 2.64, 3.53, 4.42, 5.87, 7.21, 9.06};
constexpr double kPeriodShift = 60 * std::numbers::pi;
constexpr double kDegrees = 180 / std::numbers::pi;
/// A zero found twice lies this close to the first, relative to its size.
constexpr double kSameZero = 1e-6;

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

bool sameValue(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b)) + 1e-14; }

/// The derivative of `term` and, when it cannot be used, why.
std::pair<std::string, std::string> formedDerivative(std::string_view term, std::string_view which) {
  if (platform::characterCount(term) > terms::kLongestDifferentiable) {
    return {{},
            fmt::format("Der Term ist für die {} Ableitung zu lang (über {} Zeichen).", which,
                        terms::kLongestDifferentiable)};
  }
  std::string derivative = base::ableitungstext(term);
  if (derivative.empty()) return {{}, fmt::format("Die {} Ableitung lässt sich nicht bilden.", which)};
  if (derivative.size() > kLongestDerivative) {
    return {{}, fmt::format("Die {} Ableitung ist mit {} Zeichen zu lang.", which, derivative.size())};
  }
  if (terms::Term(derivative).evaluate(kCheckPoint).status == terms::kMalformed) {
    return {{}, fmt::format("Die {} Ableitung ist fehlerhaft.", which)};
  }
  return {std::move(derivative), {}};
}

std::string symmetryOf(const terms::Term& f) {
  bool even = true, odd = true, periodic = true, tested = false, shifted = false;
  for (const double x : kTestPoints) {
    const terms::TermValue a = f.evaluate(x), b = f.evaluate(-x), c = f.evaluate(x + kPeriodShift);
    if (usable(a) && usable(c)) {
      shifted = true;
      periodic = periodic && sameValue(a.value, c.value);
    }
    if (!usable(a) || !usable(b)) continue;
    tested = true;
    even = even && sameValue(a.value, b.value);
    odd = odd && sameValue(a.value, -b.value);
  }
  std::string text = !tested ? "nicht symmetrisch" : even ? "gerade" : odd ? "ungerade" : "nicht symmetrisch";
  if (shifted && periodic) text += ", periodisch";
  return text;
}

std::string limitText(const terms::Term& f, double sign, int decimals) {
  return base::limitText(base::limitAtInfinity(base::sampledTerm(f), sign), 1, std::max(0, decimals - 2));
}

/// A local extremum found among the samples of a function, narrowed by golden-section search.
struct SampledExtremum {
  double x = 0;
  double value = 0;
  bool maximum = false;
};

SampledExtremum narrowed(const Function& g, double lo, double hi, bool maximum) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  const auto better = [&](double u, double v) {
    const terms::TermValue a = g(u), b = g(v);
    if (!usable(a)) return false;
    if (!usable(b)) return true;
    return maximum ? a.value > b.value : a.value < b.value;
  };
  for (int step = 0; step < 100 && hi - lo > 1e-12 * std::max(1.0, std::abs(lo)); ++step) {
    const double u = hi - ratio * (hi - lo), v = lo + ratio * (hi - lo);
    if (better(u, v)) {
      hi = v;
    } else {
      lo = u;
    }
  }
  const double x = lo + (hi - lo) / 2;
  return {x, g(x).value, maximum};
}

std::vector<SampledExtremum> sampledExtrema(const Function& g, double a, double b, int steps) {
  const auto place = [&](int i) { return a + (b - a) * i / steps; };
  std::vector<SampledExtremum> found;
  for (int i = 1; i < steps; ++i) {
    const terms::TermValue y0 = g(place(i - 1)), y = g(place(i)), y2 = g(place(i + 1));
    if (!usable(y0) || !usable(y) || !usable(y2)) continue;
    const bool maximum = y.value > y0.value && y.value > y2.value, minimum = y.value < y0.value && y.value < y2.value;
    if (!maximum && !minimum) continue;
    // An extremum lies no further beyond the middle sample than the samples spread, whatever the scale of f; the
    // turn beside a pole runs off far beyond.
    const SampledExtremum e = narrowed(g, place(i - 1), place(i + 1), maximum);
    const double spread = std::abs(y.value - y0.value) + std::abs(y2.value - y.value);
    if (std::abs(e.value - y.value) <= spread) found.push_back(e);
  }
  return found;
}

/// The scans of one discussion, with what they share.
class Discussion {
 public:
  Discussion(const DiscussionRequest& request, const DiscussionProgress& progress)
      : text_(request.f),
        f_(request.f),
        d1_(request.derivatives.first),
        d2_(request.derivatives.second),
        hasFirst_(!request.derivatives.first.empty()),
        hasSecond_(!request.derivatives.second.empty()),
        d_(request.decimals),
        progress_(progress) {
    std::tie(a_, b_) = discussionInterval(request.from, request.to);
    h_ = (b_ - a_) / kDiscussionSteps;
  }

  CurveDiscussion run() {
    result_.properties = curveProperties(text_, d_);
    if (findZeros() && findExtrema()) findTurnings();
    for (platform::Lines* list : {&result_.zeros, &result_.extrema, &result_.turnings}) {
      if (list->empty()) list->emplace_back(kNoEntry);
    }
    if (undecided_) result_.zeros.emplace_back(kZerosMayBeMissing);
    return result_;
  }

 private:
  std::string number(double x, int decimals) const { return base::zahlzutext(x, 1, decimals); }

  std::string slopeAt(double x) const {
    if (!hasFirst_) return {};
    const terms::TermValue m = d1_.evaluate(x);
    return usable(m) ? " | y'=" + number(m.value, d_) : "";
  }

  /// Whether x is one of `places`, within `apart`.
  static bool near(const std::vector<double>& places, double x, double apart) {
    return std::any_of(places.begin(), places.end(), [&](double p) { return std::abs(p - x) <= apart; });
  }

  void addZero(double x) {
    // Zeros a thousandth apart are two.
    if (near(zeroPlaces_, x, kSameZero * std::max(1.0, std::abs(x)))) return;
    zeroPlaces_.push_back(x);
    // Right-aligned in ten places, and always indented like the other lines of the list.
    std::string place = base::zahlzutext(x, 10, d_);
    if (!place.starts_with("  ")) place.insert(0, "  ");
    result_.zeros.push_back(place + slopeAt(x));
  }

  void addPole(double x, std::string_view prefix) {
    if (near(polePlaces_, x, h_)) return;
    polePlaces_.push_back(x);
    result_.zeros.push_back(std::string(prefix) + number(x, 2));
  }

  /// Runs a scan as the `phase`-th of three, and notes when it was stopped or could not decide every place.
  std::vector<Root> scan(const terms::Term& g, int phase) {
    bool stopped = false;
    const std::optional<RootScan> found = findRoots(functionOf(g), a_, b_, kDiscussionSteps, [&](double done) {
      stopped = progress_ && !progress_((phase + done) / 3);
      return !stopped;
    });
    if (stopped) result_.complete = false;
    if (!found) return {};
    if (!found->complete && !stopped) undecided_ = true;
    return found->roots;
  }

  bool findZeros() {
    for (const Root& root : scan(f_, 0)) {
      if (root.kind == Crossing::Zero) addZero(root.x);
      if (root.kind == Crossing::Pole) addPole(root.x, "  Pol ");
    }
    if (const terms::TermValue y0 = f_.evaluate(0); y0.status == terms::kValid) {
      result_.zeros.push_back("  Schnittpunkt (0; " + number(y0.value, 2) + slopeAt(0) + ")");
    }
    return result_.complete;
  }

  void addExtremum(double x, bool maximum, bool withDerivative) {
    const terms::TermValue y = f_.evaluate(x);
    if (!usable(y)) return;
    const std::string kind = maximum ? "Maximum " : "Minimum ";
    result_.extrema.push_back(withDerivative ? kind + "( " + number(x, d_) + " ; " + number(y.value, d_) + " )"
                                             : kind + number(x, d_) + " [" + number(y.value, d_) + "]");
  }

  bool findExtrema() {
    const Function f = functionOf(f_);
    if (!hasFirst_) {
      for (const SampledExtremum& e : sampledExtrema(f, a_, b_, kDiscussionSteps)) addExtremum(e.x, e.maximum, false);
      if (progress_ && !progress_(2.0 / 3)) result_.complete = false;
      return result_.complete;
    }
    for (const Root& root : scan(d1_, 1)) {
      if (!root.signChange) continue;
      // f' changes its sign: an extremum where f is continuous (also at a corner or a cusp), else a pole of f.
      if (continuousAt(f, root.x, root.x - h_, root.x + h_)) {
        addExtremum(root.x, !root.rising, true);
      } else if (root.kind == Crossing::Pole && usable(f(root.x - h_)) && usable(f(root.x + h_))) {
        addPole(root.x, "Pol ");
      }
    }
    return result_.complete;
  }

  void addTurning(double w, int decimals) {
    const terms::TermValue y = f_.evaluate(w);
    if (!usable(y)) return;
    result_.turnings.push_back("  ( " + number(w, decimals) + " ; " + number(y.value, decimals) + slopeAt(w) + " )");
    if (!hasFirst_) return;
    const terms::TermValue m = d1_.evaluate(w);
    if (!usable(m)) return;
    const double line[] = {y.value - m.value * w, m.value};
    result_.turnings.push_back("   Tangente Y = " +
                               base::polynomtext(line, {.decimals = d_, .constantDecimals = d_, .variable = "X"}));
    result_.turnings.push_back("   Anstiegswinkel " + number(std::atan(m.value) * kDegrees, d_) + "°");
  }

  void findTurnings() {
    const Function f = functionOf(f_);
    if (hasSecond_) {
      for (const Root& root : scan(d2_, 2)) {
        if (root.signChange && continuousAt(f, root.x, root.x - h_, root.x + h_)) addTurning(root.x, d_);
      }
    } else if (hasFirst_) {
      for (const SampledExtremum& e : sampledExtrema(functionOf(d1_), a_, b_, kDiscussionSteps)) {
        if (continuousAt(f, e.x, e.x - h_, e.x + h_)) addTurning(e.x, std::max(0, d_ - 1));
      }
    }
  }

  const std::string text_;
  const terms::Term f_, d1_, d2_;
  const bool hasFirst_, hasSecond_;
  const int d_;
  const DiscussionProgress& progress_;
  double a_ = 0, b_ = 0, h_ = 0;
  std::vector<double> zeroPlaces_, polePlaces_;
  bool undecided_ = false;  ///< a scan ran out of its budget
  CurveDiscussion result_;
};

}  // namespace

Derivatives derivativesOf(const DerivativeChoice& choice) {
  if (choice.term.empty()) return {};
  Derivatives d;
  if (choice.deriveFirst) {
    std::tie(d.first, d.firstMissing) = formedDerivative(choice.term, "1.");
  } else {
    d.first = choice.ownFirst;
  }
  if (!choice.deriveSecond) {
    d.second = choice.ownSecond;
  } else if (!d.first.empty()) {
    std::tie(d.second, d.secondMissing) = formedDerivative(d.first, "2.");
  } else {
    d.secondMissing = "Ohne 1. Ableitung keine 2. Ableitung.";
  }
  return d;
}

std::pair<double, double> discussionInterval(double from, double to) {
  if (!(std::abs(from) <= 100)) from = -5;
  if (!(std::abs(to) <= 100)) to = 5;
  if (to <= from) to = from + 1;
  return {from, to};
}

std::string curveProperties(const std::string& f, int decimals) {
  const terms::Term term(f);
  // Far out the values may pass the bound of the term language and still grow; only the arithmetic limits them.
  const terms::Term far(f, terms::Term::Range::Wide);
  return symmetryOf(term) + "; Grenzwert für x → +∞: " + limitText(far, 1, decimals) +
         "; Grenzwert für x → -∞: " + limitText(far, -1, decimals);
}

CurveDiscussion discussCurve(const DiscussionRequest& request, const DiscussionProgress& progress) {
  return Discussion(request, progress).run();
}

}  // namespace topics::analysis
