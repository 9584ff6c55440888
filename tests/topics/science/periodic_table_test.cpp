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
  EXPECT_EQ(colourClass(3, atomicNumberOf("F"), data, 20), 6);   // electronegativity 3.98
  EXPECT_EQ(colourClass(3, atomicNumberOf("Cs"), data, 20), 1);  // 0.79
  EXPECT_EQ(colourClass(5, atomicNumberOf("N"), data, 20), 0);   // a gas
  EXPECT_EQ(colourClass(5, atomicNumberOf("Os"), data, 20), 8);  // 22.6 g/cm³
  EXPECT_EQ(colourClass(2, atomicNumberOf("Cl"), data, 20), static_cast<int>(ElementKind::Halogen));
  EXPECT_EQ(colourClass(1, atomicNumberOf("Ne"), data, 20), 7);
  EXPECT_EQ(colourClass(19, 26, data, 20), std::nullopt);
  // Where the data give no value, the cell is left white.
  EXPECT_EQ(colourClass(18, 26, data, 20), std::nullopt);
}

TEST_F(PeriodicTable, DiscoveryYearsComeFromTheData) {
  EXPECT_EQ(discoveryYear(atomicNumberOf("O"), data), 1774);
  EXPECT_EQ(discoveryYear(atomicNumberOf("He"), data), 1895);
  EXPECT_EQ(discoveryYear(atomicNumberOf("Au"), data), 0);  // known since antiquity
}

TEST_F(PeriodicTable, TheDataAgreeWithPublishedValues) {
  EXPECT_THAT(std::stod(data.line("[Atommasse", 26)), DoubleNear(55.845, 1e-3));
  EXPECT_THAT(std::stod(data.line("[Neg", 9)), DoubleNear(3.98, 1e-9));
  EXPECT_EQ(data.line("[Enegativ", 9), "40");
  EXPECT_THAT(std::stod(data.line("[Dichte", 26)), DoubleNear(7.874, 1e-3));
  // Gases in g/l at 0 °C and 1013 hPa, written negative: hydrogen 0.0899, nitrogen 1.2506, argon 1.784.
  EXPECT_THAT(std::stod(data.line("[Dichte", 1)), DoubleNear(-0.0899, 2e-4));
  EXPECT_THAT(std::stod(data.line("[Dichte", 7)), DoubleNear(-1.2506, 3e-3));
  EXPECT_THAT(std::stod(data.line("[Dichte", 18)), DoubleNear(-1.784, 3e-3));
  EXPECT_THAT(std::stod(data.line("[IVolt", 2)), DoubleNear(24.587, 1e-3));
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
