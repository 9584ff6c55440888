#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/section_list.h"

namespace topics::science {

inline constexpr int kElementCount = 118;

/// What kind of element a cell holds; the class filter and the colouring by kind go by it.
enum class ElementKind { LightMetal, Metal, Halogen, NobleGas, NonMetal, Lanthanide, Actinide };

/// Rows of the table: the periods 1 to 7, then the lanthanides and the actinides below them.
inline constexpr int kLanthanideRow = 8;
inline constexpr int kActinideRow = 9;

/// A cell of the periodic table.
struct ElementCell {
  std::string_view symbol;
  int column;  ///< 0 to 17
  int row;     ///< 1 to 7, kLanthanideRow or kActinideRow
  /// 1 to 8 the main groups Ia to VIIIa; 11 to 18 the sub-groups Ib to VIIIb (18 the iron, cobalt and nickel
  /// families); 20 the lanthanides; 30 the actinides.
  int group;
  int oxide;  ///< 0 to 6: from acid to base, amphoteric, inert
  ElementKind kind;
};

/// Indexed by the atomic number less one.
extern const std::array<ElementCell, kElementCount> kElements;
const ElementCell& element(int z);

/// The names of the main groups 1 to 8.
std::string_view mainGroupName(int group);

/// The vertical middle of a row's cells, in pixels.
int rowMiddle(int row);
/// The left edge of an element's cell at the given cell width.
int cellLeft(const ElementCell& cell, int cellWidth);
/// The element whose cell holds the point, by the hit test of the table (its cells reach one pixel further right
/// than they are drawn).
std::optional<int> elementAt(int x, int y, int cellWidth);

/// The ticks of the class filter: light metals, metals, non-metals, halogens, noble gases, main groups, sub-groups,
/// lanthanides, actinides.
using ClassFilter = std::array<bool, 9>;
/// Whether the element passes both the filter by kind and the one by group.
bool passesFilter(const ElementCell& cell, const ClassFilter& filter);

/// The text list "mchem": the sections of the element properties, one line per element.
using ChemistryData = base::SectionList;

/// The twenty properties of the colour choice, by their index.
inline constexpr int kPropertyCount = 20;
inline constexpr int kStateOfMatter = 17;
/// The section of "mchem" that a property reads, empty for the properties of the element table.
std::string_view sectionOf(int property);

/// The colour class 0 to 9 of element z for a property; nothing where the property sets no colour (the last item,
/// the elements whose line is empty, or a value outside the ten classes). `temperature` in °C serves the state of
/// matter.
std::optional<int> colourClass(int property, int z, const ChemistryData& data, int temperature);

/// The discovery year of element z: the leading number of its "[Zeit" line, 1500 where there is none.
int discoveryYear(int z, const ChemistryData& data);

}  // namespace topics::science
