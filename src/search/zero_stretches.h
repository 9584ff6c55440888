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
  struct Range {
    double a = 0, b = 0;
    const std::string& text;
  };
  struct Written {
    std::vector<Stretch>& zeros;
    std::vector<Stretch>& undecided;
  };

  ZeroStretches(Enclosures& in, Borders& borders, SpreadPlaces& spread, Range range, Written written)
      : in_(in), borders_(borders), spread_(spread), a_(range.a), b_(range.b), text_(range.text), written_(written) {}

  bool nearZeroAsTyped(const Interval& i, const Enclosure& f);
  bool zeroAsTypedIn(const Interval& i, Queue& queue);
  bool vanishesOn(const Interval& i);
  bool zeroStretchBeginsIn(const Interval& i);
  bool vanishesOnTheRange();
  void widenToTheirDoubles(std::vector<Stretch>& stretches);
  void dropBesideStretches(RangeSearch& result);

 private:
  bool zeroOnlyAsTyped(double x);
  bool zeroAt(double x);
  bool zeroAsTypedAt(const Enclosure& language, double x);
  bool holdsOnlyZero(const Enclosure& e, double x, bool asTyped = false);
  /// How a Taylor polynomial judges f on an interval.
  enum class Proof : std::uint8_t { Zero, NotZero, NotSmooth };
  bool zeroThroughout(const Interval& i, bool asTyped);
  bool zeroTowards(double end, double from, bool asTyped);
  Proof zeroByTaylor(const Interval& i, bool asTyped);
  std::vector<Enclosure> zeroProofSeries(double lo, double hi, std::size_t order, bool asTyped);
  bool zeroAtRandomPlaces();
  bool onlyTheRoundingOfTyped(double lo, double hi);
  double lastZeroTowards(double zero, double far);
  double lastZeroBetween(double zero, double other);
  bool zeroFrom(double zero, double x);

  Enclosures& in_;
  Borders& borders_;
  SpreadPlaces& spread_;
  const double a_, b_;
  const std::string& text_;
  const Written written_;
};

}  // namespace search::detail
