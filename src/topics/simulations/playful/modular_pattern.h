#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topics::simulations {

/// The tiles of a modular pattern, for X and Y from -radius to radius: 1 where the value of the term, rounded, leaves
/// an odd remainder modulo n (with the sign of the value), 0 where it leaves an even one, and -1 where the term has no
/// value. Indexed [Y + radius][X + radius].
struct ModularPattern {
  std::vector<std::vector<int>> tiles;
  std::string error;  ///< in German, for a term that cannot be computed; then there are no tiles
};

ModularPattern modularPattern(std::string_view term, int n, int radius);

}  // namespace topics::simulations
