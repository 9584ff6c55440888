#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/index_field.h"
#include "platform/ui/color.h"

namespace ui {
class Bitmap;
}

namespace base {

/// The 256 colours of a picture of the fractals window.
using Palette = std::array<ui::Color, 256>;

/// The names of the palettes, in the order of the palette box.
const std::vector<std::string>& paletteNames();
inline constexpr std::string_view kStartPalette = "defaultw";

/// A palette from its stored 768 bytes (red, green, blue for each entry). Entries past the end of a short resource
/// stay at 1; "vorku" is stored divided by 4 and "argon" with red and blue exchanged.
Palette decodePalette(std::string_view name, std::string_view bytes);
/// The palette of that name from the text library, where each lies as a resource named after it.
Palette loadPalette(std::string_view name);

/// Paints every pixel of the bitmap with the palette entry of its index.
void paintIndices(ui::Bitmap& picture, const IndexField& field, const Palette& palette);
/// The same for rows `first` to `last` - 1.
void paintIndexRows(ui::Bitmap& picture, const IndexField& field, const Palette& palette, int first, int last);
/// One step of the colour rotation: index v shows entry ((offset + v) mod 255) + 1, so that 255 entries cycle; with
/// `keepZero`, index 0 (the inside of a Mandelbrot or Julia set) keeps entry 0.
void paintRotated(ui::Bitmap& picture, const IndexField& field, const Palette& palette, int offset, bool keepZero);

}  // namespace base
