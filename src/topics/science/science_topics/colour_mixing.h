#pragma once

#include <array>

#include "platform/ui/color.h"

namespace topics::science {

/// The colours of the two mixing diagrams, numbered as the page numbers them: 1 to 3 chosen, 4 to 7 their additive
/// mixtures (1 + 2, 1 + 3, 2 + 3, all three), 8 to 11 their subtractive ones in the same order. Index 0 is unused.
std::array<ui::Color, 12> mixedColours(ui::Color c1, ui::Color c2, ui::Color c3);

/// The hue of the colour ring at the angle a (radians clockwise from the top): red at the top, then magenta, blue,
/// cyan, green and yellow.
ui::Color ringHue(double a);

/// The shade square of a colour: s from 0 (left) to 1 (right), v from 1 (top) to 0 (bottom); black at the top left,
/// the colour at the top right, white along the bottom.
ui::Color shade(ui::Color colour, double s, double v);

/// Hue in whole degrees, saturation and value in per cent, as the read-out shows them.
struct Hsv {
  int h = 0, s = 0, v = 0;
  friend bool operator==(const Hsv&, const Hsv&) = default;
};
Hsv hsvOf(ui::Color colour);

}  // namespace topics::science
