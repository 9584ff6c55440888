#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::algebra {

/// Truth values of the variables A to G.
using Assignment = std::array<bool, 7>;

/// The value of a propositional expression over A to G: - NOT, + and & AND, * and | OR, # XOR, \ NAND, / NOR,
/// > implication, = equivalence, 0 and 1. AND, OR, XOR, NAND and NOR bind tightest, then >, then =; within one
/// level from left to right. An empty text is false; a missing ")" at the end counts as there.
bool logikauswerten(std::string_view expression, const Assignment& values);

/// Why the expression cannot be read, in German; nothing when it is well formed.
std::optional<std::string> logicSyntaxError(std::string_view expression);

/// The truth table of an expression and its disjunctive normal form in the same notation.
struct TruthTable {
  int variables = 1;              ///< up to the highest letter that occurs
  std::vector<std::string> rows;  ///< "\t1\t0…" for A to G and H, from all variables 1 down to all 0
  std::string normalForm;         ///< "(A+B)*(-A+B)"; empty for a contradiction
};
TruthTable truthTable(std::string_view expression);

}  // namespace topics::algebra
