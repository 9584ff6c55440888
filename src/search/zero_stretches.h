#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "search/borders.h"
#include "search/enclosures.h"

// Stretches of zeros: where f is 0 throughout, proven over whole intervals, also with its numbers as typed.
namespace search::detail {

/// A function vanishes on the range when its enclosures at so many random places hold only 0 (within
/// `kVanishingBound`), at high precision.
inline constexpr int kVanishingPlaces = 7;
/// The order of the Taylor polynomial that proves f 0 throughout an interval, and what one proof costs in enclosures:
/// parts that cancel, as SIN(X)-SIN(X), leave a remainder of about (w/2)^64/64! over a width w, within 2^-400 for
/// w below 2/3.
inline constexpr std::size_t kZeroProofOrder = 64;
inline constexpr std::size_t kZeroProofCost = 16;
/// Below a radius of 2^kNarrowLog2 a polynomial of order 16 does: its remainder lies below 2^-448 times the
/// derivative. Its coefficients below the 16th must hold 0 too, which a root of order up to 16 does not leave there:
/// SIN(X)-X+X^3/6-X^5/120+X^7/5040 is x^9/9! beside 0, 10^-2700 at 10^-300, far below any rounding of its parts.
inline constexpr int kNarrowLog2 = -28;
inline constexpr std::size_t kNarrowProofOrder = 16;
/// Where the polynomial of that order bounds f by more than this over a wider interval, the series converge too slowly
/// there for the higher order to bound it within 2^-400.
inline constexpr double kDivergingBound = 1;
/// Towards a corner where f stops being 0, the pieces that prove it 0 come nearer by this power of 2 at a time, as
/// far as a ball over them keeps on one side of the corner (its radius has 30 bits); where they do not, the share of
/// the distance that a piece covers halves, down to this power of 2 too.
inline constexpr int kZeroLadderLog2 = 20;
/// Places spread over an interval, one in each of so many equal pieces, where f must be 0 too, and the widest share
/// of the range on which that may prove f 0 throughout: wider stretches are split first, and the whole range has
/// places as many times more, so that a stretch where f is not 0 and wider than 2^-9 of the range has one in it.
inline constexpr int kSpreadPlaces = 64;
inline constexpr double kZeroStretchShare = 0x1p-4;
/// Where only the ball of f's value passes the language's limits over an interval, it is proven 0 there only over
/// intervals no narrower than this share of the range: narrower ones lie beside a place where the series stop
/// converging, as the gap of the second derivative of (X^2-1)/(X-1), and are split until f is regular.
inline constexpr double kLimitedStretchShare = 0x1p-10;
/// Values the doubles of typed decimals may leave where the decimals themselves cancel: 0.3 and 1.7 are no doubles,
/// and ABS(X-0.3)+ABS(X-2)-1.7 is 5.6·10^-17 between them as the language reads it. Only where f lies this near 0 is
/// it read again with its numbers as typed.
inline constexpr double kTypedRounding = 0x1p-24;
/// Bits at which the places of a proven stretch are asked once more: values that cancel to below the sharper
/// precision's balls, as 1-TANH(u)^2 for u up to 2800, keep 0 out at these.
inline constexpr long kDeepVanishingPrecision = 4 * kSharperVanishingPrecision;

/// Random places, one in each of so many equal pieces of an interval, where a property of f must hold: a stretch
/// where it does not that covers a piece has one of them in it.
class SpreadPlaces {
 public:
  /// Whether `holds` says 1 at a random place in each of `pieces` equal pieces of i, 0 for a place it skips (the term
  /// may have no value there), −1 for one where what it asks does not hold, as f being 0: a stretch where it does not
  /// hold that covers a piece is found wherever it lies.
  template <typename Holds>
  bool holdAt(const Interval& i, int pieces, const Holds& holds) {
    int held = 0;
    for (int k = 0; k < pieces; ++k) {
      const double u = (k + std::uniform_real_distribution(0.0, 1.0)(random_)) / pieces;
      const int at = holds(std::clamp(i.lo * (1 - u) + i.hi * u, i.lo, i.hi));
      if (at < 0) return false;
      held += at;
    }
    return held > 0;
  }

 private:
  std::mt19937_64 random_{0x3c6ef372fe94f82b};
};

/// The stretches where f is 0 throughout. Reads the enclosures and asks the borders whether the pieces beside a
/// stretch hold roots that the splitting could not decide; writes the stretches and the places it cannot decide.
class ZeroStretches {
 public:
  using Range = Borders::Range;
  struct Written {
    std::vector<Stretch>& zeros;
    std::vector<Stretch>& undecided;
  };

  ZeroStretches(Enclosures& in, Borders& borders, SpreadPlaces& spread, Range range, Written written)
      : in_(in), borders_(borders), spread_(spread), a_(range.a), b_(range.b), text_(range.text), written_(written) {}

  bool nearZeroAsTyped(const Interval& i, const Enclosure& f);
  bool zeroAsTypedIn(const Interval& i, Queue& queue);
  bool zeroOnlyAsTyped(double x);
  bool vanishesOn(const Interval& i);
  bool zeroStretchBeginsIn(const Interval& i);
  bool vanishesOnTheRange();
  void widenToTheirDoubles(std::vector<Stretch>& stretches);
  void dropBesideStretches(RangeSearch& result);

 private:
  bool zeroAt(double x);
  bool zeroAsTypedAt(const Enclosure& language, double x);
  bool holdsOnlyZero(const Enclosure& e, double x, bool asTyped = false);
  bool zeroAtDepth(double x);
  /// How a Taylor polynomial judges f on an interval: `Unsettled` where its coefficients all hold 0 but its bound
  /// does not keep within 2^-400, as where the interval reaches too near a place where the series stop converging.
  enum class Proof : std::uint8_t { Zero, NotZero, NotSmooth, Unsettled };
  Proof zeroThroughout(const Interval& i, bool asTyped);
  Proof zeroTowards(double end, double from, bool asTyped);
  Proof zeroAcross(double lo, double hi, bool asTyped, long precision);
  Proof zeroByTaylor(const Interval& i, bool asTyped, long precision = kVanishingPrecision);
  /// What a Taylor polynomial of one order proves, and the bound of f over the interval that it gives.
  struct TaylorBound {
    Proof proof = Proof::Unsettled;
    double bound = kInfinity;
  };
  TaylorBound zeroByTaylorOfOrder(const Interval& i, std::size_t order, bool asTyped, long precision);
  std::vector<Enclosure> zeroProofSeries(double lo, double hi, std::size_t order, bool asTyped, long precision);
  bool zeroAtRandomPlaces();
  bool onlyTheRoundingOfTyped(double lo, double hi);
  double lastZeroTowards(double zero, double far);
  double lastZeroBetween(double zero, double other);
  double beforeARoundedStep(double zero, double other);
  bool zeroFrom(double zero, double x);

  Enclosures& in_;
  Borders& borders_;
  SpreadPlaces& spread_;
  const double a_, b_;
  const std::string& text_;
  const Written written_;
};

}  // namespace search::detail
