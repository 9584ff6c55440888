// What a field that the user types into takes. A field declares it with an option,
//
//   ui::Edit sideA{P1, "Seite a", "3", ui::takesNumber(0, 1e6)};
//   ui::Edit term{P1, "f(x) =", "SIN(X)", ui::takesTerm()};
//
// the readers of base/field_reading.h read the field by it, and the probe tries the field with texts that the rule
// refuses. Edits, editable combo boxes and memos keep it, a grid for all its body columns (see Grid::setColumnRule);
// other controls ignore it.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace ui {

enum class Takes : std::uint8_t {
  Unknown,      ///< Not declared, and not read by a reader either.
  Number,       ///< A real number, which may be written as a term such as "2*pi".
  WholeNumber,  ///< A whole number, decimal or hexadecimal.
  Term,         ///< A term or an equation, which must not be empty.
  Text,         ///< Anything, also a text that happens to look like a number.
};

struct FieldRule {
  Takes takes = Takes::Unknown;
  double min = -std::numeric_limits<double>::max();  ///< For numbers and whole numbers.
  double max = std::numeric_limits<double>::max();
  bool aboveMin = false;    ///< The minimum itself is refused: a side that must be longer than 0.
  bool mayBeEmpty = false;  ///< An empty field stands for "not given", as in a figure solved from any three sizes.
  /// An empty field is one that the window completes: the figure solved from three sizes writes the others there.
  bool filledWhenEmpty = false;
  /// A press writes its result over what was typed, as reducing a fraction writes the reduced one into its fields.
  bool rewrittenByPress = false;
  bool anyLength = false;  ///< A whole number of any number of digits, beyond 64 bits; its range does not count.
  /// A whole number, or a formula of one that begins with a letter ("M(67)" for 2^67 - 1), which the window evaluates
  /// itself. A plain number is read as every whole number is.
  bool orFormula = false;
  bool learned = false;     ///< A reader recorded it on a field that declared nothing.
  std::string messageName;  ///< How a message names the field where its caption would not do.
  /// The most characters that the field takes, 0 for any number. A longer text is kept as typed and refused when it
  /// is read, never cut; it is declared apart from what the field takes, which keeps it.
  int longest = 0;

  bool takesNumber() const { return takes == Takes::Number || takes == Takes::WholeNumber; }
  bool operator==(const FieldRule&) const = default;
};

/// "number 0..1e+06", "whole number 1..100", "term", "text", with " or empty" and " (read)"; empty for Unknown.
std::string describeRule(const FieldRule& rule);

}  // namespace ui
