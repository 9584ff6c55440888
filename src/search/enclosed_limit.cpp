#include "search/enclosed_limit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/term.h"

// The limit of a term that is no rational function is read from its enclosures, without the language's limits and with
// π, e and φ exact, at x = m·2^(2^k) for k = 1 … 60: far enough out that ln x/x^0.01 is plainly 0, and cheap in ball
// arithmetic, whose exponents have no bound. Over k the slow terms become simple: ln x doubles at each step, ln ln x
// grows by ln 2, and 1/ln x halves. So a value is read where the enclosures have settled or approach it geometrically,
// and growth beyond every bound where their bounds grow at least as fast as a root of ln ln x; anything slower, such as
// 1/ln ln x, is left undecided rather than guessed. Values that recur apart are never read from here: only a period
// proves them (recurring_limit.h).
namespace search {
namespace {

using terms::Defined;
using terms::Enclosure;
using terms::TermEnclosure;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

constexpr int kLastDoubling = 60;
/// No value is read from doublings before this one.
constexpr int kFirstSettled = 6;
/// A value is read from the last so many narrow doublings.
constexpr int kSettling = 4;
/// An enclosure narrower than this share of its size, or of 1, pins a value down.
constexpr double kNarrow = 1e-12;
/// A value is given where its error is below this share of its size, or of 1.
constexpr double kAccuracy = 1e-9;
/// A slower geometric approach, in which each step takes less than a twentieth of what is left, is not extrapolated.
constexpr double kSlowestRatio = 0.95;
/// The ratio of the steps is steady where it changes by less than this share of what one step leaves.
constexpr double kSteadyRatio = 1e-6;
/// Growth beyond every bound: over so many doublings in a row each step no smaller than 1 - kSlowestGrowth/t of the
/// one before, with t = log2 ln x. The root of ln ln x grows so (its steps shrink as 1 - 1/(2t)); 2 - 1/ln ln x,
/// which settles, does not (1 - 2/t).
constexpr int kGrowing = 8;
constexpr double kSlowestGrowth = 0.75;
/// And the ratios of their steps known to so much at least.
constexpr double kResolvedRatio = 1e-9;
/// Below the doubles the values settle at a constant only where their powers of two stay within this many of each
/// other over the last doublings.
constexpr std::int64_t kSteadyScale = 64;
/// Or the bounds grow out of the doubles and stay beyond them for so many doublings, as long as the enclosures see.
constexpr int kBeyondDoubles = 4;

/// 128 bits first; where that leaves an enclosure wide, as a cancellation of powers of x does, enough for the fourth
/// power of x to keep its digits, within a bound on the cost.
constexpr long kLowPrecision = 128;
constexpr long kHighestPrecision = 4 * 4096 + 64;

long highPrecisionAt(int k) { return std::min(kHighestPrecision, 64 + (4L << std::min(k, 20))); }
/// Beyond this doubling not even x itself keeps its digits at the highest precision: more cannot help.
constexpr int kLastSharpened = 14;

/// Three places of each doubling, with three different fractional parts, where a periodic term such as FRAC(X) or
/// SIN(PI*X) shows different values.
struct Place {
  double mantissa, fraction;
};
constexpr Place kPlaces[] = {{1.0731, 0.2731}, {1.3717, 0.6180}, {1.7071, 0.8827}};
/// For a sequence, four neighbouring whole places beside two powers of 2, which show periods up to four; the long
/// stretches show longer ones.
constexpr double kWholeMantissas[] = {1, 1.3717};
constexpr long kWholeOffsets[] = {0, 1, 2, 3};
/// A stretch beyond the first place, longer than a period of the circular functions: there a term that returns
/// towards 0 between its peaks, as x·(1 + sin x), shows it. In pieces, since one ball as wide as the stretch would
/// lose the lower bound of a steep term such as e^x.
constexpr double kSpan = 8;
constexpr int kSpanPieces = 16;
/// A piece whose enclosure tells nothing is halved so often at most, or where a steep term needs it, more often over a
/// few doublings.
constexpr int kHalvings = 4;
constexpr int kSteepHalvings = 6;
constexpr std::size_t kSteepDoublings = 2;
/// The time for sharper enclosures and stretches, in milliseconds of the processor's, which the load of the machine
/// does not move.
constexpr std::int64_t kMostProcessorTime = 500;
/// A value needs the term defined over the stretches of so many narrow doublings, from this one on.
constexpr int kBetween = 2;
constexpr int kFirstBetween = 3;
/// A step far out may repeat with a period that every place of a doubling meets at the same phase, as INT(X/32+0.5) -
/// INT(X/32) does, which is 0 at each of them and 1 half of the time: a value must hold over so long a stretch beyond
/// the first place of the last narrow doublings, in pieces, each halved so often at most where a step may jump in it.
constexpr double kLongStretch = 0x1p22;
constexpr int kLongStretchPieces = 16;
constexpr int kLongStretchHalvings = 2;
constexpr int kLongStretchDoublings = 2;
/// A step may also repeat with a period longer than that stretch, or one that is odd, which every place of a doubling
/// meets at one phase: places 2^s beyond the first, s = 0 … kLastPhase, meet it at others, since the first place is a
/// multiple of a power of two far larger from the doubling kFirstAligned on, where x has 128 binary digits. They keep
/// their digits at doublings up to kLastPhaseDoubling, where x has 2^k digits, with kPhaseBits more.
constexpr int kLastPhase = 52;
constexpr int kLastPhaseDoubling = 10;
constexpr int kFirstAligned = 7;
constexpr long kPhaseBits = 128;
/// A term may return from its value in dips between the places that come back however
/// far out, as e^(-x·(1 + sin x)) returns to 1 beside each zero of 1 + sin x. Those dips narrow as x grows (to about
/// 2^-30 at the sixth doubling), so they are sought over the stretches of the doublings up to this one, in pieces
/// halved so often at most.
constexpr int kLastDeparture = 6;
constexpr int kDepartureHalvings = 64;
/// The stretches they are sought over, each where the one before shows nothing, with so many enclosures at most:
/// longer than the periods a pupil types, as that of SIN(X/10), then longer than slower ones, as that of
/// SIN(X/1000), with few and wide dips in it, where a cancellation widens the balls of a settling term over many
/// pieces, as those of DIGAMMA(X)-LN(X).
struct DepartureStretch {
  double length;
  int mostEnclosures;
};
constexpr DepartureStretch kDepartureStretches[] = {{64, 2000}, {0x1p14, 600}, {0x1p22, 600}};
/// The search of a doubling's stretch ends where no piece may reach so many times as far as one is proven to: the
/// farthest the values lie outside is then known to within that factor.
constexpr double kDepartureAccuracy = 1.25;
/// Values that come back to a dip do so over two doublings in a row, the second time at least this share as far out
/// as the first, which settling values do not: 1/ln x halves from one doubling to the next, and with the accuracy of
/// the first that leaves at most 0,625 of it.
constexpr double kReturningShare = 0.7;
constexpr int kReturning = 2;

/// v·2^from as a multiple of 2^to.
double rescaled(double v, std::int64_t from, std::int64_t to) {
  constexpr std::int64_t kBeyondEveryDouble = 2200;
  return std::ldexp(v, static_cast<int>(std::clamp(from - to, -kBeyondEveryDouble, kBeyondEveryDouble)));
}

/// The enclosures of a term at several places, joined.
struct Bounds {
  double lower = kInfinity, upper = -kInfinity;
  /// The same as multiples of 2^scale, which tell values beyond the doubles apart.
  double scaledLower = kInfinity, scaledUpper = -kInfinity;
  std::int64_t scale = 0;
  /// log2 of the least magnitude, which goes on where the doubles end.
  double magnitudeLog2 = kInfinity;
  bool defined = true;    ///< defined at every place
  bool undefined = true;  ///< defined at none
  bool proven = false;    ///< defined everywhere in the enclosure of some place: a value there is proven
  /// Some enclosure is wide, or only partly defined, although it has values: more precision may narrow it.
  bool wide = false;

