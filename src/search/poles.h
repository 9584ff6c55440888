#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "search/enclosures.h"

// Poles: an interval whose enclosure has no bound is cut towards the places without a value, and a pole is listed where
// the values beside it grow beyond every bound; stretches without values are proven so.
namespace search::detail {

/// Pieces that may prove a stretch towards 0 without values, the least ratio of their ends, and the doubles beside 0
/// that are judged one by one.
inline constexpr std::size_t kLadderBudget = 20000;
inline constexpr double kNarrowestLadderRatio = 1.01;
inline constexpr double kLeastDoublesBesideZero = 4;
inline constexpr double kLeastDouble = std::numeric_limits<double>::denorm_min();
/// Enough bits for the places beside 0 down to the least double.
inline constexpr long kMostPrecisionNearZero = 1200;
/// Bits that keep the parts of a term apart over i, near 0 as far from it: e^x - 1 at x = 2^-60 needs 60 more than
/// at 1 to tell its value from 0.
inline long precisionNear(const Interval& i) {
  const double size = std::max(std::abs(i.lo), std::abs(i.hi));
  if (!(size > 0) || size >= 1) return kPrecision;
  return std::min<long>(kPrecision - std::ilogb(size), kMostPrecisionNearZero);
}
/// Pieces narrower than this lie within the rounding of a part of size 1 at the usual precision, with room to spare.
inline constexpr double kBelowTheRounding = 0x1p-56;
/// Beside a place between two doubles where a part of f has no bound, the pieces on each side close in on it down to
/// 2^-this of the distance of the doubles.
inline constexpr int kBesidePlaceDepth = 448;
/// Enclosures that one search for poles may compute: where cancellations leave them unbounded all over, it stops.
inline constexpr std::size_t kPoleBudget = 4096;
/// Poles inside one stretch where the language has no values.
inline constexpr std::size_t kMostPolesInAStretch = 16;

/// Beside a pole the values exceed those where it was first seen so many times, as a power of 2.
inline constexpr double kGrowthAtPoleLog2 = 4;
/// Towards a border of the domain any growth will do, as that of LN(X) at 0, 0.013 over a thousand doubles, but more
/// than rounding: X^X is 1 at 0 and 1 - 4·10^-318 beside it.
inline constexpr double kGrowthAtBorderLog2 = 0x1p-20;
/// Beside a place where f has no value, as at a pole, the search cuts off 2^-this of an interval at a time. A ball
/// cannot hold values much nearer to 0 than its width without holding 0 (its radius has 30 bits), and a power such
/// as (X-p)^6 raises the ratio of its ends to its power: a cut of 2^-4 keeps them apart.
inline constexpr int kPoleCutLog2 = 4;

/// The pole that one of the intervals of `Poles::polesIn` holds, listed at its middle, with the interval as the
/// bracket in which it lies, so that a list writes only the decimals that both ends share.
inline RangeFinding poleIn(const Interval& p, bool signChange, bool rising) {
  RangeFinding pole{.x = middle(p.lo, p.hi), .kind = Place::Pole, .signChange = signChange, .rising = rising};
  if (p.lo < p.hi) pole.bracket = std::pair{p.lo, p.hi};
  return pole;
}

/// Where f has no value, and where it grows beyond every bound: read from the enclosures alone.
class Poles {
 public:
  explicit Poles(Enclosures& in) : in_(in) {}

  /// Whether f has no value in i, found down to the spacing of the doubles with at most `left` enclosures.
  bool undefinedThroughout(const Interval& i, int halvings, std::size_t& left);
  bool withoutValuesTowardsZero(const Interval& i);
  /// The poles in i, each as a narrow interval about it, where f grows beyond 2^referenceLog2. Beyond
  /// `kMostPolesInAStretch` poles the rest of i is not searched: the hull of what is left, for the caller to name;
  /// nothing where all of i was searched.
  std::optional<Interval> polesIn(const Interval& i, std::vector<Interval>& poles, double referenceLog2);

 private:
  void polesWithin(const Interval& i, std::vector<Interval>& poles, double referenceLog2, std::size_t& left);
  bool boundedOrWithoutValues(const Interval& i, long precision);
  bool beyondEveryBound(double x);
  std::optional<bool> unboundedByTheRules(double place, double side);
  void poleBeside(const Interval& i, std::vector<Interval>& poles, double referenceLog2);
  Interval reachingThePoleBeyond(const Interval& pole, bool hi);
  /// From an end of i without a value, the last double without one before those with values: where the values grow
  /// towards a stretch without them, as ψ's at -4 beside the doubles left of it where the language gives up on it,
  /// the pole lies at its border.
  double lastWithoutValue(const Interval& i, bool fromLo);
  /// What whole pieces beside a pole show: the least and the largest |f| there, as log2, and the sign of f.
  struct Piece {
    double least = 0, most = 0;
    int sign = 0;
  };
  std::optional<Piece> pieceOver(double a, double b);
  bool growsTowardsEnd(double end, double width, double referenceLog2, bool border);
  void leaveUnsearched(const Interval& i);
  void nameWhatMayLieBeside(double x);
  void nameWhatMayLieBesideThePoleIn(const Interval& pole);
  bool twoPolesAbout(const Interval& p, const Interval& q);

  Enclosures& in_;
  std::optional<Interval> unsearched_;  ///< of the current `polesIn`
};

}  // namespace search::detail
