#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/enclosures.h"

// Steps: where a step function of f jumps, found from the enclosures alone.
namespace search::detail {

/// The doubles of i with the fewest binary or decimal digits, 0 first.
std::vector<double> simplestPlaces(const Interval& run);

/// Steps that one finest interval may hold and have found one by one.
inline constexpr std::size_t kMostSteps = 16;
/// Doubles beside a step that the language's rounding may give the value of the other side.
inline constexpr int kMostRoundedDoubles = 64;

/// How far the language's value may lie beyond the ball of f by its own rounding, as a share of their size.
inline constexpr double kRoundingOfAValue = 0x1p-30;
/// The value the language reads at a double before a step, far beyond the ball of f there and within the ball over it
/// and the double `beyond` it, which holds every value the step takes: the rounding of the language moves a step that
/// lies between two doubles onto one of them, as 3·X rounds to 1 at the double nearest 1/3, so that INT(3*X) is 1 there
/// and ABS(SGN(X-1/3))-1 is -1, while their balls, which hold 1/3 itself, give 0. The rounding of a value, as 1 for X+1
/// at -5·10^-324, lies beyond the ball by a hair only.
std::optional<double> valueBeyondTheBall(Enclosures& in, double x, double beyond);

/// The places in an interval where f is not continuous, and what it is there. Reads the enclosures; writes only the
/// exact zeros that it is given.
class Steps {
 public:
  Steps(Enclosures& in, std::string_view text) : in_(in), text_(text) {}

  /// Whether one of the steps takes place where f is 0; each such place is noted in `zeros` with its sides.
  bool zeroAtAStepIn(const std::vector<Bracket>& steps, ExactZeros& zeros);
  /// Whether f is 0 at an end of the range by a step that lies between it and the double beyond it, towards
  /// `direction`; such an end is noted in `zeros` with its sides.
  bool zeroAtAStepBeyond(double end, double direction, ExactZeros& zeros);
  /// The neighbouring doubles about each place in i where f may jump, ascending, and whether all were found.
  struct Found {
    std::vector<Bracket> steps;
    bool all = true;
  };
  Found stepsIn(const Interval& i);
  std::optional<Enclosure> besideZero(const Interval& i);
  /// Whether f has no root in i whichever side of a whole number the argument of its INT or FRAC lies on there.
  bool clearWhateverAWholeStepReads(const Interval& i) const;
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
  bool valueLostAt(double x);

  Enclosures& in_;
  const std::string text_;
};

}  // namespace search::detail
