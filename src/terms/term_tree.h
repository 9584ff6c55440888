#pragma once

// Terms as trees, for the derivative and the simplification. Not for use outside this folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terms {

struct TermNode {
  enum class Kind { kLeaf, kCall, kBrackets, kNegation, kSum, kDifference, kProduct, kQuotient, kPower };

  Kind kind = Kind::kLeaf;
  std::string name;  ///< the text of a leaf or the name of a function, as written
  std::vector<TermNode> operands;
};

/// Whether a minus sign may follow "-", "*", "/" or "^".
enum class SignedOperands { kRefused, kAllowed };

/// Reads a text without blanks made of + - * / ^ and round brackets. Names and numbers are not checked. A sign binds
/// as it does in `termwert`.
std::optional<TermNode> termbaum(std::string_view text, SignedOperands signs);

}  // namespace terms
