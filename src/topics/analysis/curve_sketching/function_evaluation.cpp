#include "topics/analysis/curve_sketching/function_evaluation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

#include "base/number_text.h"
#include "base/place_text.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "search/range_search.h"
#include "terms/term.h"
#include "topics/analysis/integrals/antiderivative.h"

namespace topics::analysis {
namespace {

/// The finest step of the search for extreme values.
constexpr double kFinestStep = 0.0005;
/// Values beyond this make the extreme value on their side undeterminable.
constexpr double kLargest = 1e6;
constexpr double kLargestBound = 1e100;
constexpr double kDegrees = 180 / std::numbers::pi;

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

std::string number(double x, int decimals) { return base::zahlzutext(x, 1, decimals); }

/// The searches of one function: of itself and of its first three derivatives, whose zeros are the extremes of the
/// one before.
constexpr int kSearchesOfAFunction = 4;

/// Beyond this a bound is not searched to for zeros and intersections.
constexpr double kFarthestSearchBound = 100;

/// Where zeros and intersections are looked for: a bound beyond ±100 becomes ∓5, a bound of 0 becomes ∓0.1.
std::pair<double, double> searchInterval(double a, double b) {
  if (std::abs(a) > kFarthestSearchBound) a = -5;
  if (std::abs(b) > kFarthestSearchBound) b = 5;
  if (a == 0) a = -0.1;
  if (b == 0) b = 0.1;
  if (b <= a) b = a + 1;
  return {a, b};
}

class Evaluation {
 public:
  explicit Evaluation(const EvaluationRequest& request) : request_(request) {
    std::tie(searchFrom_, searchTo_) = searchInterval(request.from, request.to);
    const auto given = static_cast<int>(
        std::count_if(request.functions.begin(), request.functions.end(), [](const auto& f) { return !f.empty(); }));
    planned_ = kSearchesOfAFunction * given + given * (given - 1) / 2;
  }

  platform::Lines run() {
    add("Intervall von " + request_.fromText + " bis " + request_.toText);
    // Zeros and intersections are not searched beyond ±100, nor from a bound of 0: the head line says where they were.
    if (searchFrom_ != request_.from || searchTo_ != request_.to) {
      add("Nullstellen und Schnittpunkte gesucht zwischen " + number(searchFrom_, 6) + " und " + number(searchTo_, 6));
    }
    for (int k = 0; k < 3 && !stopped_; ++k) evaluate(k);
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
      if (!stopped_) intersections(i, j);
    }
    if (stopped_) add("Die Auswertung wurde abgebrochen.");
    return std::move(lines_);
  }

 private:
  void add(std::string line) { lines_.push_back(std::move(line)); }

  /// The search of a term over [a, b], once for each: the extremes of f and the zeros of f' search f' alike. A
  /// derivative is enclosed from the series of the function it was formed from.
  const search::RangeSearch& searched(const std::string& text, double a, double b) {
    const auto key = std::tuple{text, a, b};
    if (const auto known = searches_.find(key); known != searches_.end()) return known->second;
    const auto keepGoing = [this](double done) {
      return !request_.keepGoing ||
             request_.keepGoing(std::min(1.0, (static_cast<double>(searches_.size()) + done) / std::max(1, planned_)));
    };
    search::RangeSearchOptions options{.keepGoing = keepGoing};
    if (const auto origin = origins_.find(text); origin != origins_.end()) {
      options.derivativeOf = origin->second.first;
      options.derivativeOrder = origin->second.second;
    }
    const search::RangeSearch& search = searches_.emplace(key, search::searchRange(text, a, b, options)).first->second;
    stopped_ = stopped_ || search.stopped;
    return search;
  }

  /// The derivative of a term, with the function it comes from and its order remembered for its searches.
  std::string derivativeOf(const std::string& text) {
    std::string derivative = base::ableitungstext(text);
    if (derivative.empty() || origins_.contains(derivative)) return derivative;
    const auto origin = origins_.find(text);
    origins_.emplace(derivative, origin == origins_.end() ? std::pair{text, 1}
                                                          : std::pair{origin->second.first, origin->second.second + 1});
    return derivative;
  }

