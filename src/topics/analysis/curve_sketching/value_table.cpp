#include "topics/analysis/curve_sketching/value_table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "platform/format.h"
#include "search/proven_turn.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/precise_term.h"
#include "topics/analysis/integrals/antiderivative.h"

namespace topics::analysis {
namespace {

// The cells are not padded: the list and the text output align them by the tabs before them.
constexpr std::string_view kMissing = "---";
constexpr std::string_view kUndefined = "nicht def.";
constexpr std::string_view kClamped = "Überlauf";
/// A longer first derivative is not differentiated again.
constexpr std::size_t kLongestDerivative = 40;

/// What the table computes from the term, once for all rows. Each is read as `PreciseTerm` reads it, so that
/// (1-COS(X))/X^2 is 0,5 at 10^-8, where the language's arithmetic gives 0, and its slope -8,3·10^-10, not 10^8.
struct Terms {
  std::string f, d1, d2, F;
  std::optional<PreciseTerm> pf, pd1, pd2, pF;
};

std::optional<PreciseTerm> precise(const std::string& term) {
  if (term.empty()) return std::nullopt;
  return PreciseTerm(term);
}

Terms termsOf(const std::string& term) {
  Terms terms{term, base::ableitungstext(term), "", stammfunktionsuchen(term)};
  if (!terms.d1.empty() && terms.d1.size() < kLongestDerivative) terms.d2 = base::ableitungstext(terms.d1);
  if (terms.F == kNotFound) terms.F.clear();
  terms.pf = precise(terms.f), terms.pd1 = precise(terms.d1), terms.pd2 = precise(terms.d2),
  terms.pF = precise(terms.F);
  return terms;
}

/// Below this a value may read 0: with the four decimals of the table, or as an angle in degrees with two.
constexpr double kMayReadZero = 1e-4;

/// The value with the status of its evaluation, and whether it is proven not 0 where it would read 0.
struct Value {
  double value = 0;
  terms::TermStatus status = terms::kMalformed;
  bool apart = false;
  /// Its enclosure, where it keeps 0 out below the doubles, in which `value` reads 0 or the least double.
  std::optional<terms::Enclosure> below{};
};

Value evaluate(const std::optional<PreciseTerm>& term, double x) {
  if (!term) return {};
  const terms::TermValue v = term->evaluate(x);
  const bool tiny = v.usable() && v.value != 0 && std::abs(v.value) < kMayReadZero;
  Value result{v.value, v.status, tiny && term->apartFromZero(x)};
  if (v.usable() && std::abs(v.value) < DBL_MIN) result.below = term->belowTheDoubles(x);
  return result;
}

constexpr std::optional<terms::Enclosure> none;

/// |v| for an enclosure below the doubles that keeps 0 out.
std::optional<terms::Enclosure> magnitude(std::optional<terms::Enclosure> e) {
  if (e && e->upper < 0) {
    std::swap(e->lower, e->upper), std::swap(e->scaledLower, e->scaledUpper);
    e->lower = -e->lower, e->upper = -e->upper, e->scaledLower = -e->scaledLower, e->scaledUpper = -e->scaledUpper;
  }
  return e;
}

/// e/x for x > 0, its scaled bounds rounded outwards.
terms::Enclosure quotient(terms::Enclosure e, double x) {
  constexpr double kInwards = 1 - 1e-14, kOutwards = 1 + 1e-14;
  const bool positive = e.lower > 0;
  // Below the doubles the bounds hold the sign only, as the least double: halved it would round to 0.
  const auto divided = [x](double bound) {
    const double q = bound / x;
    return q != 0 ? q : std::copysign(std::numeric_limits<double>::denorm_min(), bound);
  };
  e.lower = divided(e.lower), e.upper = divided(e.upper);
  e.scaledLower = e.scaledLower / x * (positive ? kInwards : kOutwards);
  e.scaledUpper = e.scaledUpper / x * (positive ? kOutwards : kInwards);
  return e;
}

/// The power of ten of a value below the doubles, with four decimals at most.
std::optional<std::string> belowText(const std::optional<terms::Enclosure>& below) {
  return below ? search::provenNumber(*below, 4, 4) : std::nullopt;
}

/// A number with four decimals; one that is not 0 but would read 0 as its power of ten: the places 10^-5 and 2·10^-5
/// of a table with that step read 0 alike, and so did the value 10^-5 of X^2+0.00001 at 0.
std::string numberText(double value, bool apart) {
  std::string text = base::zahlzutext(value, 1, 4);
  if (apart && value != 0 && (text == "0" || text == "-0")) return base::measureText(value, 4);
  return text;
}

/// The cell of a value; what is undefined or cut off says so in place of its number.
std::string cell(Value v, const auto& format) {
  if (v.status == terms::kOutOfDomain || !std::isfinite(v.value)) return std::string(kUndefined);
  if (v.status == terms::kClamped) return std::string(kClamped);
  if (v.status == terms::kMalformed) return std::string(kMissing);
  return format(v.value);
}

std::string numberCell(Value v) {
  if (const std::optional<std::string> below = belowText(v.below); below && v.status == terms::kValid) return *below;
  return cell(v, [&](double value) { return numberText(value, v.apart); });
}

/// An angle with two decimals; one that is not 0 but would read 0 as its power of ten: atan 2·10^-5 is 1,1459E-3°.
std::string angleCell(Value v) {
  if (const std::optional<std::string> below = belowText(v.below); below && v.status == terms::kValid)
    return *below + "°";
  return cell(v, [&](double value) {
    const std::string text = base::winkelzutext(value, 1, 2);
    if (v.apart && value != 0 && (text == "0" || text == "-0"))
      return base::measureText(value * 180 / std::numbers::pi, 4) + "°";
    return text + "°";
  });
}

std::string termCell(const std::optional<PreciseTerm>& term, double x) {
  return term ? numberCell(evaluate(term, x)) : std::string(kMissing);
}

std::string row(const Terms& terms, double x) {
  std::string text = numberText(x, true);
  const Value f = evaluate(terms.pf, x);
  text += "\t" + numberCell(f);
  if (f.status == terms::kOutOfDomain || !std::isfinite(f.value)) return text;
  text += "\t" + termCell(terms.pd1, x);
  text += "\t" + termCell(terms.pd2, x);
  text += "\t" + termCell(terms.pF, x);
  Value slope = evaluate(terms.pd1, x);
  if (slope.status == terms::kValid || slope.status == terms::kStep) slope.value = std::atan(slope.value);
  if (slope.below) slope.below = search::degreesOf(*slope.below);
  text += "\t" + angleCell(slope);
  text += "\t" + numberCell({std::hypot(x, f.value), f.status, x != 0 || f.apart, x == 0 ? magnitude(f.below) : none});
  const bool notZero = f.apart || std::abs(f.value) >= kMayReadZero;
  // Right of the axis the polar angle of a value below the doubles is value/x itself, in degrees.
  const std::optional<terms::Enclosure> angle =
      x > 0 && f.below ? std::optional(search::degreesOf(quotient(*f.below, x))) : none;
  // A value below the doubles keeps its sign in the angle, -90° at 0 for a value below 0.
  const double y = f.below ? std::copysign(DBL_MIN, f.below->lower) : f.value;
  text += "\t" + angleCell({std::atan2(y, x), f.status, notZero, angle});
  return text;
}

/// The places of the table, x0, x0 + h, … up to x1: each is x0 + k·h, not a sum of k steps whose roundings add up,
/// and the last is x1 itself where the steps reach it as typed, though the doubles of the decimals put x0 + k·h a
/// rounding beyond it: 0,1 + 2·0,1 lies above the double of 0,3, and 10^-8 + 2·10^-8 above that of 3·10^-8.
std::vector<double> placesOf(double from, double to, double step) {
  constexpr double kRoundings = 8 * std::numeric_limits<double>::epsilon();
  // The quotient of the doubles may round below the whole number of steps the decimals make: (10^6 - 999999,99999)
  // / 0,00001 reads 0,99999597, though x0 + h is x1 itself.
  const auto steps = static_cast<long>(std::floor((to - from) / step)) + 1;
  std::vector<double> places;
  for (long k = 0; k <= steps && from + static_cast<double>(k) * step <= to; ++k) {
    places.push_back(from + static_cast<double>(k) * step);
  }
  const double next = from + static_cast<double>(places.size()) * step;
  const double rounding = kRoundings * std::max({std::abs(from), std::abs(to), std::abs(next)});
  if (next > to && next - to <= rounding && (places.empty() || places.back() < to)) places.push_back(to);
  return places;
}

}  // namespace

std::string valueTableHeader() { return "x\tf(x)\tf'(x)\tf\"(x)\tF(x)\tAnstiegswinkel\tPolarvektor\tPolarwinkel"; }

platform::Lines valueTable(const ValueTableRequest& request) {
  if (request.term.find("F1") != std::string::npos) {
    throw platform::Error(
        "Ein Term darf nur auf Funktionen mit kleinerer Nummer verweisen, nicht auf sich selbst oder auf spätere.");
  }
  if (request.term.empty() || request.from > request.to) return {};
  const double step = request.step > 0 ? request.step : 0.5;
  if ((request.to - request.from) / step >= kMaximumRows || request.from + step == request.from ||
      request.to + step == request.to) {
    throw platform::Error(
        fmt::format("Die Tabelle hätte mehr als {} Zeilen. Bitte wählen Sie eine größere Schrittweite "
                    "oder ein kleineres Intervall.",
                    kMaximumRows));
  }
  const Terms terms = termsOf(request.term);
  platform::Lines rows;
  for (const double x : placesOf(request.from, request.to, step)) rows.push_back(row(terms, x));
  return rows;
}

}  // namespace topics::analysis
