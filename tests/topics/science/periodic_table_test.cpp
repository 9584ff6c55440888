#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "base/resources.h"
#include "topics/science/periodic/element_info.h"
#include "topics/science/periodic/element_table.h"

namespace topics::science {
namespace {

using testing::Contains;
using testing::DoubleNear;

int atomicNumberOf(std::string_view symbol) {
  for (int z = 1; z <= kElementCount; ++z) {
    if (element(z).symbol == symbol) return z;
  }
  return 0;
}

class PeriodicTable : public testing::Test {
 protected:
  ChemistryData data{base::textlisteladen("mchem")};
  std::vector<std::string> stabil = base::textlisteladen("stabil");
};

TEST_F(PeriodicTable, TheHitTestFindsTheCellUnderTheMouse) {
  const struct {
    int x, y, cellWidth;
    std::optional<int> z;
  } cases[] = {
      {70, 30, 38, 1},
      {69, 30, 38, std::nullopt},
      {107, 69, 38, 1},
      {108, 69, 38, std::nullopt},
      {70 + 17 * 38, 30, 38, 2},
      {70 + 7 * 38, 170, 38, 26},
      {70 + 7 * 52, 170, 52, 26},
      {70 + 3 * 38, 332, 38, 58},
      {70 + 16 * 38, 374, 38, 103},
      {70 + 3 * 38, 311, 38, std::nullopt},
      {70 + 5 * 38, 80, 38, std::nullopt},  // the gap between beryllium and boron
  };
  for (const auto& c : cases) EXPECT_EQ(elementAt(c.x, c.y, c.cellWidth), c.z) << c.x << ", " << c.y;
}

TEST_F(PeriodicTable, TheFiltersGoByKindAndByGroup) {
  ClassFilter all;
  all.fill(true);
  ClassFilter noMetals = all;
  noMetals[1] = false;
  ClassFilter noMainGroups = all;
  noMainGroups[5] = false;
  EXPECT_FALSE(passesFilter(element(26), noMetals));  // iron
  EXPECT_FALSE(passesFilter(element(58), noMetals));  // cerium
  EXPECT_FALSE(passesFilter(element(92), noMetals));  // uranium
  EXPECT_TRUE(passesFilter(element(11), noMetals));   // sodium, a light metal
  EXPECT_TRUE(passesFilter(element(17), noMetals));   // chlorine
  EXPECT_FALSE(passesFilter(element(8), noMainGroups));
  EXPECT_FALSE(passesFilter(element(11), noMainGroups));
  EXPECT_TRUE(passesFilter(element(26), noMainGroups));
}

TEST_F(PeriodicTable, TheNewestElementsHaveTheirNames) {
  for (const auto& [z, symbol] : {std::pair{113, "Nh"}, {115, "Mc"}, {117, "Ts"}, {118, "Og"}}) {
    EXPECT_EQ(element(z).symbol, symbol);
  }
  EXPECT_EQ(data.line("[engl", 118), "Oganesson");
}

TEST_F(PeriodicTable, TheStateOfMatterFollowsTheTemperature) {
  // Mercury and bromine are the liquid elements at room temperature; gallium and caesium melt below 30 °C.
  const int solid = 1, liquid = 2, gas = 3;
  const struct {
    const char* symbol;
    int celsius;
    int state;
  } cases[] = {
      {"Hg", 20, liquid}, {"Br", 20, liquid}, {"Ga", 20, solid},    {"Ga", 40, liquid}, {"Cs", 40, liquid},
      {"O", 20, gas},     {"Fe", 20, solid},  {"Fe", 2000, liquid}, {"Hg", 400, gas},   {"Hg", -50, solid},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colourClass(kStateOfMatter, atomicNumberOf(c.symbol), data, c.celsius), c.state)
        << c.symbol << " at " << c.celsius;
  }
}

TEST_F(PeriodicTable, PropertiesFallIntoTheirClasses) {
  const struct {
    int property;
    const char* symbol;
    std::optional<int> colour;
  } cases[] = {
      {3, "F", 6},   // electronegativity 3.98
      {3, "Cs", 1},  // 0.79
      {5, "N", 0},   // a gas
      {5, "Os", 8},  // 22.6 g/cm³
      {2, "Cl", static_cast<int>(ElementKind::Halogen)},
      {1, "Ne", 7},
      {19, "Fe", std::nullopt},  // no colouring
      {8, "Fe", 4},              // Fe³⁺ 64.5 pm
      {8, "O", 6},               // O²⁻ 140 pm
      {8, "Ne", 0},              // a noble gas forms no ion
      {10, "O", 9},              // 461000 mg/kg
      {10, "Fe", 9},             // 56300 mg/kg
      {10, "Mn", 7},             // 950 mg/kg
      {10, "Au", 0},             // 0.004 mg/kg
      {10, "Tc", std::nullopt},
      {12, "W", 8},   // 849 kJ/mol
      {12, "Hg", 0},  // 61 kJ/mol
      {12, "C", 7},   // 717 kJ/mol
      {12, "Og", std::nullopt},
      {13, "N", 0},   // -3
      {13, "O", 1},   // -2
      {13, "Ne", 3},  // 0
      {13, "Fe", 6},  // +3
      {13, "Re", 9},  // +7
      {14, "Fe", 5},  // 16.20 eV
      {14, "H", 0},   // hydrogen has one electron only
      {15, "Fe", 7},  // 30.65 eV
      {15, "Li", 9},  // 122.45 eV
      {18, "Fe", 3},  // 449 J/(kg K)
      {18, "H", 7},   // 14304 J/(kg K)
      {18, "Au", 1},  // 129 J/(kg K)
      {18, "Og", 0},  // unknown
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colourClass(c.property, atomicNumberOf(c.symbol), data, 20), c.colour)
        << "property " << c.property << ", " << c.symbol;
  }
}