  void join(const Enclosure& e) {
    defined = defined && e.defined == Defined::Everywhere;
    proven = proven || e.defined == Defined::Everywhere;
    const bool first = undefined;
    undefined = undefined && e.defined == Defined::Nowhere;
    if (e.defined == Defined::Nowhere) return;
    lower = std::min(lower, e.lower);
    upper = std::max(upper, e.upper);
    joinScaled(e, first);
    magnitudeLog2 = std::min(magnitudeLog2, e.leastMagnitudeLog2);
    wide = wide || e.defined == Defined::Partly || !(narrowEnclosure(e.lower, e.upper) || beyond(e.lower, e.upper));
  }

  /// The middle, as a multiple of 2^scale.
  double middle() const { return scaledLower / 2 + scaledUpper / 2; }
  /// Defined everywhere and narrow: a value, if need be beyond the doubles; below them one that is as good as 0 where
  /// its multiples of 2^scale are not narrow.
  bool narrow() const {
    return defined && (narrowEnclosure(scaledLower, scaledUpper) || (scale < 0 && narrowEnclosure(lower, upper)));
  }
  /// The bounds as multiples of 2^to.
  double lowerAt(std::int64_t to) const { return rescaled(scaledLower, scale, to); }
  double upperAt(std::int64_t to) const { return rescaled(scaledUpper, scale, to); }

  static bool narrowEnclosure(double lower, double upper) {
    return std::isfinite(lower) && std::isfinite(upper) &&
           upper - lower <= kNarrow * std::max({1.0, std::abs(lower), std::abs(upper)});
  }
  /// Every value is too large for a double, with one sign.
  static bool beyond(double lower, double upper) { return lower >= kLargest || upper <= -kLargest; }

 private:
  void joinScaled(const Enclosure& e, bool first) {
    if (first) {
      scaledLower = e.scaledLower;
      scaledUpper = e.scaledUpper;
      scale = e.scale;
      return;
    }
    const std::int64_t common = std::max(scale, e.scale);
    scaledLower = std::min(lowerAt(common), rescaled(e.scaledLower, e.scale, common));
    scaledUpper = std::max(upperAt(common), rescaled(e.scaledUpper, e.scale, common));
    scale = common;
  }
};

struct Doubling {
  int k = 0;
  long precision = kLowPrecision;
  Bounds places;
};

/// A piece of a stretch far out and the bounds of its enclosure there, as multiples of a power of two.
struct DeparturePiece {
  double mantissa;  ///< of the place it lies beyond
  double from, to;
  int depth;
  double low, high;
  bool everywhere;  ///< defined everywhere on it
  /// The distance of the value at its middle from the band, where that lies outside: the ball of a piece about the
  /// bottom of a dip stays wider than its values by the precision Arb gives a wide ball, that of one place does not.
  double atMiddle = 0;
};

/// The pieces of a stretch that may still lie outside a band, and the farthest that one is proven to lie.
class Departures {
 public:
  /// `wanted` > 0 asks only whether some piece lies so far outside.
  /// Only a distance beyond `least` counts: a piece that cannot reach farther tells nothing.
  Departures(double lower, double upper, double wanted, double least)
      : lower_(lower), upper_(upper), wanted_(wanted), least_(least) {}

  /// Whether a piece lies as far outside as wanted.
  bool found() const { return wanted_ > 0 && most >= wanted_; }
  double wanted() const { return wanted_; }
  /// The farthest distance proven, where it counts.
  double counted() const { return most > least_ ? most : 0; }
  double lower() const { return lower_; }
  double upper() const { return upper_; }

  void add(const DeparturePiece& piece) {
    if (piece.everywhere && (piece.low > upper_ || piece.high < lower_)) {
      most = std::max(most, piece.low > upper_ ? piece.low - upper_ : lower_ - piece.high);
    }
    most = std::max(most, piece.atMiddle);
    if (mayTell(piece) && piece.depth < kDepartureHalvings) open_.push_back(piece);
  }

  /// Whether a piece may still tell more.
  bool open() {
    std::erase_if(open_, [&](const DeparturePiece& p) { return !mayTell(p); });
    return !open_.empty();
  }

