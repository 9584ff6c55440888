#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// What a user types as a term or an equation in a drill or a task, checked and compared. Terms are in the language
// of docs/terms.md; lower case is read as upper case. The variables that a task allows are given as letters, "X" or
// "XY"; there may be four at most. A number or a bracket next to a variable multiplies, as in 2x or x(x+1).

/// An empty `error` means that the text is a term in the allowed variables.
struct TermCheck {
  std::string error;   ///< in German, for a message box or a label
  std::string reason;  ///< for `kUnreadableTerm`: where the language stops reading the text and why, if it can tell

  bool ok() const { return error.empty(); }
};

TermCheck checkTerm(std::string_view text, std::string_view variables = "X");
/// The errors of a text that is no term of the language, and of a term that has a value nowhere.
inline constexpr std::string_view kUnreadableTerm = "Der Term ist nicht lesbar.";
inline constexpr std::string_view kUndefinedTerm = "Der Term ist an keiner Stelle definiert.";

/// A checked term in the language's slots, ready for `terms::Term`: X keeps its own, the other variables take R, Q and
/// P in their order, so "YX" puts Y into R. The text is empty where `error` is not.
struct SlotTerm {
  std::string text;
  std::string error;  ///< in German
};

SlotTerm termInSlots(std::string_view text, std::string_view variables = "X");

/// Both sides of an equation such as "2*X+1 = 7".
struct EquationCheck {
  std::string left;
  std::string right;
  std::string error;  ///< in German; names the side that is wrong

  bool ok() const { return error.empty(); }
};

/// Exactly one "=", and a term on each side of it.
EquationCheck checkEquation(std::string_view text, std::string_view variables = "X");

enum class TermsAre {
  Equal,      ///< the same text, or the same value wherever either is defined
  Unequal,    ///< they differ at `point`, or one is defined there and the other not
  Undecided,  ///< neither is defined at any point that was tried, or one of them is no term
};

struct TermComparison {
  TermsAre verdict = TermsAre::Undecided;
  std::vector<double> point;  ///< for `Unequal`: the values of the variables, in their order, where it shows
};

/// Decides whether two terms are equal, first by their texts and then by their values at several points of each
/// sign, zero among them. Terms that agree where both are defined but have different domains, such as LN(X*Y) and
/// LN(X)+LN(Y), are unequal.
TermComparison compareTerms(std::string_view a, std::string_view b, std::string_view variables = "X");

}  // namespace base
