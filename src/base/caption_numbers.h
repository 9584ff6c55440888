#pragma once

// A caption that names a number opens its window with that number: "Zehnseitige Pyramide" with ten sides,
// "Regel 30" on rule 30. The window asks for the number of the kind that one of its controls sets:
//
//   if (const auto rule = base::menuNumberFor(L4.caption())) E1.setText(std::to_string(*rule));  // L4 "Regel"

#include <optional>
#include <string_view>
#include <vector>

namespace base {

/// What a number in a caption counts.
enum class Count { Sides, Rule, Order, Degree, Size };

struct NamedNumber {
  Count kind;
  int value;
  bool operator==(const NamedNumber&) const = default;
};

/// The value of a German number word, in any letter case, from "ein" and "eins" up to 999: "sechzehn", "zwanzig",
/// "zweiunddreißig", "hundertzwölf". Nothing for any other text.
std::optional<int> numberWordValue(std::string_view word);

/// The numbers that a caption names, as a word or in digits: "Zehnseitige Pyramide" and "16-seitiges Prisma" name
/// sides, "Regel 30" a rule, "Kurven 2.Ordnung" an order, "Funktion 4. Grades" a degree, "Sudoku 4x4" a size.
std::vector<NamedNumber> namedNumbers(std::string_view caption);

/// Whether a control of this caption sets a number of that kind: "Seitenzahl" the sides, "Regel" the rule.
bool setsCount(std::string_view controlCaption, Count kind);

/// The number that a caption names for a control of the given caption: 30 for "Regel" in "Regel 30".
std::optional<int> numberFor(std::string_view caption, std::string_view controlCaption);
/// The same for the caption of the menu item that opens the window.
std::optional<int> menuNumberFor(std::string_view controlCaption);

}  // namespace base
