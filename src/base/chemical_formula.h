#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"

namespace base {

/// A piece of a chemical formula as it is written: its text, the top left corner and the font size in points.
struct FormulaPiece {
  std::string text;
  ui::Vec2 at;
  double size = 0;
  bool subscript = false;
};

/// Places the characters of a formula or reaction from left to right, beginning at `at`, in plain Verdana of `size`
/// points. A digit right after a letter, a closing bracket, a minus or an equals sign begins a subscript, lower and
/// two thirds as large, which goes on over the following characters until a blank, a capital, a bracket or one of
/// * - / = > | \ returns to the line. "*" becomes a raised dot between blanks, the first "×" the sign of a triple
/// bond "≡"; a letter or digit keeps a pixel of room before a capital or a bracket, and a bracket one before a
/// letter or digit.
std::vector<FormulaPiece> layOutChemicalFormula(std::string_view formula, ui::Vec2 at, double size);

/// Writes a formula so, in the canvas's font colour, after filling the box from the canvas's origin to `background`
/// with `backgroundColor`, on which each character also stands.
void chemformelzeichnen(ui::Canvas& canvas, ui::Vec2 at, std::string_view formula, double size,
                        ui::Color backgroundColor, ui::Vec2 background);

}  // namespace base
