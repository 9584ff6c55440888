#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Canvas;
}

namespace topics::recreation {

/// A triangle on a Genaille rod, in cells of its block: its base runs down the right-hand column from `top` to
/// `bottom`, its apex lies on the left edge in the middle of the cell `apex`.
struct RodTriangle {
  int top = 0;
  int bottom = 0;
  int apex = 0;

  friend bool operator==(const RodTriangle&, const RodTriangle&) = default;
};

/// The block of a digit g for the multiplier r: the r units digits of g·r + q for the carries q = 0 … r − 1, and one
/// triangle for each tens digit that these sums reach, pointing at the cell of that carry on the next rod.
struct RodBlock {
  std::vector<int> digits;
  std::vector<RodTriangle> triangles;
};

RodBlock rodBlock(int digit, int multiplier);

/// Draws the blocks of Genaille's rods in cells `w` wide and `h` high.
struct TRodSet {
  int w = 56;
  int h = 20;

  /// The block of the digit for the multiplier with its top-left corner at (x, y).
  void draw(ui::Canvas& canvas, int digit, int multiplier, int x, int y) const;
};

/// The first factor as the rods take it: at most 12 digits, the rest cut off; "0" for an empty text; nothing for a text
/// that is not made of digits.
std::optional<std::string> firstFactor(std::string_view text);

/// The one-digit factor from the whole number typed into its field: the number mod 10, or 5 for anything below 1.
int secondFactor(std::int64_t typed);

}  // namespace topics::recreation
