#include "search/enclosed_integral.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/exact_sum.h"
#include "platform/clock.h"
#include "terms/enclosure.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace search {
namespace {

/// Code built with the sanitizers runs several times slower, so the time below grows alike: what an integral proves
/// does not depend on the build.
#ifdef __SANITIZE_ADDRESS__
constexpr std::int64_t kSlowerBuild = 8;
#else
constexpr std::int64_t kSlowerBuild = 1;
#endif
/// Pieces that one integral may bound, each with up to four enclosures, and the processor's time in milliseconds it
/// may take, for long terms, whose enclosures cost more.
constexpr int kMostPieces = 40000;
constexpr std::int64_t kMostTime = 100 * kSlowerBuild;
/// The order of the rest of the Taylor form that encloses the values of a piece where their ball holds 0: high, since
/// what is left where two parts cancel may be far below their size.
constexpr int kValueOrder = 12;
/// The range is first cut into so many pieces.
constexpr int kFirstPieces = 64;
/// Of the integral, what the doubles of its sum leave open at least.
constexpr double kLeastShare = 1e-13;

struct Piece {
  double from = 0, to = 0;
  double lower = 0, upper = 0;  ///< of the integral over it
  bool asIs = false;            ///< its values are counted as they are
  /// Halving proves no closer bounds: every value passes the language's limit, or the term has no enclosure.
  bool final = false;
  /// What it leaves open; unbounded where a bound is, which comes first.
  double open() const { return std::isfinite(upper - lower) ? upper - lower : HUGE_VAL; }
  bool operator<(const Piece& other) const { return open() < other.open(); }
};

/// A bound moved outwards past the rounding of the operation that gave it.
double down(double x) { return std::nextafter(std::nextafter(x, -HUGE_VAL), -HUGE_VAL); }
double up(double x) { return std::nextafter(std::nextafter(x, HUGE_VAL), HUGE_VAL); }

class Integrator {
 public:
  Integrator(std::string_view text, const IntegralOptions& options)
      : term_(text),
        language_(term_, options.withoutLimits ? Mode::Pure : Mode::Language),
        series_(term_, Mode::Pure),
        withoutLimits_(options.withoutLimits),
        absolute_(options.absolute),
        precision_(options.precision),
        order_(std::max(2, options.order + options.order % 2)) {}

  /// Bounds of the integral over [from, to]: the width times the values there, narrowed, where the term is smooth,
  /// to its Taylor form about the middle.
  Piece bound(double from, double to) const {
    Piece piece{from, to};
    // The width, and the widths that enclose it where the difference of the doubles is rounded.
    const double narrow = down(to - from), wide = up(to - from);
    const auto times = [&](std::pair<double, double> values) {
      const auto [lower, upper] = absolute_ ? magnitudes(values) : values;
      return std::pair{down(lower * (lower < 0 ? wide : narrow)), up(upper * (upper > 0 ? wide : narrow))};
    };
    const terms::Enclosure e = language_.over(from, to);
    if (!countedAsIs(e)) {
      if (const std::optional<std::pair<double, double>> gap = besideAGap(from, to)) {
        std::tie(piece.lower, piece.upper) = times(*gap);
        piece.asIs = true;
        return piece;
      }
    }
    if (e.defined != terms::Defined::Nowhere) std::tie(piece.lower, piece.upper) = times(counted(e));
    piece.asIs = countedAsIs(e);
    if (!piece.asIs && !withoutLimits_) beyondTheLimit(e, narrow, piece);
    if (!(piece.asIs && e.continuous)) return piece;
    const terms::Enclosure values = absolute_ ? narrowed(e, from, to) : e;
    if (absolute_) {
      const auto [lower, upper] = times({values.lower, values.upper});
      piece.lower = std::max(piece.lower, lower);
      piece.upper = std::min(piece.upper, upper);
    }
    // The magnitude is the term itself, or its negative, where the term keeps its sign.
    const int sign = !absolute_ || values.lower > 0 ? 1 : values.upper < 0 ? -1 : 0;
    if (const std::optional<std::pair<double, double>> form = sign != 0 ? taylorForm(from, to) : std::nullopt) {
      piece.lower = std::max(piece.lower, sign > 0 ? form->first : -form->second);
      piece.upper = std::min(piece.upper, sign > 0 ? form->second : -form->first);
      return piece;
    }
    // Where the term has a corner, as ABS of a difference, the mean-value form of its parts keeps what cancels.
    if (const terms::Enclosure centred = language_.centredOver(from, to); countedAsIs(centred)) {
      const auto [lower, upper] = times({centred.lower, centred.upper});
      piece.lower = std::max(piece.lower, lower);
      piece.upper = std::min(piece.upper, upper);
    }
    return piece;
  }