  /// The piece to halve next: of those that may reach farthest, by powers of two, where the balls of pieces differ in
  /// their last digits, the one nearest to lying outside. So a dip is followed down to its bottom, and not along its
  /// flanks, which straddle the band however narrow.
  DeparturePiece next() {
    const auto best = std::ranges::max_element(open_, [&](const DeparturePiece& a, const DeparturePiece& b) {
      const int powerA = power(a), powerB = power(b);
      if (powerA != powerB) return powerA < powerB;
      return nearness(a) < nearness(b) || (nearness(a) == nearness(b) && a.depth < b.depth);
    });
    const DeparturePiece piece = *best;
    open_.erase(best);
    return piece;
  }

  double most = 0;

 private:
  double reach(const DeparturePiece& p) const { return std::max(p.high - upper_, lower_ - p.low); }
  /// Whether a piece may reach as far as wanted, or farther than kDepartureAccuracy times as far as one is proven to.
  bool mayTell(const DeparturePiece& p) const {
    const double r = reach(p);
    return r > least_ && (wanted_ > 0 ? r >= wanted_ : r > kDepartureAccuracy * most);
  }
  double nearness(const DeparturePiece& p) const { return std::max(p.low - upper_, lower_ - p.high); }
  int power(const DeparturePiece& p) const {
    const double r = reach(p);
    return std::isfinite(r) ? std::ilogb(r) : std::numeric_limits<int>::max();
  }

  double lower_, upper_, wanted_, least_;
  std::vector<DeparturePiece> open_;
};

/// The term far out on one side: its enclosures at the places of each doubling and over stretches beyond them. What
/// goes beyond one enclosure at each place at the low precision, sharper enclosures and stretches, has a budget of
/// the processor's time: plenty for what pupils type, while a term of thousands of characters does not take seconds.
class FarOut {
 public:
  FarOut(const terms::Term& term, double sign, bool whole, long leastPrecision)
      : f_(term, TermEnclosure::Mode::Exact),
        sign_(sign),
        whole_(whole),
        low_(std::max(kLowPrecision, leastPrecision)),
        deadline_(platform::threadTicks() + kMostProcessorTime) {}

  bool supported() const { return f_.supported(); }
  bool inTime() const { return platform::threadTicks() < deadline_; }

  std::vector<Doubling> ladder() {
    std::vector<Doubling> doublings;
    for (int k = 1; k <= kLastDoubling; ++k) {
      Doubling d{.k = k, .precision = low_, .places = placesAt(k, low_)};
      const long sharper = sharperAt(k);
      if (d.places.wide && k <= kLastSharpened && sharper > low_ && inTime()) {
        d.precision = sharper;
        d.places = placesAt(k, d.precision);
      }
      doublings.push_back(d);
    }
    return doublings;
  }

  /// What matters of the stretches beyond the places: only where the term is defined, or also its sign.
  enum class Need : std::uint8_t { Domain, Sign };

  /// Whether the values over the long stretch beyond the first place of a doubling lie between `lower` and `upper`
  /// (multiples of 2^scale), where the term has them, wherever a step of the term may jump; elsewhere it is enough
  /// that they may. Whether it has values between the places is asked apart (`definedBetween`); a sequence needs them
  /// only at the whole places, and may have none between them, as (-1)^X. Where it has poles between them,
  /// `besidePoles`, as tan k has, a whole place may lie as close to one as the stretch is long, and its value may
  /// leave any bound: there a piece that may hold a pole passes only where its values are proven within the bounds.
  bool keepsWithin(const Doubling& d, double lower, double upper, std::int64_t scale, bool besidePoles) {
    return allPieces([&](double from, double to) {
      return pieceKeepsWithin(d, {lower, upper, scale, besidePoles}, from, to, kLongStretchHalvings);
    });
  }

  /// Whether the values over the long stretch beyond the first place of a doubling keep the sign of `direction` and
  /// at least half the digits of 2^leastLog2, where the term has them, wherever a step of the term may jump, as
  /// x·(INT(X/32+0.5)-INT(X/32)) grows at every place and is 0 half of the time between them; for a sequence with
  /// poles between its places, `besidePoles`, also in a piece that may hold one, as in `keepsWithin`.
  bool keepsGrowing(const Doubling& d, double direction, double leastLog2, bool besidePoles) {
    return allPieces([&](double from, double to) {
      return pieceKeepsGrowing(d, {direction, leastLog2, besidePoles}, from, to, kLongStretchHalvings);
    });
  }

  /// The enclosures at the places 2^s beyond the first place of a doubling, each with enough bits to keep the place's
  /// digits; none beyond kLastPhaseDoubling, where no precision within reach keeps them.
  std::vector<Enclosure> phasesAt(const Doubling& d) {
    std::vector<Enclosure> phases;
    if (d.k > kLastPhaseDoubling) return phases;
    const std::int64_t exponent = std::int64_t{1} << d.k;
    const long precision = std::max(d.precision, exponent + kPhaseBits);
    for (int s = 0; s <= kLastPhase && inTime(); ++s) {
      const double beyond = std::ldexp(1.0, s);
      phases.push_back(whole_ ? f_.atWhole(sign_ * kWholeMantissas[0], exponent, static_cast<long>(beyond), precision)
                              : f_.atScaled(sign_ * kPlaces[0].mantissa, exponent, precision,
                                            sign_ * (beyond + kPlaces[0].fraction),
                                            sign_ * (beyond + kPlaces[0].fraction)));
    }
    return phases;
  }

  /// Whether the term is defined at the places 2^s beyond the first of a doubling, with values between `lower` and
  /// `upper` (multiples of 2^scale); where no step of the term can jump between them, as none of DIGAMMA(X)-LN(X) can,
  /// it is enough that it does not.
  bool phasesWithin(const Doubling& d, double lower, double upper, std::int64_t scale) {
    if (d.k > kLastPhaseDoubling) return true;
    const double farthest = sign_ * std::ldexp(1.0, kLastPhase + 1);
    const long precision = std::max(d.precision, (std::int64_t{1} << d.k) + kPhaseBits);
    if (f_.atScaled(sign_ * kPlaces[0].mantissa, std::int64_t{1} << d.k, precision, 0, farthest).continuous)
      return true;
    const std::vector<Enclosure> phases = phasesAt(d);
    if (phases.size() <= kLastPhase) return false;  // out of time
    return std::ranges::all_of(phases, [&](const Enclosure& e) {
      return e.defined == Defined::Everywhere && rescaled(e.scaledLower, e.scale, scale) >= lower &&
             rescaled(e.scaledUpper, e.scale, scale) <= upper;
    });
  }

