#include "base/limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "terms/enclosure.h"
#include "terms/rational_form.h"
#include "terms/term.h"

// A limit at infinity is exact for a rational function, from its degrees and leading coefficients. For any other
// term it is read from enclosures, without the language's limits, at x = c·2^(2^k) for k up to 60: far enough out
// that ln x/x^0.01 is visibly 0 and (1 + 1/x)^x visibly e, and cheap in ball arithmetic, whose exponents have no bound.
namespace base {
namespace {

using terms::Defined;
using terms::Enclosure;
using terms::TermEnclosure;

constexpr int kLastDoubling = 60;
/// The enclosures settle on a value when the last so many agree with it.
constexpr int kSettling = 4;
/// No value is read from enclosures nearer than x = 2^(2^kFirstSettled).
constexpr int kFirstSettled = 6;
/// They grow beyond every bound when so many lower bounds in a row grow, none by less than this share of the step
/// before: ln ln x passes, a value approached slowly does not.
constexpr int kGrowing = 8;
constexpr double kLeastGrowthShare = 0.8;
/// Bits of the enclosures: enough for the powers of x = 2^(2^k) to keep their digits, within a bound on the cost.
constexpr long kLeastPrecision = 64;
constexpr long kMostPrecision = 4096 + 64;
/// Two places apart from the powers of 2, where a periodic term such as SIN(PI*X) would sit at a special value; for a
/// sequence, four neighbouring whole places, which show periods up to four.
constexpr double kMantissas[] = {1.0731, 1.3717};
constexpr long kWholeOffsets[] = {0, 1, 2, 3};
constexpr double kSpan = 8;
constexpr int kSpanPieces = 16;

/// The enclosures at the places of one doubling k, joined; nothing where one is not defined.
struct Doubling {
  double lower = 0, upper = 0;
  /// Bounds over a stretch beyond the places, longer than a period of the circular functions, for the growth: there a
  /// term that returns towards 0 between its peaks, as x·(1 + sin x), shows it.
  double spanLower = 0, spanUpper = 0;
  bool spanDefined = false;
  bool defined = true;    ///< at every place
  bool undefined = true;  ///< at none
  bool agreeing = true;   ///< each enclosure alone is narrow, and all lie within the tolerance of each other
};

long precisionAt(int k) {
  return std::clamp(kLeastPrecision + (2L << std::min(k, 20)), kLeastPrecision, kMostPrecision);
}

Doubling doublingAt(const TermEnclosure& f, int k, double sign, const LimitSearch& search) {
  const long precision = precisionAt(k);
  std::vector<Enclosure> places;
  const std::int64_t exponent = std::int64_t{1} << k;
  if (search.whole) {
    for (const long offset : kWholeOffsets) places.push_back(f.atWhole(sign, exponent, offset, precision));
  } else {
    for (const double m : kMantissas) places.push_back(f.atScaled(sign * m, exponent, precision));
  }
  Doubling d{.lower = std::numeric_limits<double>::infinity(), .upper = -std::numeric_limits<double>::infinity()};
  for (const Enclosure& e : places) {
    d.defined = d.defined && e.defined == Defined::Everywhere;
    d.undefined = d.undefined && e.defined == Defined::Nowhere;
    d.lower = std::min(d.lower, e.lower);
    d.upper = std::max(d.upper, e.upper);
  }
  const double middle = d.lower / 2 + d.upper / 2;
  d.agreeing = d.defined && std::isfinite(d.upper - d.lower) &&
               d.upper - d.lower <= search.tolerance * std::max(1.0, std::abs(middle)) / 4;
  return d;
}

/// The bounds over the span beyond the first place, for the growth.
void spanAt(const TermEnclosure& f, int k, double sign, const LimitSearch& search, Doubling& d) {
  d.spanLower = d.lower;
  d.spanUpper = d.upper;
  d.spanDefined = d.defined;
  if (search.whole) return;
  // In pieces: a ball as wide as the whole span would lose the lower bound of a steep term such as e^x.
  d.spanLower = std::numeric_limits<double>::infinity();
  d.spanUpper = -d.spanLower;
  const std::int64_t exponent = std::int64_t{1} << k;
  for (int piece = 0; piece < kSpanPieces; ++piece) {
    const double from = sign * kSpan * piece / kSpanPieces, to = sign * kSpan * (piece + 1) / kSpanPieces;
    const Enclosure e = f.atScaled(sign * kMantissas[0], exponent, precisionAt(k), from, to);
    d.spanDefined = d.spanDefined && e.defined == Defined::Everywhere;
    d.spanLower = std::min(d.spanLower, e.lower);
    d.spanUpper = std::max(d.spanUpper, e.upper);
  }
}

double middleOf(const Doubling& d) { return d.lower / 2 + d.upper / 2; }

/// The value the last narrow enclosures settle on, where those further out, too wide to tell, do not contradict it.
std::optional<double> settledValue(const std::vector<Doubling>& doublings, double tolerance) {
  int last = static_cast<int>(doublings.size()) - 1;
  while (last >= 0 && !doublings[last].agreeing) --last;
  if (last < kFirstSettled + kSettling - 1) return std::nullopt;
  for (int k = last - kSettling + 1; k < last; ++k) {
    if (!doublings[k].agreeing) return std::nullopt;
  }
  const double value = middleOf(doublings[last]);
  const double allowed = tolerance * std::max(1.0, std::abs(value));
  double before = std::numeric_limits<double>::infinity();
  for (int k = last - kSettling + 1; k <= last; ++k) {
    const double off = std::abs(middleOf(doublings[k]) - value);
    if (!(off <= allowed) || off > before) return std::nullopt;
    before = off;
  }
  for (std::size_t k = last + 1; k < doublings.size(); ++k) {
    const Doubling& d = doublings[k];
    if (d.defined && (d.lower > value + allowed || d.upper < value - allowed)) return std::nullopt;
  }
  return std::abs(value) < 1e-300 ? 0 : value;
}

/// Whether the lower bounds grow beyond every bound, over the last doublings whose values are known (nothing where
/// they are not): those further out may be too large even for the enclosures.
bool growsBeyondEveryBound(const std::vector<std::optional<double>>& lower) {
  std::size_t end = lower.size();
  while (end > 0 && !lower[end - 1]) --end;
  if (end < kGrowing) return false;
  const std::size_t first = end - kGrowing;
  for (std::size_t k = first; k < end; ++k) {
    if (!lower[k] || !(*lower[k] > 0)) return false;
  }
  for (std::size_t k = first + 2; k < end; ++k) {
    if (*lower[k] == std::numeric_limits<double>::max() && *lower[k - 1] <= *lower[k]) continue;  // beyond the doubles
    const double growth = *lower[k] - *lower[k - 1], before = *lower[k - 1] - *lower[k - 2];
    if (!(before > 0 && growth >= kLeastGrowthShare * before)) return false;
  }
  return true;
}

Limit enclosedLimit(const terms::Term& term, double sign, const LimitSearch& search) {
  const TermEnclosure f(term, TermEnclosure::Mode::Pure);
  if (!f.supported()) return {};
  std::vector<Doubling> doublings;
  for (int k = 1; k <= kLastDoubling; ++k) doublings.push_back(doublingAt(f, k, sign, search));
  if (std::all_of(doublings.begin() + kFirstSettled, doublings.end(), [](const Doubling& d) { return d.undefined; })) {
    return {Limit::Kind::Undefined};
  }
  if (const std::optional<double> value = settledValue(doublings, search.tolerance)) {
    return {Limit::Kind::Value, *value};
  }
  for (int k = 1; k <= kLastDoubling; ++k) spanAt(f, k, sign, search, doublings[k - 1]);
  std::vector<std::optional<double>> lower, upper;
  for (const Doubling& d : doublings) {
    // An enclosure unbounded both ways, too wide for the doubles, tells nothing.
    const bool known = d.spanDefined && (std::isfinite(d.spanLower) || std::isfinite(d.spanUpper));
    lower.push_back(known ? std::optional(d.spanLower) : std::nullopt);
    upper.push_back(known ? std::optional(-d.spanUpper) : std::nullopt);
  }
  if (growsBeyondEveryBound(lower)) return {Limit::Kind::PlusInfinity};
  if (growsBeyondEveryBound(upper)) return {Limit::Kind::MinusInfinity};
  return {};
}

/// The limit of a quotient of polynomials, from their degrees and leading coefficients.
Limit rationalLimit(const terms::RationalForm& r, double sign) {
  if (r.numerator.empty()) return {Limit::Kind::Value, 0};
  const std::size_t n = r.numerator.size() - 1, m = r.denominator.size() - 1;
  const double lead = r.numerator.back() / r.denominator.back();
  if (n < m) return {Limit::Kind::Value, 0};
  if (n == m) return {Limit::Kind::Value, lead};
  const bool positive = (lead > 0) == (sign > 0 || (n - m) % 2 == 0);
  return {positive ? Limit::Kind::PlusInfinity : Limit::Kind::MinusInfinity};
}

}  // namespace

Limit limitAtInfinity(std::string_view text, double sign, const LimitSearch& search) {
  const terms::Term term(text);
  if (const std::optional<terms::RationalForm> r = terms::rationalForm(term); r && !search.whole) {
    return rationalLimit(*r, sign);
  }
  return enclosedLimit(term, sign, search);
}

std::string limitText(const Limit& limit, int width, int decimals) {
  switch (limit.kind) {
    case Limit::Kind::Value: return zahlzutext(limit.value, width, decimals);
    case Limit::Kind::PlusInfinity: return "+∞";
    case Limit::Kind::MinusInfinity: return "-∞";
    case Limit::Kind::None: break;
    case Limit::Kind::Undefined: return "";
  }
  return "unbestimmt";
}

}  // namespace base