 private:
  using Mode = terms::TermEnclosure::Mode;

  /// The values of a piece with a removable gap at an end, where the language has no value, from the series of the
  /// quotient at the gap: SIN(X)/X on [0, h], whose balls hold every value, lies between sin h/h and 1 there. The one
  /// place without a value counts for nothing. Without the language's limits every other place has a value, since
  /// the parts of the quotient have series over the whole piece and the rest of the denominator keeps 0 out; with
  /// them, the language's enclosure beside the gap must show that it refuses no value there but for its size.
  std::optional<std::pair<double, double>> besideAGap(double from, double to) const {
    for (const bool atFrom : {true, false}) {
      const double gap = atFrom ? from : to, far = atFrom ? to : from;
      // The term has no value at the gap, not one beyond the language's limit.
      if (series_.at(gap).defined != terms::Defined::Nowhere || series_.removableAt(gap) != true) continue;
      const terms::Enclosure values = series_.upToAVanishingQuotient(gap, far, precision_);
      if (!values.bounded()) continue;
      if (withoutLimits_) return std::pair{values.lower, values.upper};
      const terms::Enclosure rest =
          atFrom ? language_.over(std::nextafter(from, to), to) : language_.over(from, std::nextafter(to, from));
      const bool valued = (rest.defined == terms::Defined::Everywhere || rest.limitOnly) && !rest.unsupported;
      if (valued && std::max(std::abs(values.lower), std::abs(values.upper)) <= terms::kTooLarge / 2)
        return std::pair{values.lower, values.upper};
    }
    return std::nullopt;
  }

  /// The magnitudes of values between the bounds.
  static std::pair<double, double> magnitudes(std::pair<double, double> values) {
    const auto [lower, upper] = values;
    if (lower >= 0) return values;
    if (upper <= 0) return {-upper, -lower};
    return {0.0, std::max(-lower, upper)};
  }

  /// The values over a piece where they may be 0, narrowed to the Taylor polynomial of the term at its middle with a
  /// rest over the whole piece: where two parts cancel, as in SIN(X)-(SIN(X)+10^-7), the ball over a piece 0,16 wide
  /// holds every value between -0,3 and 0,3, and the Taylor form keeps within 10^-15 of -10^-7.
  terms::Enclosure narrowed(const terms::Enclosure& e, double from, double to) const {
    if (e.excludesZero()) return e;
    const double m = from / 2 + to / 2;
    const std::vector<terms::Enclosure> at = series_.derivativesOver(m, m, kValueOrder - 1, precision_);
    const std::vector<terms::Enclosure> over = series_.derivativesOver(from, to, kValueOrder, precision_);
    if (at.size() < kValueOrder || over.size() <= kValueOrder || !over[kValueOrder].regular()) return e;
    // Each power t^j of the distance t from m, over the piece, lies between -far^j (odd j) or 0 (even j) and far^j;
    // t^0 is 1.
    const double far = up(std::max(m - from, to - m));
    double lower = 0, upper = 0, power = 1, factorial = 1;
    for (int j = 0; j <= kValueOrder; ++j) {
      if (j > 0) power = up(power * far), factorial *= j;
      const terms::Enclosure& d = j < kValueOrder ? at[static_cast<std::size_t>(j)] : over[kValueOrder];
      if (!d.regular()) return e;
      const double most = up(power / factorial), least = j == 0 ? 1.0 : j % 2 == 0 ? 0.0 : -most;
      lower = down(
          lower + std::min({down(d.lower * least), down(d.lower * most), down(d.upper * least), down(d.upper * most)}));
      upper = up(upper + std::max({up(d.lower * least), up(d.lower * most), up(d.upper * least), up(d.upper * most)}));
    }
    terms::Enclosure values = e;
    if (std::isfinite(lower) && std::isfinite(upper)) {
      values.lower = std::max(e.lower, lower);
      values.upper = std::min(e.upper, upper);
    }
    return values;
  }