  /// How far the values over a stretch beyond the first place of a doubling are proven to lie outside the band from
  /// `lower` to `upper` (multiples of 2^scale; `upper` may be infinite): the largest distance of a piece whose
  /// enclosure lies wholly outside it, or 0 where none is found; nothing where the search ends before it knows that
  /// distance to within kDepartureAccuracy. With `wanted` > 0 only whether a piece lies at least so far outside: that
  /// distance or more where one does, and nothing where none is found. The stretch is the first of kDepartureStretches,
  /// or an eighth of the place where that is shorter; where it shows nothing, the next, for a slower period. Pieces
  /// that reach beyond the band are halved, as `Departures::next` chooses them, so that a narrow dip is followed down
  /// to where it is proven. A ball that a cancellation widens never lies wholly outside, and tells nothing. Beyond
  /// kLastDeparture no halving within reach finds a dip: nothing is proven there.
  std::optional<double> departureAt(const Doubling& d, double lower, double upper, std::int64_t scale,
                                    double wanted = 0, double least = 0) {
    if (d.k > kLastDeparture) return std::nullopt;
    const double most = std::ldexp(kPlaces[0].mantissa, static_cast<int>(std::int64_t{1} << d.k) - 3);
    std::optional<double> departure;
    for (const DepartureStretch& stretch : kDepartureStretches) {
      departure = departureOver(d, std::min(stretch.length, most), stretch.mostEnclosures,
                                {lower, upper, wanted, least}, scale);
      const bool nothing = wanted > 0 ? !departure : departure && *departure == 0;
      if (!nothing || stretch.length >= most) break;
    }
    return departure;
  }

  /// `departureAt` over the stretch of the given length.
  std::optional<double> departureOver(const Doubling& d, double length, int mostEnclosures, Departures departures,
                                      std::int64_t scale) {
    const std::int64_t exponent = std::int64_t{1} << d.k;
    const long precision = std::max(d.precision, exponent + 2 * kPhaseBits);
    int enclosures = 0;
    for (int piece = 0; piece < kSpanPieces; ++piece, ++enclosures) {
      departures.add(departurePiece(kPlaces[0].mantissa, exponent, precision, scale,
                                    sign_ * length * piece / kSpanPieces, sign_ * length * (piece + 1) / kSpanPieces, 0,
                                    departures));
    }
    for (; !departures.found() && departures.open() && enclosures < mostEnclosures && inTime(); enclosures += 2) {
      const DeparturePiece piece = departures.next();
      const double middle = piece.from / 2 + piece.to / 2;
      departures.add(
          departurePiece(piece.mantissa, exponent, precision, scale, piece.from, middle, piece.depth + 1, departures));
      departures.add(
          departurePiece(piece.mantissa, exponent, precision, scale, middle, piece.to, piece.depth + 1, departures));
    }
    if (departures.wanted() > 0) return departures.found() ? std::optional(departures.most) : std::nullopt;
    if (departures.open()) return std::nullopt;
    return departures.counted();
  }

  /// The stretch beyond the first place of a doubling, in pieces.
  Bounds spanAt(const Doubling& d, Need need, int halvings = kHalvings) {
    Bounds b;
    for (int piece = 0; piece < kSpanPieces; ++piece) {
      const double from = sign_ * kSpan * piece / kSpanPieces, to = sign_ * kSpan * (piece + 1) / kSpanPieces;
      joinPiece(b, d.k, d.precision, from, to, need, halvings);
    }
    return b;
  }

 private:
  Bounds placesAt(int k, long precision) const {
    Bounds b;
    const std::int64_t exponent = std::int64_t{1} << k;
    if (whole_) {
      for (const double m : kWholeMantissas) {
        for (const long offset : kWholeOffsets) b.join(f_.atWhole(sign_ * m, exponent, offset, precision));
      }
      return b;
    }
    for (const Place& p : kPlaces) {
      b.join(f_.atScaled(sign_ * p.mantissa, exponent, precision, sign_ * p.fraction, sign_ * p.fraction));
    }
    return b;
  }

  DeparturePiece departurePiece(double mantissa, std::int64_t exponent, long precision, std::int64_t scale, double from,
                                double to, int depth, const Departures& band) const {
    const Enclosure e = f_.atScaled(sign_ * mantissa, exponent, precision, from, to);
    if (e.defined == Defined::Nowhere) return {mantissa, from, to, kDepartureHalvings, 0, 0, false};
    const double middle = from / 2 + to / 2;
    const Enclosure m = f_.atScaled(sign_ * mantissa, exponent, precision, middle, middle);
    double atMiddle = 0;
    if (m.defined == Defined::Everywhere) {
      const double low = rescaled(m.scaledLower, m.scale, scale), high = rescaled(m.scaledUpper, m.scale, scale);
      atMiddle = std::max({0.0, low - band.upper(), band.lower() - high});
    }
    return {.mantissa = mantissa,
            .from = from,
            .to = to,
            .depth = depth,
            .low = rescaled(e.scaledLower, e.scale, scale),
            .high = rescaled(e.scaledUpper, e.scale, scale),
            .everywhere = e.defined == Defined::Everywhere,
            .atMiddle = atMiddle};
  }

