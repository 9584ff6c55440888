#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace search {

/// What the enclosures prove of the slope of f at a place.
enum class Smoothness : std::uint8_t {
  Smooth,             ///< f has a slope there, between `lower` and `upper`
  NotDifferentiable,  ///< a corner or a jump: the slopes, or the values, on its two sides differ
  Undecided,
};

struct SlopeAcross {
  Smoothness smoothness = Smoothness::Undecided;
  double lower = 0, upper = 0;
  /// The branches on both sides were read, so that f is f on each side of the kink, and whether they prove f
  /// continuous across it, as where only ABS turn there. Where undecided, and they were read and do not, whether f
  /// jumps there is not decided either: x²·sgn x is continuous at 0, though no value beside 0 tells it.
  bool branched = false;
  bool continuous = false;
};

/// Whether f has a slope at the place x, which holds the reals between the doubles beside x, as 1/3 between those
/// beside the double nearest it: where the series of f is smooth across, the slope it encloses; otherwise from the
/// branches of f on the two sides of a corner or a step there (`terms::TermEnclosure::branchBeside`). The slopes on
/// the two sides of the corner of |x|, or of X+0.000000000001*ABS(X) at 0, are proven different, if need be at a
/// higher precision, and f has none; those of X*ABS(X) at 0, or of X^2*SGN(X), are proven equal where the branches
/// read them exactly at x, or where the rest of the term does not change with the kink there. Neither is undecided.
SlopeAcross slopeAcross(const std::string& f, double x);

/// Whether f has an extremum at a kink in the place x, as `slopeAcross` reads the place: where one step turns there,
/// f is continuous across it, and the slopes of its branches keep 0 out with opposite signs over the place, f falls
/// to the kink and rises after it, or the reverse, as ABS(3*X-1)+X with slopes -2 and 4 at 1/3. True for a maximum,
/// false for a minimum; nothing where that is not proven.
std::optional<bool> extremumAtAKink(const std::string& f, double x);

}  // namespace search