  /// Every value is usable, and counted as it is: within the language's limit, where it holds.
  bool countedAsIs(const terms::Enclosure& e) const {
    return e.defined == terms::Defined::Everywhere && !e.unsupported && !e.mayBeClamped && e.bounded() &&
           (withoutLimits_ || std::max(std::abs(e.lower), std::abs(e.upper)) <= terms::kTooLarge);
  }

  /// The values as they are counted: those refused, or beyond the language's limit where it holds, as 0.
  std::pair<double, double> counted(const terms::Enclosure& e) const {
    if (countedAsIs(e)) return {e.lower, e.upper};
    const double most = withoutLimits_ ? HUGE_VAL : terms::kTooLarge;
    if (e.unsupported) return {-most, most};
    const double lower = std::isnan(e.lower) ? -most : std::clamp(e.lower, -most, 0.0);
    const double upper = std::isnan(e.upper) ? most : std::clamp(e.upper, 0.0, most);
    return {lower, upper};
  }

  /// Where the language refuses or clamps values of the piece, the term as mathematics reads it may pass its limit of
  /// 10^10 there, as beside the pole of 1/X: the side beyond the limit is then left without a bound, which counting
  /// those values 0 would give. Where the language refuses values only for their size, the pure values bound the
  /// other side: the lower bound of 1/X over [2^-40, 2^-39] is 0,5, so that it grows with the pieces at the pole.
  void beyondTheLimit(const terms::Enclosure& e, double narrow, Piece& piece) const {
    const terms::Enclosure pure = series_.over(piece.from, piece.to);
    if (pure.unsupported || e.unsupported) {
      piece.lower = -HUGE_VAL, piece.upper = HUGE_VAL, piece.final = true;
      return;
    }
    if (pure.defined == terms::Defined::Nowhere) return;
    const bool above = !(pure.upper <= terms::kTooLarge), below = !(pure.lower >= -terms::kTooLarge);
    if (!above && !below) return;
    const bool asPure = e.limitOnly && pure.defined == terms::Defined::Everywhere;
    piece.final = asPure && (pure.lower > terms::kTooLarge || pure.upper < -terms::kTooLarge);
    if (absolute_) {
      piece.upper = HUGE_VAL;
      const double least = pure.lower > 0 ? pure.lower : pure.upper < 0 ? -pure.upper : 0;
      if (asPure) piece.lower = std::max(piece.lower, down(least * narrow));
      return;
    }
    if (above) piece.upper = HUGE_VAL;
    if (below) piece.lower = -HUGE_VAL;
    if (asPure && pure.lower > 0) piece.lower = std::max(piece.lower, down(pure.lower * narrow));
    if (asPure && pure.upper < 0) piece.upper = std::min(piece.upper, up(pure.upper * narrow));
  }

