#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/vector3.h"

namespace topics::science {

/// The two kinds of structure, the sections "{5" and "{6" of the list "molek1".
enum class StructureMode { Lattices = 0, Molecules = 1 };

/// What a section of "molek1" says: the names and how the window's controls are set for them.
struct StructureSection {
  std::vector<std::string> names;  ///< in list order; the entry number is the index here
  std::string flagLine;            ///< its fourth character "1" shows the check boxes
  std::optional<int> listHeight;
  std::optional<int> optionsHeight;
  std::string firstOption, secondOption;
  bool firstOptionChecked = false;
  bool showsOptions() const { return flagLine.size() >= 4 && flagLine[3] == '1'; }
};
StructureSection readSection(const std::vector<std::string>& molek1, StructureMode mode);
/// A lattice's title is its name with "es Gitter" appended: "Kubisch-primitiv" gives "Kubisch-primitives Gitter".
std::string structureTitle(std::string_view name, StructureMode mode);

/// The points of a structure: x to the right, y downwards, the greater z behind.
using Points = std::vector<base::Vec3>;

/// Lattices: entry number, the points of one cell, and the cell with its four neighbours.
inline constexpr int kLatticeCount = 14;
/// The cell of entry `entry` of "mgitter", scaled by scale / 75.
Points latticeCell(const std::vector<std::string>& mgitter, int entry, double scale);
/// The cell and four copies moved by ±u and ±v, u = P3 - P1 and v = P3 - P2.
Points withNeighbours(const Points& cell);
/// The polylines of the cell edges, as point numbers of one cell.
std::vector<std::vector<int>> cellEdges(int entry);

/// A molecule of the list "molekul": its atoms (kinds 1441 to 1450) and its formula.
struct Molecule {
  Points atoms;
  std::vector<int> kinds;
  std::string formula;
};
inline constexpr int kMoleculeScale100 = 104;  ///< molecules are drawn 1.04 times their stored size
std::optional<Molecule> readMolecule(const std::vector<std::string>& molekul, std::string_view name);

/// Turns every point by a in the xy-plane, then b in the yz-plane, then c in the xz-plane (degrees).
void turn(Points& points, double a, double b, double c);
/// The order in which to draw: the farthest (greatest z) first; of equal ones the first in the list.
std::vector<int> backToFront(const Points& points, int count);

}  // namespace topics::science
