#include "topics/simulations/nine_topics/stoichiometry.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/stoichiometry_page.h"

namespace topics::simulations {
namespace {

int symbolIndex(std::string_view symbol) {
  for (int e = 1; e <= kElements; ++e) {
    if (elementTable()[e].symbol == symbol) return e;
  }
  return 0;
}

TEST(Stoichiometry, CountsAtomsInGroupsAndIgnoresWhatIsNoElement) {
  struct Case {
    const char* formula;
    std::vector<std::pair<const char*, int>> atoms;
  };
  const std::vector<Case> cases = {
      {"Ca(OH)2", {{"Ca", 1}, {"O", 2}, {"H", 2}}},
      {"C10H8", {{"C", 10}, {"H", 8}}},
      {"CO(NH2)2", {{"C", 1}, {"O", 1}, {"N", 2}, {"H", 4}}},
      {"CH3COOH", {{"C", 2}, {"H", 4}, {"O", 2}}},
      {"xyH2", {{"H", 2}}},
      {"C60C60C60", {{"C", 180}}},  // counts beyond 127 stay whole
  };
  for (const Case& c : cases) {
    const AtomCounts counts = atomCounts(c.formula);
    int total = 0;
    for (const auto& [symbol, count] : c.atoms) {
      EXPECT_EQ(counts[symbolIndex(symbol)], count) << c.formula << " " << symbol;
      total += count;
    }
    int all = 0;
    for (const int n : counts) all += n;
    EXPECT_EQ(all, total) << c.formula;
  }
  EXPECT_NEAR(molarMass(atomCounts("H2O")), 18.015, 1e-9);
  EXPECT_NEAR(molarMass(atomCounts("C6H12O6")), 6 * 12.01 + 12 * 1.008 + 6 * 15.999, 1e-9);
}

TEST(Stoichiometry, TheElementListSortsIntoTheOrderOfTheTable) {
  std::vector<std::string> names = base::textlisteladen("celement");
  ASSERT_EQ(names.size(), kElements + 1U);
  std::vector<std::string> sorted = names;
  std::stable_sort(sorted.begin(), sorted.end(), platform::germanLess);
  EXPECT_EQ(sorted, names);
  const std::vector<std::pair<const char*, const char*>> known = {
      {"Caesium", "Cs"}, {"Cobalt", "Co"},    {"Iod", "I"},         {"Bismut", "Bi"}, {"Zer", "Ce"},
      {"Blei", "Pb"},    {"Sauerstoff", "O"}, {"Wasserstoff", "H"}, {"Zinn", "Sn"},   {"Kohlenstoff", "C"}};
  for (const auto& [name, symbol] : known) {
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    EXPECT_EQ(elementTable()[at - names.begin()].symbol, symbol) << name;
  }
}

TEST(Stoichiometry, BalancesWithTheSmallestCoefficients) {
  struct Case {
    Formulas formulas;
    const char* balanced;
  };
  const std::vector<Case> cases = {
      {{"H2", "O2", "", "", "H2O"}, " 2 H2 + O2 —> 2 H2O"},
      {{"CH4", "O2", "", "", "CO2", "H2O"}, " CH4 + 2 O2 —> CO2 + 2 H2O"},
      {{"CO2", "H2O", "", "", "C6H12O6", "O2"}, " 6 CO2 + 6 H2O —> C6H12O6 + 6 O2"},
      {{"Fe2O3", "Al", "", "", "Al2O3", "Fe"}, " Fe2O3 + 2 Al —> Al2O3 + 2 Fe"},
      {{"C3H8", "O2", "", "", "CO2", "H2O"}, " C3H8 + 5 O2 —> 3 CO2 + 4 H2O"},
      {{"Cu", "HNO3", "", "", "Cu(NO3)2", "NO", "H2O"}, " 3 Cu + 8 HNO3 —> 3 Cu(NO3)2 + 2 NO + 4 H2O"},
      {{"C6H14", "", "O2", "", "H2O", "CO2"}, " 2 C6H14 + 19 O2 —> 14 H2O + 12 CO2"},
  };
  for (const Case& c : cases) {
    const Balancing found = balanceReaction(c.formulas);
    ASSERT_TRUE(found.coefficients) << c.balanced;
    EXPECT_EQ(equationText(c.formulas, found.coefficients), c.balanced);
  }
  EXPECT_EQ(equationText({"H2", "O2", "", "", "H2O"}, std::nullopt), "? H2 + ? O2 —> ? H2O");
  EXPECT_FALSE(balanceReaction({"H2", "", "", "", "O2"}).coefficients);  // each element on one side only
  EXPECT_FALSE(balanceReaction({"H2", "", "", "", "H2"}).coefficients);  // one element
  EXPECT_TRUE(balanceReaction({"NaCl", "KBr", "LiF", "CsI", "MgO", "H2"}).tooManyElements);
}

TEST(Stoichiometry, WithSevenFormulasRowsThreeAndFiveStopAtThirteen) {
  // Hexane burns with 19 O2 in row 3, which the wide bound allows and the narrow one does not.
  const Formulas narrow = {"C6H14", "He", "O2", "He", "H2O", "CO2", "He"};
  const Balancing none = balanceReaction(narrow);
  EXPECT_FALSE(none.coefficients) << equationText(narrow, none.coefficients);
  EXPECT_TRUE(balanceReaction({"C6H14", "", "O2", "", "H2O", "CO2"}).coefficients);
  int steps = 0;
  const Balancing stopped = balanceReaction(narrow, [&](double) { return ++steps < 3; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(steps, 3);
}

TEST(Stoichiometry, MassesFollowTheCoefficientsAndMolarMasses) {
  const std::array<double, kSubstanceRows> molar = {2.016, 31.998, 0, 0, 18.015};
  const auto masses = reactionMasses({2, 1, 1, 1, 2, 1, 1, 1}, molar, 0, 4.032);
  EXPECT_DOUBLE_EQ(masses[0], 4.032);
  EXPECT_NEAR(masses[1], 31.998, 1e-12);
  EXPECT_NEAR(masses[4], 36.03, 1e-12);
  EXPECT_EQ(masses[2], 0);
  EXPECT_EQ(reactionMasses({2, 1, 1, 1, 2, 1, 1, 1}, molar, 2, 5)[0], 0);
}

class StoichiometryWindow : public testing::Test {
 protected:
  StoichiometryWindow() {
    const support::Override<int> preselection(base::seitenwahl, TFphy::kStoichiometry);
    window = &driver.open<TFphy>();
  }
  const StoichiometryPage& page() { return static_cast<StoichiometryPage&>(window->page()); }
  platform::TemporaryFolder folder;
  support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  TFphy* window = nullptr;
};

TEST_F(StoichiometryWindow, StartsBalancedAndComputesTheMassesOfAGivenOne) {
  EXPECT_EQ(page().equation(), " 2 H2 + O2 —> 2 H2O");
  EXPECT_FALSE(driver.has("Drucken"));
  driver.set("Eingabewert 1", "4.032");
  driver.click("Berechnung");
  EXPECT_EQ(platform::replaceAll(driver.text("Ergebnis 1"), ",", "."), "4.03 g");
  EXPECT_EQ(driver.text("Ergebnis 2"), "32 g");
  EXPECT_EQ(platform::replaceAll(driver.text("Ergebnis 5"), ",", "."), "36.03 g");
  // No mass of 0 or less takes part in a reaction.
  for (const auto& [text, message] : {std::pair{"abc", "„abc“ ist für Eingabewert 1 keine Zahl."},
                                      {"1e308", "Eingabewert 1: erlaubt sind Werte über 0 bis 10^15."},
                                      {"0", "Eingabewert 1: erlaubt sind Werte über 0 bis 10^15."},
                                      {"-1", "Eingabewert 1: erlaubt sind Werte über 0 bis 10^15."}}) {
    support::expectRefusal(driver, {"Eingabewert 1", text, message}, [&] { driver.key("Enter"); });
    EXPECT_EQ(driver.text("Ergebnis 2"), "");  // no mass of the last calculation stays
  }
}

TEST_F(StoichiometryWindow, ListsFillTheActiveRowAndEquationsAreStoredAndDeleted) {
  driver.click("Zeile 3");
  driver.set("Moleküle", "Calciumhydroxid");
  EXPECT_EQ(page().formulas()[2], "Ca(OH)2");
  EXPECT_EQ(page().equation(), "? H2 + ? O2 + ? Ca(OH)2 —> ? H2O");
  driver.set("Elemente", "Caesium");
  EXPECT_EQ(page().formulas()[2], "Cs");
  driver.set("Elemente", "-");
  EXPECT_EQ(page().formulas()[2], "");
  driver.click("Berechnung");
  const int before = driver.info("Reaktionsgleichungen").items.size();
  driver.select("Reaktionsgleichungen", 0);
  driver.click("Löschen");
  EXPECT_NE(driver.message().find("auswählen"), std::string::npos);
  driver.click("OK");
  driver.click("Hinzufügen");
  driver.set(ui::ControlKind::Edit, "[Meine");
  driver.click("OK");
  EXPECT_NE(driver.message().find("„[“"), std::string::npos);
  driver.click("OK");
  driver.click("Hinzufügen");
  driver.set(ui::ControlKind::Edit, "Meine Reaktion");
  driver.click("OK");
  EXPECT_EQ(static_cast<int>(driver.info("Reaktionsgleichungen").items.size()), before + 1);
  const std::vector<std::string> stored = base::stringsverpacktladen(base::nutzerordner + "mreak.c00");
  ASSERT_EQ(stored.size() % 17, 0U);
  EXPECT_EQ(stored[stored.size() - 17], "[Meine Reaktion");
  EXPECT_EQ(stored[stored.size() - 16], "Wasserstoff");
  driver.set("Reaktionsgleichungen", "Photosynthese");
  EXPECT_EQ(page().formulas()[4], "C6H12O6");
  driver.set("Reaktionsgleichungen", "Meine Reaktion");
  EXPECT_EQ(page().formulas()[0], "H2");
  driver.click("Löschen");
  driver.click("Ja");
  EXPECT_EQ(static_cast<int>(driver.info("Reaktionsgleichungen").items.size()), before);
}

TEST_F(StoichiometryWindow, EscStopsALongSearchAndASecondEscClosesTheWindow) {
  // Water cannot become hydrogen peroxide alone: the search runs through all 13^8 coefficients.
  for (int row = 0; row < 8; ++row) {
    driver.click("Zeile " + std::to_string(row + 1));
    driver.set("Moleküle", row < 4 ? "Wasser" : "Wasserstoffperoxid");
  }
  driver.start("Berechnung");
  ASSERT_TRUE(driver.busy());
  EXPECT_FALSE(driver.info("Berechnung").enabled);
  driver.key("Esc");
  driver.finish();
  EXPECT_FALSE(driver.busy());
  EXPECT_EQ(page().equation(), "Keine Lösung !");
  EXPECT_TRUE(driver.info("Berechnung").enabled);
  EXPECT_EQ(driver.title(), "Zorvanix");
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

}  // namespace
}  // namespace topics::simulations