  /// The integral over [from, to] of the Taylor polynomial at the middle m, and the rest f⁽ⁿ⁾(ξ)·t^n/n! over the whole
  /// piece: a piece of SIN(100*X) 0,01 wide is bounded within 10^-11 where the width times its values leaves 0,02
  /// open. The powers are those of the distances from m to the ends, which are exact where m is, so that what a piece
  /// leaves open does not grow with the number of pieces: the 6e^-30 of SIN(X)+EXP(0-30) over [-3, 3] stays apart from
  /// 0 over thousands.
  std::optional<std::pair<double, double>> taylorForm(double from, double to) const {
    const double m = from / 2 + to / 2;
    const std::vector<terms::Enclosure> at = series_.derivativesOver(m, m, order_ - 1, precision_);
    const std::vector<terms::Enclosure> over = series_.derivativesOver(from, to, order_, precision_);
    const auto rest = static_cast<std::size_t>(order_);
    if (std::ssize(at) < order_ || over.size() <= rest || !over[rest].regular()) return std::nullopt;
    for (const terms::Enclosure& d : at) {
      if (!d.regular()) return std::nullopt;
    }
    // ∫ (x - m)^j dx over the piece is (u^(j+1) - (-v)^(j+1))/(j+1), with u = to - m and v = m - from.
    const Power u(distance(to, m)), v(distance(m, from));
    // From the highest power down, so that the small terms are rounded at their own size, not at that of the first.
    double lower = 0, upper = 0;
    for (int j = order_; j >= 0; --j) {
      const terms::Enclosure& d = j < order_ ? at[static_cast<std::size_t>(j)] : over[rest];
      const auto [least, most] = u.integralWith(v, j);
      lower = down(
          lower + std::min({down(d.lower * least), down(d.lower * most), down(d.upper * least), down(d.upper * most)}));
      upper = up(upper + std::max({up(d.lower * least), up(d.lower * most), up(d.upper * least), up(d.upper * most)}));
    }
    if (!std::isfinite(lower) || !std::isfinite(upper)) return std::nullopt;
    return std::pair{lower, upper};
  }

  /// Bounds of a - b ≥ 0: the difference itself where it is exact.
  static std::pair<double, double> distance(double a, double b) {
    const double d = a - b;
    // Knuth's two-sum: d + error is exactly a - b.
    const double back = d - a, error = (a - (d - back)) + (-b - back);
    if (error == 0) return {d, d};
    return {std::max(0.0, std::nextafter(d, -HUGE_VAL)), std::nextafter(d, HUGE_VAL)};
  }

  /// The powers of a distance from the middle, rounded outwards, from the first on.
  class Power {
   public:
    explicit Power(std::pair<double, double> distance) : distance_(distance) {}

    /// Bounds of (this^(j+1) - (-other)^(j+1)) / (j+1)!: of this + other, exact where both are, for j = 0.
    std::pair<double, double> integralWith(const Power& other, int j) const {
      const auto [a, b] = power(j + 1);
      const auto [c, d] = other.power(j + 1);
      // (a + c) - a is exactly c only where a + c is exact.
      if (j == 0 && a == b && c == d && distance(a + c, a) == std::pair{c, c}) return {a + c, a + c};
      double n = 1;  // exact up to 22!
      for (int k = 2; k <= j + 1; ++k) n *= k;
      if (j % 2 == 0) return {down(down(a + c) / n), up(up(b + d) / n)};
      return {down(down(a - d) / n), up(up(b - c) / n)};
    }

   private:
    std::pair<double, double> power(int k) const {
      std::pair<double, double> bounds = distance_;
      for (int i = 1; i < k; ++i) bounds = {down(bounds.first * distance_.first), up(bounds.second * distance_.second)};
      return bounds;
    }

    std::pair<double, double> distance_;
  };

  terms::Term term_;
  terms::TermEnclosure language_, series_;
  bool withoutLimits_, absolute_;
  long precision_;
  int order_;  ///< of the rest of the Taylor form: even, so that its power keeps its sign
};

/// The sum of the pieces' bounds without rounding on the way, moved outwards past the one rounding at its end: the
/// integral 6e^-30 of SIN(X)+EXP(0-30) over [-3, 3] is what the pieces' bounds of about ±0,1 leave, far below the
/// rounding of any running sum of them. A piece without an upper bound leaves the lower one as it is.
IntegralBounds total(const std::vector<Piece>& pieces) {
  const auto sum = [&](double Piece::*bound) {
    base::ExactSum exact;
    double beyond = 0;  // infinite, or NaN, where a piece's bound is
    for (const Piece& p : pieces) {
      if (std::isfinite(p.*bound)) {
        exact.add(p.*bound);
      } else {
        beyond += p.*bound;
      }
    }
    return beyond != 0 || std::isnan(beyond) ? beyond : static_cast<double>(exact.value());
  };
  return {.lower = down(sum(&Piece::lower)),
          .upper = up(sum(&Piece::upper)),
          .throughout = std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.asIs; })};
}

}  // namespace