  /// Smallest and largest value over [from, to], and the y-intercept. Samples alone would miss a narrow dip, so every
  /// proven zero of the derivative counts as well.
  void extremes(const std::string& text) {
    const terms::Term g(text);
    const double a = request_.from, b = request_.to;
    const int steps = static_cast<int>(std::min<double>(kMostExtremeSamples, std::ceil((b - a) / kFinestStep)));
    std::optional<std::pair<double, double>> least, most;  // value and place
    bool unboundedBelow = false, unboundedAbove = false;
    const auto take = [&](double x) {
      const terms::TermValue y = g.evaluate(x);
      if (y.status == terms::kOutOfDomain || y.status == terms::kMalformed) return;
      if (y.status == terms::kClamped || std::abs(y.value) > kLargest) {
        (y.value < 0 ? unboundedBelow : unboundedAbove) = true;
        return;
      }
      if (!least || y.value < least->first) least = {y.value, x};
      if (!most || y.value > most->first) most = {y.value, x};
    };
    for (int i = 0; i <= steps; ++i) take(i == steps ? b : a + (b - a) * i / steps);
    // Beside a pole the values run away, though the samples may miss it.
    for (const search::RangeFinding& root : searched(text, a, b).found) {
      if (root.kind != search::Place::Pole) continue;
      const double offset = 1e-9 * std::max(1.0, std::abs(root.x));
      take(root.x - offset);
      take(root.x + offset);
    }
    std::string missing;
    // Where the values run away on both sides, neither extreme value is shown, and the zeros of the slope would not
    // change that: the third derivative of a function with poles is a long search for nothing.
    const bool bounded = !unboundedBelow || !unboundedAbove;
    if (const std::string slope = derivativeOf(text); bounded && !slope.empty() && !stopped_) {
      const search::RangeSearch& critical = searched(slope, a, b);
      for (const double x : critical.roots()) take(x);
      missing = search::mayBeMissing("Extremstellen", critical);
    }
    std::vector<double> places;
    for (const auto& extreme : {least, most}) {
      if (extreme) places.push_back(extreme->second);
    }
    const base::PlaceTexts at(places, 4);
    if (least && !unboundedBelow) {
      add("minimaler Funktionswert = " + number(least->first, 4) + " bei x = " + at(least->second));
    }
    if (most && !unboundedAbove) {
      add("maximaler Funktionswert = " + number(most->first, 4) + " bei x = " + at(most->second));
    }
    // The extreme values shown may lie at a place that the search could not decide.
    if (!missing.empty() && ((least && !unboundedBelow) || (most && !unboundedAbove))) add(missing);
    if (const terms::TermValue y0 = g.evaluate(0); y0.status == terms::kValid) {
      add("Schnitt mit y-Achse y = " + number(y0.value, 3));
    }
  }

  void zeros(const std::string& text) {
    const search::RangeSearch& search = searched(text, searchFrom_, searchTo_);
    if (search.vanishes) {
      add("Funktion ist im ganzen Intervall 0");
      return;
    }
    if (!search.anyDefined) {
      add("Funktion ist nicht korrekt berechenbar!");
      return;
    }
    const std::vector<double> roots = search.roots();
    for (const std::string& x : base::placeTexts(roots, 3)) add("Nullstelle x = " + x);
    if (const std::string missing = search::mayBeMissing("Nullstellen", search); !missing.empty()) add(missing);
  }

  void derivative(const std::string& term, std::string_view heading) {
    add(" ");
    add(std::string(heading) + base::shownTerm(term));
    extremes(term);
    zeros(term);
  }

  void evaluate(int k) {
    const std::string& term = request_.functions[k];
    if (term.empty()) return;
    add("Funktion " + std::to_string(k + 1));
    add("Y = " + base::shownTerm(term));
    extremes(term);
    zeros(term);
    if (stopped_) return;
    if (const std::string d1 = derivativeOf(term); !d1.empty()) {
      derivative(d1, "Ableitung Y' = ");
      if (const std::string d2 = derivativeOf(d1); !d2.empty() && !stopped_) derivative(d2, "Ableitung Y\" = ");
    }
    const std::string antiderivative = stammfunktionsuchen(term);
    if (antiderivative != kNotFound && !antiderivative.empty())
      add("Stammfunktion F(x) = " + base::shownTerm(antiderivative));
    add(" ");
  }