  /// Joins the enclosure over a piece of a stretch, from `from` to `to` beyond the first place; where it does not tell
  /// what is needed, as Γ over a wide ball far out, or e^(x²), whose ball over a wide piece holds 0, that at a higher
  /// precision or those over its halves, down to `depth` halvings.
  void joinPiece(Bounds& b, int k, long precision, double from, double to, Need need, int depth) {
    if (!inTime()) return b.join(Enclosure{});  // which says nothing
    const Enclosure e = f_.atScaled(sign_ * kPlaces[0].mantissa, std::int64_t{1} << k, precision, from, to);
    const bool tells = e.defined == Defined::Nowhere ||
                       (e.defined == Defined::Everywhere &&
                        (need == Need::Sign ? e.excludesZero() : std::isfinite(e.lower) || std::isfinite(e.upper)));
    if (tells || depth == 0) return b.join(e);
    if (k <= kLastSharpened && precision < sharperAt(k)) {
      return joinPiece(b, k, sharperAt(k), from, to, need, depth);
    }
    const double middle = from / 2 + to / 2;
    joinPiece(b, k, precision, from, middle, need, depth - 1);
    joinPiece(b, k, precision, middle, to, need, depth - 1);
  }

  struct Band {
    double lower, upper;
    std::int64_t scale;
    bool besidePoles;
  };

  bool pieceKeepsWithin(const Doubling& d, const Band& band, double from, double to, int depth) {
    if (!inTime()) return false;
    const Enclosure e = f_.atScaled(sign_ * kPlaces[0].mantissa, std::int64_t{1} << d.k, d.precision, from, to);
    if (e.defined == Defined::Nowhere) return whole_;
    const double lower = rescaled(e.scaledLower, e.scale, band.scale),
                 upper = rescaled(e.scaledUpper, e.scale, band.scale);
    if (lower >= band.lower && upper <= band.upper) return true;
    // A continuous piece that may hold the value is left to the places, which show where it moves away; not one that
    // may hold a pole, beside which a whole place may lie closer than the places do.
    const bool poleFree = !band.besidePoles || e.defined == Defined::Everywhere;
    if (e.continuous && poleFree && !(lower > band.upper || upper < band.lower)) return true;
    if (depth == 0) return false;
    const double middle = from / 2 + to / 2;
    return pieceKeepsWithin(d, band, from, middle, depth - 1) && pieceKeepsWithin(d, band, middle, to, depth - 1);
  }

  struct Growth {
    double direction, leastLog2;
    bool besidePoles;
  };

  bool pieceKeepsGrowing(const Doubling& d, const Growth& growth, double from, double to, int depth) {
    if (!inTime()) return false;
    const Enclosure e = f_.atScaled(sign_ * kPlaces[0].mantissa, std::int64_t{1} << d.k, d.precision, from, to);
    if (e.defined == Defined::Nowhere) return whole_;
    const bool signKept = growth.direction > 0 ? e.lower > 0 : e.upper < 0;
    if (signKept && e.leastMagnitudeLog2 >= growth.leastLog2 / 2) return true;
    // the places and the short stretches show where it falls back, but not beside a pole
    if (e.continuous && (!growth.besidePoles || e.defined == Defined::Everywhere)) return true;
    if (depth == 0) return false;
    const double middle = from / 2 + to / 2;
    return pieceKeepsGrowing(d, growth, from, middle, depth - 1) && pieceKeepsGrowing(d, growth, middle, to, depth - 1);
  }

  /// Whether `holds(from, to)` for every piece of the long stretch beyond the first place.
  template <typename Holds>
  bool allPieces(const Holds& holds) const {
    for (int piece = 0; piece < kLongStretchPieces; ++piece) {
      const double from = sign_ * kLongStretch * piece / kLongStretchPieces;
      const double to = sign_ * kLongStretch * (piece + 1) / kLongStretchPieces;
      if (!holds(from, to)) return false;
    }
    return true;
  }

  long sharperAt(int k) const { return std::max(highPrecisionAt(k), low_); }