IntegralBounds enclosedIntegral(std::string_view term, double a, double b, const IntegralOptions& options) {
  if (!(a < b)) return {.proven = true, .throughout = true};
  const double tolerance = options.tolerance, share = std::max(options.share, kLeastShare);
  const std::function<bool()>& keepGoing = options.keepGoing;
  const Integrator integrator(term, options);
  std::priority_queue<Piece> open;
  std::vector<Piece> done;
  // The sums of the finite bounds: a bound that halving cannot make finite leaves the rest to be bounded closely.
  long double lower = 0, upper = 0;
  const auto count = [&](const Piece& piece, int sign) {
    if (std::isfinite(piece.lower)) lower += sign * piece.lower;
    if (std::isfinite(piece.upper)) upper += sign * piece.upper;
  };
  const auto add = [&](const Piece& piece) {
    count(piece, 1);
    if (piece.final) {
      done.push_back(piece);
    } else {
      open.push(piece);
    }
  };
  for (int k = 0; k < kFirstPieces; ++k) {
    add(integrator.bound(k == 0 ? a : a + (b - a) * k / kFirstPieces,
                         k + 1 == kFirstPieces ? b : a + (b - a) * (k + 1) / kFirstPieces));
  }
  const std::int64_t deadline = platform::threadTicks() + kMostTime;
  const auto enough = [&] {
    // A bound that is not finite is never enough, whatever share of an unbounded middle it leaves open.
    if (!open.empty() && open.top().open() == HUGE_VAL) return false;
    const double middle = static_cast<double>(lower / 2 + upper / 2);
    return std::isfinite(middle) && upper - lower <= std::max(tolerance, share * std::abs(middle));
  };
  for (int pieces = kFirstPieces; !open.empty() && !enough() && pieces < kMostPieces; pieces += 2) {
    if (pieces % 64 == 0 && (platform::threadTicks() > deadline || (keepGoing && !keepGoing()))) break;
    const Piece worst = open.top();
    open.pop();
    const double middle = worst.from / 2 + worst.to / 2;
    if (!(middle > worst.from && middle < worst.to)) {
      // Between two neighbouring doubles nothing is left to halve.
      done.push_back(worst);
      continue;
    }
    count(worst, -1);
    add(integrator.bound(worst.from, middle));
    add(integrator.bound(middle, worst.to));
  }
  for (; !open.empty(); open.pop()) done.push_back(open.top());
  IntegralBounds bounds = total(done);
  bounds.proven = std::isfinite(bounds.lower) && std::isfinite(bounds.upper) &&
                  bounds.upper - bounds.lower <= 1.01 * std::max(tolerance, share * std::abs(bounds.middle()));
  return bounds;
}

std::optional<IntegralBounds> closeIntegral(std::string_view term, double a, double b, IntegralOptions options) {
  options.tolerance = 0;
  options.share = 1e-5;
  std::optional<IntegralBounds> best;
  constexpr std::pair<long, int> kTries[] = {{64, 6}, {256, 6}, {256, 16}};
  for (const auto& [precision, order] : kTries) {
    options.precision = precision;
    options.order = order;
    const IntegralBounds bounds = enclosedIntegral(term, a, b, options);
    if (!std::isfinite(bounds.lower) || !std::isfinite(bounds.upper)) continue;
    if (!best || bounds.upper - bounds.lower < best->upper - best->lower) best = bounds;
    if (bounds.proven && (bounds.lower > 0 || bounds.upper < 0)) break;
  }
  return best;
}

}  // namespace search
