#pragma once

#include <cstdint>
#include <string_view>

namespace search {

/// What f does across the place, between two doubles, where a sign or another step of it turns.
enum class AcrossAStep : std::uint8_t {
  Continuous,  ///< f is proven continuous on the whole interval: a change of sign there is a root
  Jump,        ///< the values of f on the two sides are proven apart at the place
  Undecided,
};

/// Whether f jumps between `lo` and `hi`, where its enclosure is not continuous. Where the steps that turn there are
/// signs (SGN, HEAVISIDE) of one argument u, f is on each side its branch with the sign read as −1 or +1, and at a
/// zero of u the branch with 0 (1/2): the three are one at every zero of u where they are one once u is written as 0,
/// as sin²x·sgn(sin x), whose branches ±sin²x and 0 all become 0² there, is continuous at π, which lies between two
/// doubles. Branches that keep apart at the place, from that reading or from their series on the two sides, jump:
/// SGN(X-PI)+0, and X-PI+SGN(X-PI)*EXP(0-100) by 2·e^-100.
AcrossAStep acrossAStep(std::string_view f, double lo, double hi);

/// Whether f is proven continuous on [lo, hi] as `acrossAStep` proves it and 0 at a place there where the argument of
/// its signs passes 0: with 0 for the argument and for the signs, f is 0 wherever it has a value, as the |sin x| of
/// SIN(X)*SGN(SIN(X)), which touches 0 at π between two doubles.
bool zeroWhereASignTurns(std::string_view f, double lo, double hi);

}  // namespace search