  TermEnclosure f_;
  double sign_;
  bool whole_;
  long low_;               ///< the precision of the first enclosure at each place
  std::int64_t deadline_;  ///< in milliseconds of the processor's time
};

struct Estimate {
  double value, error;
};

/// The value four successive doublings lead to: their last where they have settled within the arithmetic; where they
/// still approach it geometrically, as 1/ln x does over the doublings, the sum of the rest of that series (Aitken's
/// extrapolation), which the estimate one doubling earlier must confirm. Where the steps do not shrink by a steady
/// ratio, as those of 1/(ln ln x)^5, that sum is only a guess, and its error counts whole. `noise` is how far each
/// may be off.
std::optional<Estimate> extrapolated(const std::array<double, kSettling>& g, double noise) {
  const double d1 = g[1] - g[0], d2 = g[2] - g[1], d3 = g[3] - g[2];
  double size = 0;
  for (const double v : g) size = std::max(size, std::abs(v));
  const double settled = 4 * kEpsilon * size + 2 * noise;
  if (std::abs(d2) <= settled && std::abs(d3) <= settled) return Estimate{g[3], std::abs(d3) + noise};
  if (d1 == 0 || d2 == 0) return std::nullopt;
  const double r2 = d2 / d1, r3 = d3 / d2;
  if (!(std::abs(r2) <= kSlowestRatio && std::abs(r3) <= kSlowestRatio)) return std::nullopt;
  const double late = g[3] + d3 * r3 / (1 - r3), early = g[2] + d2 * r2 / (1 - r2);
  // Each step is known to within `off`, and so are the ratios, to within that share of the steps.
  const double off = 2 * (noise + 2 * kEpsilon * size);
  const double slack = 2 * off * (1 / std::abs(d1) + 1 / std::abs(d2) + 1 / std::abs(d3));
  const bool steady = std::abs(r3 - r2) <= kSteadyRatio * (1 - std::abs(r3)) + slack;
  const double guessed = steady ? 0 : std::abs(late - g[3]);
  return Estimate{late, std::abs(late - early) + guessed + noise * (1 + 2 / (1 - std::abs(r3)))};
}

struct Settled {
  /// A multiple of 2^scale.
  double value;
  std::int64_t scale;
  /// How far the values may lie from it, in the same multiples.
  double allowed;
  /// The narrow doublings that lead to it, from kFirstBetween on.
  std::vector<Doubling>::const_iterator from, to;
};

/// The value the last narrow doublings settle on, where those further out, too wide to tell, do not contradict it.
std::optional<Settled> settledValue(const std::vector<Doubling>& doublings) {
  auto last = doublings.rbegin();
  while (last != doublings.rend() && !last->places.narrow()) ++last;
  if (doublings.rend() - last < kSettling || last->k < kFirstSettled + kSettling - 1) return std::nullopt;
  // Beyond the doubles all are read as multiples of the largest power of two among them.
  std::int64_t scale = last->places.scale, least = scale;
  for (int i = 0; i < kSettling; ++i) {
    scale = std::max(scale, last[i].places.scale);
    least = std::min(least, last[i].places.scale);
  }
  // Values below the doubles whose powers of two fall apart vanish, as 1/x does: they are read as the doubles.
  if (scale < 0 && scale - least > kSteadyScale) scale = 0;
  std::array<double, kSettling> g{};
  double noise = 0, size = 0;
  for (int i = 0; i < kSettling; ++i) {
    const Bounds& b = last[kSettling - 1 - i].places;
    if (!b.narrow()) return std::nullopt;
    const double lower = b.lowerAt(scale), upper = b.upperAt(scale);
    g[i] = lower / 2 + upper / 2;
    noise = std::max(noise, (upper - lower) / 2);
    size = std::max(size, std::abs(g[i]));
  }
  const std::optional<Estimate> estimate = extrapolated(g, noise);
  if (!estimate || !(estimate->error <= kAccuracy * std::max(1.0, std::abs(estimate->value)))) return std::nullopt;
  // A value that cannot be told from 0 is 0, as 1/ln x leaves it.
  const bool zero = std::abs(estimate->value) <= 2 * estimate->error + 64 * kEpsilon * size;
  const double value = scale == 0 && (zero || std::abs(estimate->value) < 1e-300) ? 0 : estimate->value;
  const double allowed = std::max(estimate->error, kAccuracy * std::max(1.0, std::abs(value)));
  for (auto further = doublings.rbegin(); further != last; ++further) {
    const Bounds& b = further->places;
    if (b.defined && (b.lowerAt(scale) > value + allowed || b.upperAt(scale) < value - allowed)) return std::nullopt;
  }
  auto from = last.base() - 1;
  while (from != doublings.begin() && from[-1].places.narrow() && from[-1].k >= kFirstBetween) --from;
  return Settled{value, scale, allowed, from, last.base()};
}

/// The lower bounds of some doublings, or their upper bounds negated, where the enclosure tells them; where they lie
/// beyond the doubles, log2 of their magnitude.
struct Side {
  std::vector<std::optional<double>> bound;
  std::vector<double> log2;
};

Side sideOf(const std::vector<Bounds>& bounds, double direction) {
  Side side;
  for (const Bounds& b : bounds) {
    const double bound = direction > 0 ? b.lower : -b.upper;
    side.bound.push_back(b.defined && bound > -kInfinity ? std::optional(bound) : std::nullopt);
    side.log2.push_back(b.magnitudeLog2);
  }
  return side;
}

/// How far the ratio of two steps of the values is known: the values are doubles, each rounded by half a unit of its
/// last place, which each step may hold twice.
double ratioUncertainty(const std::vector<double>& values) {
  double share = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    const double rounding = kEpsilon * (std::abs(values[i]) + std::abs(values[i - 1]));
    share = std::max(share, rounding / std::abs(values[i] - values[i - 1]));
  }
  return 2 * share;
}

/// Whether the steps shrink by one steady ratio below 1, as those of 1/(ln x)^0.01 do over the doublings: a geometric
/// approach to a finite value, however slow, while the steps of growth beyond every bound shrink ever less. The
/// ratios are steady where they agree within what the rounding of the values leaves of them.
bool approachesGeometrically(const std::vector<double>& values) {
  const double unsure = ratioUncertainty(values);
  double least = kInfinity, most = -kInfinity;
  for (std::size_t i = 2; i < values.size(); ++i) {
    const double ratio = (values[i] - values[i - 1]) / (values[i - 1] - values[i - 2]);
    least = std::min(least, ratio);
    most = std::max(most, ratio);
  }
  return most < 1 - 2 * unsure && most - least <= kSteadyRatio * (1 - most) + 4 * unsure;
}

/// Whether the values grow at least as fast as a root of ln ln x; the first belongs to the doubling `k`. Their steps
/// must be told from their rounding well enough to tell a geometric approach: the steps of 1/ψ(x)^(10^-9), which
/// approaches 0 from 1, shrink by a ratio 7·10^-10 below 1, and are lost in the rounding of the values.
bool growsSteadily(const std::vector<double>& values, int k) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (!(values[i] > values[i - 1])) return false;
  }
  if (!(ratioUncertainty(values) <= kResolvedRatio)) return false;
  for (std::size_t i = 2; i < values.size(); ++i) {
    const double t = std::max(1.0, k + static_cast<double>(i) + std::log2(std::log(2.0)));
    const double step = values[i] - values[i - 1], before = values[i - 1] - values[i - 2];
    if (!(step >= (1 - kSlowestGrowth / t) * before)) return false;
  }
  return !approachesGeometrically(values);
}

/// Doublings from `from` to `to`, as indexes.
struct Stretch {
  std::size_t from, to;
};

/// The doublings over which the bounds grow beyond every bound, among the last where they are known (those further
/// out may be too large even for the enclosures): steadily within the doubles, or out of them and on beyond them.
std::optional<Stretch> growingStretch(const Side& side, int k) {
  const auto& bound = side.bound;
  std::size_t end = bound.size();
  while (end > 0 && !bound[end - 1]) --end;
  std::size_t first = end;
  while (first > 0 && bound[first - 1]) --first;
  std::size_t beyond = first;
  while (beyond < end && *bound[beyond] < kLargest) ++beyond;
  for (std::size_t i = beyond; i < end; ++i) {
    if (*bound[i] < kLargest) return std::nullopt;  // back from beyond the doubles
  }
  std::vector<double> values;
  if (end - beyond >= kBeyondDoubles) {
    // Their magnitudes grow steadily too, as far as even these can be written.
    while (end > beyond && side.log2[end - 1] == kInfinity) --end;
    first = end - std::min<std::size_t>(end - beyond, kGrowing);
    if (end - first < kBeyondDoubles) return std::nullopt;
    values.assign(side.log2.begin() + first, side.log2.begin() + end);
  } else {
    end = beyond;
    if (end - first < kGrowing) return std::nullopt;
    first = end - kGrowing;
    for (std::size_t i = first; i < end; ++i) values.push_back(*bound[i]);
  }
  if (!growsSteadily(values, k + static_cast<int>(first))) return std::nullopt;
  return Stretch{first, end};
}