  /// The slope angle in radians, from the symmetric difference quotient over a step short enough that the quotients
  /// on its two sides agree: a step over a pole beside the place turns their signs, as that of GAMMA(X) over -3 beside
  /// its meeting point -3,00000017 with 10^6, where it gave -90° for a curve that rises. At a corner they never agree,
  /// and there is no slope.
  static std::optional<double> slopeAngle(const terms::Term& f, double x) {
    const terms::TermValue at = f.evaluate(x);
    if (!usable(at)) return std::nullopt;
    const double scale = std::max(1.0, std::abs(x));
    for (double h = 1e-6 * scale; h >= 1e-13 * scale; h /= 8) {
      const terms::TermValue left = f.evaluate(x - h), right = f.evaluate(x + h);
      if (!usable(left) || !usable(right)) continue;
      const double l = (at.value - left.value) / h, r = (right.value - at.value) / h;
      if (std::abs(r - l) <= 0.1 * (std::abs(l) + std::abs(r)) + 1e-4) {
        return std::atan((right.value - left.value) / (2 * h));
      }
    }
    return std::nullopt;
  }

  void intersections(int i, int j) {
    const std::string &fi = request_.functions[i], &fj = request_.functions[j];
    if (fi.empty() || fj.empty()) return;
    add(" ");
    add("Schnittpunkte der Funktionen " + std::to_string(i + 1) + " und " + std::to_string(j + 1));
    const terms::Term gi(fi), gj(fj);
    const search::RangeSearch& search = searched("(" + fi + ")-(" + fj + ")", searchFrom_, searchTo_);
    if (search.vanishes) add("Die Funktionen sind im ganzen Intervall gleich.");
    // Above the points, where it is seen before a long list.
    if (const std::string missing = search::mayBeMissing("Schnittpunkte", search); !missing.empty()) add(missing);
    const std::vector<double> meetings = search.roots();
    const base::PlaceTexts places(meetings, 3);
    for (const double s : meetings) {
      add("Schnittpunkt (" + places(s) + " | " + number(gi.evaluate(s).value, 3) + " )");
      const std::optional<double> ai = slopeAngle(gi, s), aj = slopeAngle(gj, s);
      if (ai) add("Anstiegswinkel f(" + std::to_string(i + 1) + ") = " + number(*ai * kDegrees, 3) + "°");
      if (aj) add("Anstiegswinkel f(" + std::to_string(j + 1) + ") = " + number(*aj * kDegrees, 3) + "°");
      if (!ai || !aj) continue;
      double between = std::abs(*aj - *ai);
      if (between > std::numbers::pi / 2) between = std::numbers::pi - between;
      add("Schnittwinkel = " + number(between * kDegrees, 3) + "°");
    }
  }

  const EvaluationRequest& request_;
  double searchFrom_ = 0, searchTo_ = 0;
  platform::Lines lines_;
  std::map<std::tuple<std::string, double, double>, search::RangeSearch> searches_;
  /// Each derivative formed, with the function it was formed from and its order.
  std::map<std::string, std::pair<std::string, int>> origins_;
  /// The searches the evaluation is expected to run, for the share done that it reports: of f and of its first three
  /// derivatives for each function, and of the difference of each pair.
  int planned_ = 1;
  bool stopped_ = false;
};

}  // namespace

platform::Lines evaluateFunctions(const EvaluationRequest& request) {
  if (!(std::abs(request.from) <= kLargestBound && std::abs(request.to) <= kLargestBound)) {
    throw platform::Error("Die Grenzen des Intervalls sind zu groß.");
  }
  if (!(request.from < request.to)) {
    throw platform::Error("Das Intervall ist leer: Die untere Grenze muss kleiner als die obere sein.");
  }
  return Evaluation(request).run();
}

}  // namespace topics::analysis