TEST_F(PeriodicTable, EveryPropertyColoursTheTable) {
  for (int property = 0; property < kPropertyCount - 1; ++property) {
    int coloured = 0;
    for (int z = 1; z <= kElementCount; ++z) coloured += colourClass(property, z, data, 20).has_value();
    EXPECT_GE(coloured, 80) << "property " << property;
  }
}

TEST_F(PeriodicTable, DiscoveriesAgreeWithTheHistoryOfTheElements) {
  EXPECT_EQ(discoveryYear(atomicNumberOf("O"), data), 1774);
  EXPECT_EQ(discoveryYear(atomicNumberOf("He"), data), 1868);  // in the solar spectrum
  EXPECT_EQ(discoveryYear(atomicNumberOf("Rn"), data), 1900);
  EXPECT_EQ(discoveryYear(atomicNumberOf("Ts"), data), 2010);
  EXPECT_EQ(discoveryYear(atomicNumberOf("Nh"), data), 2004);
  EXPECT_THAT(data.line("[Zeit", atomicNumberOf("Bh")), testing::EndsWith("(Deutschland)"));
  EXPECT_THAT(data.line("[Zeit", atomicNumberOf("Bh")), testing::HasSubstr("Münzenberg u. a."));
  EXPECT_THAT(data.line("[Zeit", atomicNumberOf("W")), testing::HasSubstr("Elhuyar (Spanien)"));
  std::vector<std::string> antiquity;
  for (int z = 1; z <= kElementCount; ++z) {
    if (discoveryYear(z, data) == 0) antiquity.emplace_back(element(z).symbol);
  }
  EXPECT_EQ(antiquity,
            (std::vector<std::string>{"C", "S", "Fe", "Cu", "As", "Ag", "Sn", "Sb", "Au", "Hg", "Pb", "Bi"}));
}

TEST_F(PeriodicTable, TheDataAgreeWithPublishedValues) {
  const auto value = [&](std::string_view key, const char* symbol) {
    return std::stod(data.line(key, atomicNumberOf(symbol)));
  };
  EXPECT_THAT(value("[Atommasse", "Fe"), DoubleNear(55.845, 1e-3));
  EXPECT_THAT(value("[Neg", "F"), DoubleNear(3.98, 1e-9));
  EXPECT_EQ(data.line("[Enegativ", 9), "40");
  EXPECT_THAT(value("[Dichte", "Fe"), DoubleNear(7.874, 1e-3));
  // Gases in g/l at 0 °C and 1013 hPa, written negative: hydrogen 0.0899, nitrogen 1.2506, argon 1.784.
  EXPECT_THAT(value("[Dichte", "H"), DoubleNear(-0.0899, 2e-4));
  EXPECT_THAT(value("[Dichte", "N"), DoubleNear(-1.2506, 3e-3));
  EXPECT_THAT(value("[Dichte", "Ar"), DoubleNear(-1.784, 3e-3));
  EXPECT_THAT(value("[IVolt", "He"), DoubleNear(24.587, 1e-3));
  // Ionisation energies of the NIST atomic spectra database, in eV.
  EXPECT_THAT(value("[IVolt2", "He"), DoubleNear(54.418, 0.01));
  EXPECT_THAT(value("[IVolt2", "Na"), DoubleNear(47.286, 0.01));
  EXPECT_THAT(value("[IVolt3", "Al"), DoubleNear(28.448, 0.01));
  EXPECT_THAT(value("[IVolt3", "Fe"), DoubleNear(30.651, 0.01));
  // Shannon's ionic radii for six neighbours, in pm.
  EXPECT_THAT(value("[IRadius", "Na"), DoubleNear(102, 1));
  EXPECT_THAT(value("[IRadius", "Cl"), DoubleNear(181, 1));
  EXPECT_THAT(value("[IRadius", "Mg"), DoubleNear(72, 1));
  // The CRC Handbook: crust in mg/kg, enthalpy of formation of the gaseous atom in kJ/mol, specific heat.
  EXPECT_THAT(value("[Erde", "Si"), DoubleNear(282000, 1));
  EXPECT_THAT(value("[Erde", "Al"), DoubleNear(82300, 1));
  EXPECT_THAT(value("[Enthalpie", "H"), DoubleNear(218.0, 0.1));
  EXPECT_THAT(value("[Enthalpie", "Na"), DoubleNear(107.5, 0.1));
  EXPECT_THAT(value("[SHeat", "Fe"), DoubleNear(449, 1));
  EXPECT_THAT(value("[SHeat", "Cu"), DoubleNear(385, 1));
  EXPECT_THAT(value("[SHeat", "Al"), DoubleNear(897, 1));
  EXPECT_EQ(data.line("[Wert", atomicNumberOf("Al")), "+3");
  EXPECT_EQ(data.line("[Agg2", atomicNumberOf("Po")), "254/962");
  // Melting and boiling points of the CRC Handbook, in °C.
  const struct {
    const char* symbol;
    double melting, boiling;
  } points[] = {{"Fe", 1538, 2861}, {"Si", 1414, 3265}, {"Be", 1287, 2469}, {"Hg", -39, 357},
                {"Cs", 28, 671},    {"W", 3422, 5555},  {"Ni", 1455, 2913}, {"N", -210, -196}};
  for (const auto& p : points) {
    EXPECT_THAT(value("[STEmp", p.symbol), DoubleNear(p.melting, 5)) << p.symbol;
    EXPECT_THAT(value("[SiTemp", p.symbol), DoubleNear(p.boiling, 5)) << p.symbol;
  }
  EXPECT_EQ(data.line("[SiTemp", atomicNumberOf("Bk")), "");  // not known
}