/// Whether the term is defined between the places too, where the ball arithmetic is sharp enough to tell: over the
/// stretches of the first narrow doublings. Poles that recur, as those of 1/(x·sin x), show at every doubling; further
/// out an enclosure over a stretch may give up where the term is only steep, as Γ(x)/x^x.
bool definedBetween(FarOut& far, const Settled& settled) {
  const auto to = settled.to - settled.from > kBetween ? settled.from + kBetween : settled.to;
  return std::all_of(settled.from, to, [&](const Doubling& d) { return far.spanAt(d, FarOut::Need::Domain).defined; });
}

/// Whether the value holds over the long stretches beyond the places of the last narrow doublings, where a step may
/// repeat unseen by the places; for a sequence with poles between its places, `besidePoles`, also beside them.
bool holdsFarOut(FarOut& far, const Settled& settled, bool besidePoles) {
  const auto from =
      settled.to - settled.from > kLongStretchDoublings ? settled.to - kLongStretchDoublings : settled.from;
  return std::all_of(from, settled.to, [&](const Doubling& d) {
    const double lower = std::min(settled.value - settled.allowed, d.places.lowerAt(settled.scale));
    const double upper = std::max(settled.value + settled.allowed, d.places.upperAt(settled.scale));
    return far.keepsWithin(d, lower, upper, settled.scale, besidePoles);
  });
}

/// Whether the value also holds at the places 2^s beyond the first of the first narrow doublings where those meet a
/// step at other phases than the first place, as the value 1 of (-1)^INT(K/2^25) at the whole places of every doubling
/// does not.
bool holdsAtPhases(FarOut& far, const Settled& settled) {
  if (!far.inTime()) return false;
  int checked = 0;
  for (auto d = settled.from; d != settled.to && checked < kLongStretchDoublings; ++d) {
    if (d->k < kFirstAligned) continue;
    if (d->k > kLastPhaseDoubling) break;
    ++checked;
    const double lower = std::min(settled.value - settled.allowed, d->places.lowerAt(settled.scale));
    const double upper = std::max(settled.value + settled.allowed, d->places.upperAt(settled.scale));
    if (!far.phasesWithin(*d, lower, upper, settled.scale)) return false;
  }
  return true;
}

/// Whether the values return from the settled one between the places, again and again: over kReturning doublings in
/// a row that the dips can be sought over, the values beside the first place are proven to lie farther from the value
/// than twice what it allows and all the places lie, the second time at least kReturningShare as far out as the first.
/// A term that settles leaves less at each doubling between its places too, as sin x/ψ(x) halves, while e^(-x·(1 + sin
/// x)) returns to 1 however far out. Such dips between the places leave no value for a sequence either: its whole
/// places far out may come as close to them as they like.
bool returnsBetween(FarOut& far, const std::vector<Doubling>& doublings, const Settled& settled) {
  int row = 0;
  double before = 0;  // the departure of the doubling before, known to within kDepartureAccuracy
  for (const Doubling& d : doublings) {
    if (d.k < kFirstBetween) continue;
    if (d.k > kLastDeparture || !far.inTime()) break;
    if (!d.places.defined) {
      row = 0;
      continue;
    }
    // As far from the value as all the places themselves lie, which those of a term still on its way to it do; where
    // one of them lies in a dip, the others show how near the value is.
    const double away = std::max({settled.allowed, d.places.lowerAt(settled.scale) - settled.value,
                                  settled.value - d.places.upperAt(settled.scale)});
    const double lower = settled.value - away, upper = settled.value + away;
    // Only a departure beyond that much again tells of a dip.
    const std::optional<double> departure = far.departureAt(d, lower, upper, settled.scale, 0, away);
    const double wanted = kReturningShare * before;
    const bool returns =
        row > 0 &&
        (departure ? *departure >= wanted : far.departureAt(d, lower, upper, settled.scale, wanted, away).has_value());
    row = returns ? row + 1 : departure && *departure > 0 ? 1 : 0;
    if (row >= kReturning) return true;
    // Only a departure known to within its accuracy tells how far the next one must reach.
    if (!departure) row = 0;
    before = departure.value_or(0);
  }
  return false;
}

/// Whether the growth falls back between the places, again and again: at two doublings in a row that the dips can be
/// sought over, the values beside the first place are proven to lie below the square root of what the places show
/// (half of their digits), as those of x·(1 + sin(x/1000)) do beside each zero of 1 + sin(x/1000), with a period
/// longer than the stretches of `growsBetween`. Its whole places may come as close to them as they like, so a sequence
/// does not grow beyond every bound either where they are.
bool fallsBackBetween(FarOut& far, const std::vector<Doubling>& doublings, double direction) {
  bool before = false;
  for (const Doubling& d : doublings) {
    if (d.k > kLastDeparture || !far.inTime()) break;
    const double place = direction > 0 ? d.places.lower : -d.places.upper;
    if (!d.places.defined || !(place > 1) || !(place < kLargest)) {
      before = false;
      continue;
    }
    const double root = std::sqrt(place);
    const std::optional<double> departure =
        direction > 0 ? far.departureAt(d, root, kInfinity, 0) : far.departureAt(d, -kInfinity, -root, 0);
    const bool falls = departure && *departure > 0;
    if (falls && before) return true;
    before = falls;
  }
  return false;
}

/// Whether the term is defined over the stretches beyond the places of the first doublings where the places grow, as
/// `definedBetween` asks it of those that settle.
bool definedAlong(FarOut& far, const std::vector<Doubling>& doublings, Stretch stretch) {
  const std::size_t to = std::min(stretch.to, stretch.from + kBetween);
  for (std::size_t i = stretch.from; i < to; ++i) {
    if (!far.spanAt(doublings[i], FarOut::Need::Domain).defined) return false;
  }
  return true;
}

