#pragma once

#include <optional>
#include <vector>

#include "search/enclosures.h"

// Steps: where a step function of f jumps, found from the enclosures alone.
namespace search::detail {

/// The doubles of i with the fewest binary or decimal digits, 0 first.
std::vector<double> simplestPlaces(const Interval& run);

/// The places in an interval where f is not continuous, and what it is there. Reads the enclosures; writes only the
/// exact zeros that it is given.
class Steps {
 public:
  explicit Steps(Enclosures& in) : in_(in) {}

  /// Whether a step of f in i takes place where f is 0; each such place is noted in `zeros` with its sides.
  bool zeroAtAStepIn(const Interval& i, ExactZeros& zeros);
  /// Among the simplest doubles of i, one where f is exactly 0.
  std::optional<double> simplestZero(const Interval& i);
  /// A step that changes the sign of f: its place, and the two doubles between which the sign changes.
  struct Jump {
    double x = 0;
    Bracket between{};
  };
  Jump jumpIn(const Interval& i, int signLo);
  std::optional<double> simplestUndefinedPlace(const Interval& run);

 private:
  bool zeroAtAStep(double x);
  std::vector<Bracket> stepsIn(const Interval& i);

  Enclosures& in_;
};

}  // namespace search::detail
