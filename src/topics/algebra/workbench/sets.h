#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/bitmap.h"

namespace topics::algebra {

/// A set expression over A, B and C: ~ complement, + union, * intersection, \ difference, # symmetric difference.
/// It is written in the notation of the logic evaluator, where + is AND and * is OR: A\~B becomes A+--B.
std::string setToLogic(std::string_view expression);

/// The expression with the signs of set algebra in place of the typed ones: ~A∩(B∆C).
std::string setSigns(std::string_view expression);

/// Why the expression cannot be read, in German; nothing when it is well formed or empty.
std::optional<std::string> setSyntaxError(std::string_view expression);

/// Which of the eight regions of a Venn diagram belong to the set; none for a malformed expression. Region k + 1 with k
/// = 4a + 2b + c lies inside A when a is 1, inside B when b is 1 and inside C when c is 1; without C only the regions
/// with c = 0 exist.
using Regions = std::array<bool, 8>;
Regions setRegions(std::string_view expression, bool threeSets);

/// What a Venn diagram shows.
struct VennStyle {
  bool threeSets = true;
  bool multicoloured = true;
};

/// The diagram of the expression on the part of the picture of the given size whose left edge is `left`: the
/// regions of the set shaded, the circles and their letters, and the expression at the top left. A malformed
/// expression shades nothing.
void drawVennDiagram(ui::Bitmap& picture, int left, ui::Size size, std::string_view expression, VennStyle style);

}  // namespace topics::algebra
