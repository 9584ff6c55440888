#pragma once

#include <array>
#include <string>
#include <vector>

#include "topics/science/periodic/element_table.h"

namespace topics::science {

/// The subshells of the orbital occupation, in the order of the "[Schalen" lines.
inline constexpr std::array<const char*, 19> kSubshells = {"1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "4f",
                                                           "5s", "5p", "5d", "5f", "6s", "6p", "6d", "7s", "7p"};

/// The electron count of each subshell from a "[Schalen" line: one character each, the count as the character
/// code less that of "0" (so ":" is 10 and ">" 14); missing characters count as 0.
std::array<int, kSubshells.size()> subshellCounts(const std::string& line);

/// The German names of the elements, then their Latin names (the text list "chemie2").
struct ElementNames {
  std::vector<std::string> lines;
  std::string german(int z) const;
  std::string latin(int z) const;
};

/// "  26  Eisen : Fe"
std::string elementHeading(int z, const ElementNames& names);
/// The lines of the information list, each a label, a tab and a value; the isotopes are not among them.
std::vector<std::string> elementDataLines(int z, const ChemistryData& data, const ElementNames& names);

/// A naturally occurring isotope from the text list "stabil".
struct Isotope {
  int mass = 0;
  bool radioactive = false;
  double abundance = 0;  ///< per cent
};
/// The isotopes of the element with this symbol, in the order of the list.
std::vector<Isotope> isotopesOf(std::string_view symbol, const std::vector<std::string>& stabil);
/// "Reinelement" or "Mischelement" and a line for each isotope, or "Keine stabilen Isotope".
std::vector<std::string> isotopeLines(const std::vector<Isotope>& isotopes);

/// The end angles of the pie chart's sectors, in degrees counted counter-clockwise from the top; a sector that
/// alone would round to a full circle ends one degree short of it, so that it can be drawn.
std::vector<double> sectorEnds(const std::vector<Isotope>& isotopes);

}  // namespace topics::science
