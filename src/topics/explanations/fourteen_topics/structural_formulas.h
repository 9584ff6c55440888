#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::explanations {

/// An organic compound as the structural formulas page knows it: its formula line and its German name.
///
/// A formula line is a chain of groups joined by "-", "=" and "ð" (single, double and triple bond), written from left
/// to right as it is drawn: "CH3-CH(OH)-COOH". A group in brackets is a substituent: "(OH)", "(NH2)", "(Br)",
/// "(C6H6)" for a benzene ring, "(NN)" for the azo group and "(NH)" for the nitrogen of an amide; a chain carbon
/// carries a side group as "CH(OH)" or "C(CH3)"; a lone "O" between two bonds is an ether oxygen.
struct Compound {
  std::string formula;
  std::string name;
};

/// The compounds of a list whose lines come in pairs, formula line first. An odd last line is left out.
std::vector<Compound> compoundTable(const std::vector<std::string>& lines);
/// The first compound of that name, or null.
const Compound* findCompound(const std::vector<Compound>& table, std::string_view name);

/// The formula line as the page writes it, with "#" for the triple bond.
std::string shownFormula(std::string_view formula);

/// The picture of a structural formula, in the coordinates of the canvas.
struct StructureDrawing {
  struct Letter {
    ui::Vec2 at;  ///< top-left corner
    std::string text;
  };
  struct Ring {
    std::array<ui::Vec2, 6> corners;
    ui::Vec2 centre;
    double radius = 0;
  };
  std::vector<Letter> letters;
  /// Bonds, and the strokes that stand for the free electron pairs of oxygen and nitrogen.
  std::vector<std::pair<ui::Vec2, ui::Vec2>> strokes;
  std::vector<Ring> rings;
};

/// Draws the formula line group by group with the atom letters of the main chain in one row, 68 pixels below
/// `origin`; every character takes 20 pixels, and the groups move what follows to the left or right. Characters
/// outside the notation draw nothing.
StructureDrawing structureOf(std::string_view formula, ui::Vec2 origin);

}  // namespace topics::explanations