/// Whether growth holds over the long stretches beyond the places of the last doublings where the places grow, beyond
/// 1, where a step may repeat unseen by them; for a sequence with poles between its places, `besidePoles`, also beside
/// them.
bool growsFarOut(FarOut& far, const std::vector<Doubling>& doublings, Stretch stretch, double direction,
                 bool besidePoles) {
  int checked = 0;
  for (std::size_t i = stretch.to; i-- > stretch.from && checked < kLongStretchDoublings;) {
    const Bounds& places = doublings[i].places;
    if (!places.defined || !(places.magnitudeLog2 > 0) || !std::isfinite(places.magnitudeLog2)) continue;
    ++checked;
    if (!far.keepsGrowing(doublings[i], direction, places.magnitudeLog2, besidePoles)) return false;
  }
  return true;
}

/// What the stretch beyond the places of a doubling shows of growth there: that it falls back below the square root of
/// what the places show (half of its digits, which a steep term loses in a fraction of a step), that it does not, or
/// nothing.
enum class Between : std::uint8_t { FallsBack, Holds, Nothing };

Between betweenPlaces(const Bounds& places, const Bounds& span, double direction) {
  if (!span.defined) return Between::FallsBack;
  const double place = direction > 0 ? places.lower : -places.upper, least = direction > 0 ? span.lower : -span.upper;
  if (least == -kInfinity || !(place > 1)) return Between::Nothing;
  if (place < kLargest) return least >= std::sqrt(place) ? Between::Holds : Between::FallsBack;
  return span.magnitudeLog2 >= places.magnitudeLog2 / 2 ? Between::Holds : Between::FallsBack;
}

/// Whether the growth holds over the stretches beyond the places too, where a term may fall back between its peaks.
/// Over a steep term such as e^(x²) a ball holds too wide a range to keep its lower bound, and the stretches far out
/// tell nothing or even seem undefined; a fall between the peaks, as that of e^(x²)·(1 + sin x), or a pole shows at
/// every doubling, so there it is enough that none falls back over the first doublings where the places have grown
/// beyond 1, halved more finely, nor any further out where they tell.
bool growsBetween(FarOut& far, const std::vector<Doubling>& doublings, Stretch stretch, double direction) {
  std::vector<Bounds> spans(doublings.size());
  for (std::size_t i = stretch.from; i < stretch.to; ++i) spans[i] = far.spanAt(doublings[i], FarOut::Need::Sign);
  Side side = sideOf(spans, direction);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (i < stretch.from || i >= stretch.to) side.bound[i].reset();
  }
  if (growingStretch(side, doublings.front().k)) return true;
  bool told = false;
  const auto judge = [&](const Between between) {
    told = told || between == Between::Holds;
    return between != Between::FallsBack;
  };
  std::size_t fine = 0;
  for (std::size_t i = 0; i < stretch.to && fine < kSteepDoublings; ++i) {
    const Bounds& places = doublings[i].places;
    if (!places.defined || !((direction > 0 ? places.lower : -places.upper) > 1)) continue;
    ++fine;
    const Bounds span = far.spanAt(doublings[i], FarOut::Need::Sign, kSteepHalvings);
    if (!judge(betweenPlaces(places, span, direction))) return false;
  }
  for (std::size_t i = stretch.from; i < stretch.to; ++i) {
    if (spans[i].defined && !judge(betweenPlaces(doublings[i].places, spans[i], direction))) return false;
  }
  return told;
}

}  // namespace

bool valueProvenFarOut(const terms::Term& term, double sign, bool whole, long leastPrecision) {
  FarOut far(term, sign, whole, leastPrecision);
  if (!far.supported()) return false;
  const std::vector<Doubling> doublings = far.ladder();
  return std::ranges::any_of(doublings, [](const Doubling& d) { return d.places.proven; });
}

Limit enclosedLimit(const terms::Term& term, double sign, bool whole, long leastPrecision) {
  FarOut far(term, sign, whole, leastPrecision);
  if (!far.supported()) return {};
  const std::vector<Doubling> doublings = far.ladder();
  // No values far out, wherever they end: √(10^1000 − x) has no limit, however its values near 10^1000 settle.
  if (std::all_of(doublings.end() - kSettling, doublings.end(), [](const Doubling& d) { return d.places.undefined; })) {
    return {Limit::Kind::Undefined};
  }
  // Values read at places far out prove nothing where the rules see a swing between them of a speed they do not know,
  // as that of sin ψ(x), nor growth where its values may come back near 0 between them, as those of x·(1 + sin ψ(x)).
  const terms::FarDoubt doubt = terms::farOutDoubt(term, sign, whole);
  if (doubt == terms::FarDoubt::ComesBack) return {};
  if (const std::optional<Settled> settled = doubt == terms::FarDoubt::None ? settledValue(doublings) : std::nullopt) {
    // Between the places a value needs the term defined too, which poles as those of 1/(x·sin x) are not; a sequence
    // needs its values beside such poles bounded.
    const bool between = definedBetween(far, *settled);
    if ((whole || between) && holdsFarOut(far, *settled, whole && !between) && holdsAtPhases(far, *settled) &&
        !returnsBetween(far, doublings, *settled)) {
      return settledLimit(settled->value, settled->scale);
    }
    return {};
  }
  std::vector<Bounds> places;
  for (const Doubling& d : doublings) places.push_back(d.places);
  const int k0 = doublings.front().k;
  for (const double direction : {1.0, -1.0}) {
    const std::optional<Stretch> stretch = growingStretch(sideOf(places, direction), k0);
    if (!stretch) continue;
    // A sequence needs its values between its places to keep growing too, which the places may hide: k·(1 + sin k)
    // comes back near 0 again and again. So do its values beside poles between them.
    const bool besidePoles = whole && !definedAlong(far, doublings, *stretch);
    if (growsBetween(far, doublings, *stretch, direction) && !fallsBackBetween(far, doublings, direction) &&
        growsFarOut(far, doublings, *stretch, direction, besidePoles)) {
      return {direction > 0 ? Limit::Kind::PlusInfinity : Limit::Kind::MinusInfinity};
    }
  }
  return {};
}

}  // namespace search
