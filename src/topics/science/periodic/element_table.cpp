#include "topics/science/periodic/element_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/number_prefix.h"
#include "platform/checked.h"

namespace topics::science {
namespace {

using K = ElementKind;

/// A class by the range of the property's value, both ends included.
struct Band {
  int low;
  int high;
  int colour;
};

int bandOf(int v, const std::vector<Band>& bands, int otherwise) {
  for (const Band& band : bands) {
    if (band.low <= v && v <= band.high) return band.colour;
  }
  return otherwise;
}

constexpr int kNoNumber = -10000;

/// The line read as a real number and scaled, truncated towards zero; `missing` when it is no number.
int scaled(const std::string& line, double factor, int missing = 0) {
  const std::optional<double> x = base::leadingNumber(line);
  if (!x) return missing;
  return platform::truncToInt(*x * factor);
}

/// The state of matter at `temperature`: 1 solid, 2 liquid, 3 gaseous; 0 without a boiling point.
int stateOf(const std::string& line, int temperature) {
  const std::size_t slash = line.find('/');
  if (slash == std::string::npos) return 0;
  const std::optional<double> boil = base::leadingNumber(std::string_view(line).substr(slash + 1));
  if (!boil) return 0;
  const double melt = base::leadingNumber(std::string_view(line).substr(0, slash)).value_or(0);
  if (temperature < melt) return 1;
  return temperature < *boil ? 2 : 3;
}

}  // namespace

const std::array<ElementCell, kElementCount> kElements = {{
    {"H", 0, 1, 1, 0, K::NonMetal},
    {"He", 17, 1, 8, 6, K::NobleGas},
    {"Li", 0, 2, 1, 1, K::LightMetal},
    {"Be", 1, 2, 2, 2, K::LightMetal},
    {"B", 12, 2, 3, 5, K::NonMetal},
    {"C", 13, 2, 4, 5, K::NonMetal},
    {"N", 14, 2, 5, 5, K::NonMetal},
    {"O", 15, 2, 6, 5, K::NonMetal},
    {"F", 16, 2, 7, 5, K::Halogen},
    {"Ne", 17, 2, 8, 6, K::NobleGas},
    {"Na", 0, 3, 1, 1, K::LightMetal},
    {"Mg", 1, 3, 2, 1, K::LightMetal},
    {"Al", 12, 3, 3, 2, K::LightMetal},
    {"Si", 13, 3, 4, 5, K::NonMetal},
    {"P", 14, 3, 5, 5, K::NonMetal},
    {"S", 15, 3, 6, 5, K::NonMetal},
    {"Cl", 16, 3, 7, 5, K::Halogen},
    {"Ar", 17, 3, 8, 6, K::NobleGas},
    {"K", 0, 4, 1, 1, K::LightMetal},
    {"Ca", 1, 4, 2, 1, K::LightMetal},
    {"Sc", 2, 4, 13, 3, K::Metal},
    {"Ti", 3, 4, 14, 4, K::LightMetal},
    {"V", 4, 4, 15, 4, K::Metal},
    {"Cr", 5, 4, 16, 4, K::Metal},
    {"Mn", 6, 4, 17, 4, K::Metal},
    {"Fe", 7, 4, 18, 4, K::Metal},
    {"Co", 8, 4, 18, 4, K::Metal},
    {"Ni", 9, 4, 18, 3, K::Metal},
    {"Cu", 10, 4, 11, 3, K::Metal},
    {"Zn", 11, 4, 12, 4, K::Metal},
    {"Ga", 12, 4, 3, 2, K::Metal},
    {"Ge", 13, 4, 4, 2, K::NonMetal},
    {"As", 14, 4, 5, 2, K::NonMetal},
    {"Se", 15, 4, 6, 5, K::NonMetal},
    {"Br", 16, 4, 7, 5, K::Halogen},
    {"Kr", 17, 4, 8, 6, K::NobleGas},
    {"Rb", 0, 5, 1, 1, K::LightMetal},
    {"Sr", 1, 5, 2, 1, K::LightMetal},
    {"Y", 2, 5, 13, 3, K::Metal},
    {"Zr", 3, 5, 14, 4, K::Metal},
    {"Nb", 4, 5, 15, 4, K::Metal},
    {"Mo", 5, 5, 16, 4, K::Metal},
    {"Tc", 6, 5, 17, 4, K::Metal},
    {"Ru", 7, 5, 18, 4, K::Metal},
    {"Rh", 8, 5, 18, 3, K::Metal},
    {"Pd", 9, 5, 18, 3, K::Metal},
    {"Ag", 10, 5, 11, 3, K::Metal},
    {"Cd", 11, 5, 12, 3, K::Metal},
    {"In", 12, 5, 3, 2, K::Metal},
    {"Sn", 13, 5, 4, 2, K::Metal},
    {"Sb", 14, 5, 5, 2, K::NonMetal},
    {"Te", 15, 5, 6, 2, K::NonMetal},
    {"I", 16, 5, 7, 5, K::Halogen},
    {"Xe", 17, 5, 8, 6, K::NobleGas},
    {"Cs", 0, 6, 1, 1, K::LightMetal},
    {"Ba", 1, 6, 2, 1, K::LightMetal},
    {"La", 2, 6, 13, 3, K::Metal},
    {"Ce", 3, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Pr", 4, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Nd", 5, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Pm", 6, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Sm", 7, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Eu", 8, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Gd", 9, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Tb", 10, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Dy", 11, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Ho", 12, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Er", 13, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Tm", 14, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Yb", 15, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Lu", 16, kLanthanideRow, 20, 3, K::Lanthanide},
    {"Hf", 3, 6, 14, 4, K::Metal},
    {"Ta", 4, 6, 15, 4, K::Metal},
    {"W", 5, 6, 16, 4, K::Metal},
    {"Re", 6, 6, 17, 4, K::Metal},
    {"Os", 7, 6, 18, 4, K::Metal},
    {"Ir", 8, 6, 18, 3, K::Metal},
    {"Pt", 9, 6, 18, 3, K::Metal},
    {"Au", 10, 6, 11, 3, K::Metal},
    {"Hg", 11, 6, 12, 3, K::Metal},
    {"Tl", 12, 6, 3, 2, K::Metal},
    {"Pb", 13, 6, 4, 2, K::Metal},
    {"Bi", 14, 6, 5, 1, K::Metal},
    {"Po", 15, 6, 6, 2, K::Metal},
    {"At", 16, 6, 7, 5, K::Halogen},
    {"Rn", 17, 6, 8, 6, K::NobleGas},
    {"Fr", 0, 7, 1, 1, K::LightMetal},
    {"Ra", 1, 7, 2, 1, K::LightMetal},
    {"Ac", 2, 7, 13, 3, K::Metal},
    {"Th", 3, kActinideRow, 30, 3, K::Actinide},
    {"Pa", 4, kActinideRow, 30, 3, K::Actinide},
    {"U", 5, kActinideRow, 30, 3, K::Actinide},
    {"Np", 6, kActinideRow, 30, 3, K::Actinide},
    {"Pu", 7, kActinideRow, 30, 3, K::Actinide},
    {"Am", 8, kActinideRow, 30, 3, K::Actinide},
    {"Cm", 9, kActinideRow, 30, 3, K::Actinide},
    {"Bk", 10, kActinideRow, 30, 3, K::Actinide},
    {"Cf", 11, kActinideRow, 30, 3, K::Actinide},
    {"Es", 12, kActinideRow, 30, 3, K::Actinide},
    {"Fm", 13, kActinideRow, 30, 3, K::Actinide},
    {"Md", 14, kActinideRow, 30, 3, K::Actinide},
    {"No", 15, kActinideRow, 30, 3, K::Actinide},
    {"Lr", 16, kActinideRow, 30, 3, K::Actinide},
    {"Rf", 3, 7, 14, 4, K::Metal},
    {"Db", 4, 7, 15, 4, K::Metal},
    {"Sg", 5, 7, 16, 4, K::Metal},
    {"Bh", 6, 7, 17, 4, K::Metal},
    {"Hs", 7, 7, 18, 4, K::Metal},
    {"Mt", 8, 7, 18, 4, K::Metal},
    {"Ds", 9, 7, 18, 4, K::Metal},
    {"Rg", 10, 7, 11, 4, K::Metal},
    {"Cn", 11, 7, 12, 4, K::Metal},
    {"Nh", 12, 7, 3, 4, K::Metal},
    {"Fl", 13, 7, 4, 4, K::Metal},
    {"Mc", 14, 7, 5, 4, K::Metal},
    {"Lv", 15, 7, 6, 4, K::Metal},
    {"Ts", 16, 7, 7, 4, K::Metal},
    {"Og", 17, 7, 8, 4, K::Metal},
}};

const ElementCell& element(int z) {
  return kElements.at(static_cast<std::size_t>(std::clamp(z, 1, kElementCount) - 1));
}

std::string_view mainGroupName(int group) {
  static constexpr std::array<std::string_view, 8> names = {"Alkaligruppe",      "Erdalkaligruppe",  "Borgruppe",
                                                            "Kohlenstoffgruppe", "Stickstoffgruppe", "Chalkogengruppe",
                                                            "Halogengruppe",     "Edelgase"};
  return group >= 1 && group <= 8 ? names[static_cast<std::size_t>(group - 1)] : std::string_view();
}

int rowMiddle(int row) {
  if (row == kLanthanideRow) return 332;
  if (row == kActinideRow) return 374;
  return 50 + 40 * (row - 1);
}

int cellLeft(const ElementCell& cell, int cellWidth) { return 69 + cell.column * cellWidth; }

std::optional<int> elementAt(int x, int y, int cellWidth) {
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementCell& cell = element(z);
    const int left = cell.column * cellWidth + 70;
    const int middle = rowMiddle(cell.row);
    if (left <= x && x < left + cellWidth && middle - 20 <= y && y < middle + 20) return z;
  }
  return std::nullopt;
}

bool passesFilter(const ElementCell& cell, const ClassFilter& filter) {
  const auto [lightMetals, metals, nonMetals, halogens, nobleGases, mainGroups, subGroups, lanthanides, actinides] =
      filter;
  const K kind = cell.kind;
  const bool byKind = (metals && (kind == K::Metal || kind == K::Lanthanide || kind == K::Actinide)) ||
                      (lightMetals && kind == K::LightMetal) || (nonMetals && kind == K::NonMetal) ||
                      (halogens && kind == K::Halogen) || (nobleGases && kind == K::NobleGas);
  const int g = cell.group;
  const bool byGroup =
      (mainGroups && g < 10) || (subGroups && g > 10 && g < 20) || (lanthanides && g == 20) || (actinides && g == 30);
  return byKind && byGroup;
}

std::string_view sectionOf(int property) {
  static constexpr std::array<std::string_view, kPropertyCount> keys = {
      "",      "",         "",           "[Neg",  "[Zeit",   "[Dichte", "[STEmp", "[SiTemp", "[IRadius", "[IVolt",
      "[Erde", "[ARadius", "[Enthalpie", "[Wert", "[IVolt2", "[IVolt3", "[ES",    "[Agg2",   "[SHeat",   ""};
  return property >= 0 && property < kPropertyCount ? keys[static_cast<std::size_t>(property)] : std::string_view();
}

int discoveryYear(int z, const ChemistryData& data) {
  const std::string& line = data.line("[Zeit", z);
  const std::optional<double> year = base::leadingNumber(line.substr(0, 4));
  return year ? platform::truncToInt(*year) : 1500;
}

namespace {

constexpr int kLowest = std::numeric_limits<int>::min();

/// A property whose value, read from the start of its line and scaled, falls into bands of colour classes; a value in
/// no band has the class `otherwise`.
struct Banding {
  int property;
  double factor;
  int missing;  ///< the value of a line that holds no number
  std::vector<Band> bands;
  int otherwise;
  std::size_t read = std::string::npos;  ///< how many characters of the line count
};

const std::vector<Banding>& bandings() {
  // Ionic and atomic radii share their bands.
  const std::vector<Band> radii = {{kNoNumber, 0, 0}, {1, 20, 1},    {21, 40, 2},   {41, 60, 3},  {61, 80, 4},
                                   {81, 100, 5},      {101, 150, 6}, {151, 200, 7}, {201, 250, 8}};
  static const std::vector<Banding> table = {
      {3, 10, 0, {{0, 0, 0}, {7, 9, 1}, {10, 14, 2}, {15, 19, 3}, {20, 24, 4}, {25, 32, 5}}, 6},
      {4,
       1,
       0,
       {{1, 1699, 1},
        {1700, 1749, 2},
        {1750, 1799, 3},
        {1800, 1849, 4},
        {1850, 1899, 5},
        {1900, 1949, 6},
        {1950, 2020, 7}},
       0,
       4},
      {6,
       1,
       kNoNumber,
       {{-300, -100, 0},
        {-99, 0, 1},
        {1, 100, 2},
        {101, 400, 3},
        {401, 800, 4},
        {801, 1200, 5},
        {1201, 2000, 6},
        {2001, 3000, 7},
        {3001, 6000, 8}},
       9},
      {7,
       1,
       kNoNumber,
       {{-300, -100, 0},
        {-99, 200, 1},
        {201, 1000, 2},
        {1001, 1800, 3},
        {1801, 2400, 4},
        {2401, 3000, 5},
        {3001, 4000, 6},
        {4001, 5000, 7},
        {5001, 6000, 8}},
       9},
      {8, 1, kNoNumber, radii, 9},
      {9,
       100,
       0,
       {{kNoNumber, 0, 0},
        {1, 500, 1},
        {501, 600, 2},
        {601, 700, 3},
        {701, 800, 4},
        {801, 1000, 5},
        {1001, 1200, 6},
        {1201, 1500, 7},
        {1501, 2000, 8}},
       9},
      {10,
       10,
       0,
       {{kLowest, 1, 0},
        {2, 10, 1},
        {11, 50, 2},
        {51, 100, 3},
        {101, 500, 4},
        {501, 1000, 5},
        {1001, 2000, 6},
        {2001, 25000, 7}},
       9},
      {11, 1, kNoNumber, radii, 9},
      {12,
       1,
       kNoNumber,
       {{kLowest, 100, 0},
        {101, 200, 1},
        {201, 300, 2},
        {301, 400, 3},
        {401, 500, 4},
        {501, 600, 5},
        {601, 700, 6},
        {701, 800, 7},
        {801, 25000, 8}},
       9},
      {14,
       100,
       0,
       {{0, 0, 0},
        {1, 800, 1},
        {801, 1000, 2},
        {1001, 1200, 3},
        {1201, 1500, 4},
        {1501, 2000, 5},
        {2001, 2500, 6},
        {2501, 3000, 7},
        {3001, 3500, 8}},
       9},
      {15,
       100,
       0,
       {{0, 0, 0},
        {1, 800, 1},
        {801, 1200, 2},
        {1201, 1600, 3},
        {1601, 2000, 4},
        {2001, 2500, 5},
        {2501, 3000, 6},
        {3001, 4000, 7},
        {4001, 10000, 8}},
       9},
      {18,
       1,
       0,
       {{1, 200, 1}, {201, 400, 2}, {401, 600, 3}, {601, 800, 4}, {801, 1000, 5}, {1001, 2000, 6}, {2001, 30000, 7}},
       0},
  };
  return table;
}

int bandedClass(const Banding& banding, const std::string& line) {
  return bandOf(scaled(line.substr(0, banding.read), banding.factor, banding.missing), banding.bands,
                banding.otherwise);
}

/// The classes of the properties that bands alone do not give: those of the element table itself, and those whose
/// line is read in a way of its own.
std::optional<int> ownClass(int property, int z, const std::string& line, int temperature) {
  const ElementCell& cell = element(z);
  switch (property) {
    case 0: return cell.oxide;
    case 1: return cell.group < 20 ? cell.group % 10 - 1 : 0;
    case 2: return static_cast<int>(cell.kind);
    case 5: {
      const std::optional<double> x = base::leadingNumber(line);
      const int v = !x ? -1000 : *x < 0 ? -1 : platform::truncToInt(*x);
      return bandOf(v,
                    {{-1, -1, 0},
                     {0, 0, 2},
                     {kNoNumber, kNoNumber, 2},
                     {1, 2, 3},
                     {3, 4, 4},
                     {5, 7, 5},
                     {8, 9, 6},
                     {10, 14, 7},
                     {15, 30, 8}},
                    1);
    }
    case 13: {
      const std::optional<double> v = base::leadingNumber(line.substr(0, 2));
      if (v) return *v < 7 ? platform::truncToInt(*v) + 3 : 9;
      return std::nullopt;
    }
    case 16: {
      const std::size_t comma = line.find(',');
      return z < 96 && comma != std::string::npos ? scaled(line.substr(comma + 1), 1) : 0;
    }
    case kStateOfMatter: return stateOf(line, temperature);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<int> colourClass(int property, int z, const ChemistryData& data, int temperature) {
  const std::string& line = data.line(sectionOf(property), z);
  // An element of which the sources give no value stays white.
  if (!sectionOf(property).empty() && line.empty()) return std::nullopt;
  const auto& table = bandings();
  const auto banding = std::ranges::find(table, property, &Banding::property);
  std::optional<int> k =
      banding != table.end() ? bandedClass(*banding, line) : ownClass(property, z, line, temperature);
  if (k && (*k < 0 || *k > 9)) k.reset();
  return k;
}

}  // namespace topics::science
