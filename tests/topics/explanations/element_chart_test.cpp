#include "topics/explanations/fourteen_topics/element_chart.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/globals.h"
#include "base/resources.h"
#include "support/override.h"

namespace topics::explanations {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ElementChartTest : public testing::Test {
 protected:
  int position(const std::vector<std::string>& table, std::string_view name) {
    const auto at = std::find_if(table.begin(), table.end(),
                                 [&](const std::string& line) { return line.ends_with("\t" + std::string(name)); });
    return at == table.end() ? -1 : static_cast<int>(at - table.begin());
  }

  base::SectionList mchem{base::textlisteladen("mchem")};
  std::vector<std::string> names = base::textlisteladen("element");
};

constexpr int kAtomicNumber = 1, kElectronegativity = 2, kDensity = 3, kMelting = 4, kNeutronExcess = 13,
              kDiscovery = 18, kIonicRadius = 6, kCrust = 8, kThermalConductivity = 15, kFormationEnergy = 16,
              kVaporization = 17;

TEST_F(ElementChartTest, AtomicNumbersRiseFromZeroTo96AndListAllTo109) {
  const ElementChart chart = elementChart(kAtomicNumber, mchem);
  EXPECT_EQ(chart.low, 0);
  EXPECT_EQ(chart.high, 96);
  ASSERT_EQ(chart.values.size(), 96u);
  EXPECT_EQ(chart.values[95], 96);
  const std::vector<std::string> table = elementTable(kAtomicNumber, mchem, names);
  ASSERT_EQ(table.size(), 109u);
  EXPECT_EQ(table.front(), "  1\tWasserstoff");
  EXPECT_EQ(table.back(), "109\tMeitnerium");
}

TEST_F(ElementChartTest, DiscoveriesStartTheAxisAt1700) {
  const ElementChart chart = elementChart(kDiscovery, mchem);
  EXPECT_EQ(chart.low, 1700);
  EXPECT_EQ(chart.values[79 - 1], 0);    // gold, known since antiquity
  EXPECT_EQ(chart.values[8 - 1], 1774);  // oxygen
  EXPECT_EQ(position(elementTable(kDiscovery, mchem, names), "Gold"), -1);
}

TEST_F(ElementChartTest, TablesPutTheRemarkableEndFirst) {
  const std::vector<std::string> negativity = elementTable(kElectronegativity, mchem, names);
  EXPECT_EQ(negativity.front(), " 4\tFluor");  // 3.98
  const std::vector<std::string> melting = elementTable(kMelting, mchem, names);
  EXPECT_THAT(melting.front(), StartsWith("-  272\tHelium"));
  EXPECT_LT(position(melting, "Quecksilber"), position(melting, "Gallium"));  // -39 °C before 30 °C
  EXPECT_LT(position(melting, "Eisen"), position(melting, "Wolfram"));
  // Gases (in g/l) are the least dense; osmium is the densest element.
  const std::vector<std::string> density = elementTable(kDensity, mchem, names);
  EXPECT_EQ(density.front(), "  0.0899 g/l\tWasserstoff");
  EXPECT_LT(position(density, "Radon"), position(density, "Lithium"));
  EXPECT_THAT(density.back(), testing::EndsWith("\tOsmium"));
}

// The densities stand in the catalogue with a point; the table shows them with the decimal mark of the settings.
TEST_F(ElementChartTest, DensitiesFollowTheDecimalMark) {
  const support::Override<bool> decimalComma(base::dezimalkomma, true);
  const std::vector<std::string> density = elementTable(kDensity, mchem, names);
  EXPECT_EQ(density.front(), "  0,0899 g/l\tWasserstoff");
  EXPECT_THAT(density, testing::Contains("  0,534 g/cm³\tLithium"));
}

TEST_F(ElementChartTest, IonicRadiiAndConductivitiesHaveTheirLargestFirst) {
  // Shannon's radii for six neighbours: Te²⁻ 221 pm is the largest; silver conducts heat best, with 430 W/(m K).
  EXPECT_EQ(elementTable(kIonicRadius, mchem, names).front(), " 221\tTellur");
  EXPECT_THAT(elementTable(kThermalConductivity, mchem, names).front(), testing::EndsWith("\tSilber"));
}

TEST_F(ElementChartTest, TheCrustTableRunsFromTheLargestAbundanceDownAlsoBelowOneMilligram) {
  const std::vector<std::string> table = elementTable(kCrust, mchem, names);
  ASSERT_GT(table.size(), 80u);
  std::vector<double> values;
  for (std::string line : table) {
    line = line.substr(0, line.find('\t'));
    std::replace(line.begin(), line.end(), ',', '.');
    values.push_back(std::stod(line));
  }
  EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
  // CRC Handbook: selenium 0.05, helium 0.008, neon 0.005 mg/kg.
  EXPECT_LT(position(table, "Selen"), position(table, "Helium"));
  EXPECT_LT(position(table, "Helium"), position(table, "Neon"));
  EXPECT_EQ(position(table, "Sauerstoff"), 0);
}

TEST_F(ElementChartTest, TheNeutronExcessIsNeutronsLessProtons) {
  const ElementChart chart = elementChart(kNeutronExcess, mchem);
  EXPECT_EQ(chart.values[26 - 1], 4);   // iron 56: 30 neutrons, 26 protons
  EXPECT_EQ(chart.values[92 - 1], 54);  // uranium 238
  EXPECT_EQ(chart.values[1 - 1], 0);    // hydrogen's -1 draws no bar
  const std::vector<std::string> table = elementTable(kNeutronExcess, mchem, names);
  EXPECT_EQ(table.front(), "  -1\tWasserstoff");
}

TEST_F(ElementChartTest, BothHeatsHaveValuesForMostElements) {
  for (const int q : {kFormationEnergy, kVaporization}) {
    const std::vector<double> values = elementChart(q, mchem).values;
    EXPECT_GT(std::count_if(values.begin(), values.end(), [](double v) { return v > 0; }), 75) << q;
  }
}

TEST_F(ElementChartTest, HeatsOfVaporisationAgreeWithTheCrcHandbook) {
  // CRC Handbook of Chemistry and Physics, "Enthalpy of vaporization" of the elements at their boiling points, in
  // kJ/mol.
  const ElementChart chart = elementChart(kVaporization, mchem);
  for (const auto& [z, published] :
       {std::pair{11, 97.42}, {19, 76.9}, {26, 340.}, {29, 300.4}, {47, 250.58}, {80, 59.11}, {82, 179.5}}) {
    EXPECT_NEAR(chart.values[static_cast<std::size_t>(z - 1)], published, 0.03 * published) << z;
  }
  // Carbon sublimes; helium's 0.08 kJ/mol is listed as 0.
  EXPECT_EQ(chart.values[6 - 1], 0);
  EXPECT_THAT(elementTable(kVaporization, mchem, names).front(), testing::EndsWith("\tWolfram"));  // the largest
}

TEST_F(ElementChartTest, TheEnergyOfFormationIsTheEnthalpyLessTheWorkOfTheGasFormed) {
  // The standard enthalpies of formation of the gaseous atoms at 25 °C (CRC Handbook, "Standard thermodynamic
  // properties of chemical substances"), less n R T for the n moles of gas that forming one mole of atoms adds.
  const double rt = 8.31446e-3 * 298.15;
  const ElementChart chart = elementChart(kFormationEnergy, mchem);
  EXPECT_NEAR(chart.values[6 - 1], 716.68 - rt, 0.1);       // graphite to C(g)
  EXPECT_NEAR(chart.values[1 - 1], 217.998 - rt / 2, 0.1);  // ½ H₂ to H(g)
  EXPECT_NEAR(chart.values[26 - 1], 416.3 - rt, 0.1);
  EXPECT_EQ(chart.values[18 - 1], 0);  // argon is a gas of atoms already
}

TEST_F(ElementChartTest, AQuantityWithoutValuesCannotBeScaled) {
  const base::SectionList empty{std::vector<std::string>{"[Vener"}};
  EXPECT_FALSE(elementChart(kVaporization, empty).scalable());
  EXPECT_THAT(elementTable(kVaporization, empty, names), ElementsAre());
  EXPECT_THAT(elementTable(-1, mchem, names), ElementsAre());
}

}  // namespace
}  // namespace topics::explanations