TEST_F(PeriodicTable, TheOrbitalOccupationHoldsAllElectrons) {
  for (int z = 1; z <= kElementCount; ++z) {
    const std::string& line = data.line("[Schalen", z);
    if (line.empty()) continue;
    const auto counts = subshellCounts(line);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), z) << element(z).symbol;
  }
  // Subshells in the order 1s 2s 2p 3s 3p 3d 4s 4p 4d 4f 5s 5p 5d 5f 6s.
  const auto count = [&](int z, int subshell) { return subshellCounts(data.line("[Schalen", z))[subshell]; };
  EXPECT_EQ(count(24, 5), 5);  // chromium 3d5 4s1
  EXPECT_EQ(count(24, 6), 1);
  EXPECT_EQ(count(29, 5), 10);  // copper 3d10 4s1
  EXPECT_EQ(count(46, 8), 10);  // palladium 4d10 5s0
  EXPECT_EQ(count(46, 10), 0);
  EXPECT_EQ(count(70, 9), 14);  // ytterbium 4f14 5d0
  EXPECT_EQ(count(70, 12), 0);
  EXPECT_EQ(count(64, 9), 7);  // gadolinium 4f7 5d1
  EXPECT_EQ(count(64, 12), 1);
  EXPECT_EQ(subshellCounts("2")[0], 2);
  EXPECT_EQ(subshellCounts("2")[1], 0);
  EXPECT_EQ(subshellCounts("22626:")[5], 10);
  EXPECT_EQ(subshellCounts("22626:26:>")[9], 14);
}

TEST_F(PeriodicTable, IsotopesWithTheirAbundances) {
  const std::vector<Isotope> iron = isotopesOf("Fe", stabil);
  ASSERT_EQ(iron.size(), 4u);
  EXPECT_EQ(iron[1].mass, 56);
  EXPECT_THAT(iron[1].abundance, DoubleNear(91.754, 1e-3));
  const std::vector<Isotope> potassium = isotopesOf("K", stabil);
  ASSERT_EQ(potassium.size(), 3u);
  EXPECT_TRUE(potassium[1].radioactive);  // potassium 40
  EXPECT_FALSE(potassium[0].radioactive);
  EXPECT_THAT(isotopeLines(potassium), Contains("\tIsotop 40 : 0.0117 % , aktiv"));
  EXPECT_TRUE(isotopesOf("Tc", stabil).empty());
  EXPECT_EQ(isotopeLines({}), std::vector<std::string>{"Keine stabilen Isotope"});
  for (int z = 1; z <= kElementCount; ++z) {
    const std::vector<Isotope> isotopes = isotopesOf(element(z).symbol, stabil);
    if (isotopes.empty()) continue;
    double sum = 0;
    for (const Isotope& isotope : isotopes) sum += isotope.abundance;
    EXPECT_THAT(sum, DoubleNear(100, 0.1)) << element(z).symbol;
  }
}

TEST_F(PeriodicTable, ThePieClosesAtTheTop) {
  const std::vector<double> iron = sectorEnds(isotopesOf("Fe", stabil));
  EXPECT_THAT(iron.back(), DoubleNear(360, 0.1));
  // A single isotope of 100 % ends one degree short, so that its sector can be drawn.
  EXPECT_EQ(sectorEnds({{9, false, 100}}), std::vector<double>{359});
}

}  // namespace
}  // namespace topics::science
