#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/user_folder.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/stepped_number_text.h"
#include "topics/simulations/nine_topics/unit_table.h"

namespace topics::simulations {
namespace {

TEST(SteppedNumberText, TheMagnitudeChoosesTheDecimals) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0, "0"},
      {2.5e-7, "2,5·10^-7"},
      {3e12, "3·10^12"},
      {-2.5e10, "-2,5·10^10"},
      {0.00042, "0,00042"},
      {0.5, "0,5"},
      {1e9, "1000000000"},
      {1e-6, "0,000001"},
      {9.99e-7, "9,99·10^-7"},
      {1.5e9, "1,5·10^9"},
      {9.99999996e-8, "10·10^-8"},
      {12.345, "12,35"},
      {99999.94, "99999,9"},
      {123456.5, "123457"},
      {-0.25, "-0,25"},
  };
  for (const auto& c : cases) EXPECT_EQ(zahlzutextgestuft(c.x), c.text) << c.x;
  const support::Override<bool> point(base::dezimalkomma, false);
  EXPECT_EQ(zahlzutextgestuft(2.5e-7), "2.5·10^-7");
}

UnitTable deliveredTable() { return UnitTable(base::loadTextResource("plavine", "meinh")); }

TEST(UnitTable, EveryQuantityHasItsBaseUnitAndPublishedFactors) {
  const UnitTable table = deliveredTable();
  for (int quantity = 0; quantity < static_cast<int>(kQuantities.size()); ++quantity) {
    const std::vector<std::string> units = table.units(quantity);
    ASSERT_GE(units.size(), 4U) << kQuantities[quantity];
    EXPECT_EQ(table.factor(quantity, units[0]), 1.0) << kQuantities[quantity];
    for (const std::string& unit : units) EXPECT_GT(table.factor(quantity, unit).value_or(0), 0) << unit;
  }
  const auto ratio = [&](int quantity, const char* from, const char* to) {
    return *table.factor(quantity, to) / *table.factor(quantity, from);
  };
  EXPECT_NEAR(ratio(1, "Meile", "Meter"), 1609.344, 1e-9);
  EXPECT_NEAR(ratio(1, "Lichtjahr", "Kilometer"), 9.4607304725808e12, 1e-1);
  EXPECT_NEAR(ratio(0, "Pound", "Gramm"), 453.59237, 1e-9);
  EXPECT_NEAR(ratio(4, "Kilowattstunde", "Joule"), 3.6e6, 1e-6);
  EXPECT_NEAR(ratio(8, "Physikalische Atmosphäre", "Torr"), 760, 1e-9);
  EXPECT_NEAR(ratio(6, "Radiant", "Grad"), 180 / 3.14159265358979323846, 1e-12);
  EXPECT_NEAR(ratio(10, "Pferdestärke", "Watt"), 735.49875, 1e-9);
  EXPECT_NEAR(ratio(0, "atomare Masseneinheit", "Kilogramm"), 1.66053906660e-27, 1e-38);
}

TEST(UnitTable, AddsUnitsAtFullPrecisionAndRefusesWhatWouldDamageTheFile) {
  UnitTable table({"[Masse]", "Basiseinheit", "Kilogramm", "1", "Gramm", "1000", "[Länge]", "-", "Meter", "1"});
  EXPECT_FALSE(table.add(0, "Doppelkilo", 1, 0.5, "Kilogramm"));
  EXPECT_EQ(table.factor(0, "Doppelkilo"), 2.0);
  EXPECT_FALSE(table.add(0, "Lichtjahrmasse", 1, 1e20, "Kilogramm"));
  EXPECT_DOUBLE_EQ(*table.factor(0, "Lichtjahrmasse"), 1e-20);  // fifteen decimals would have kept 0
  EXPECT_TRUE(table.add(0, "[Zeit]", 1, 1, "Kilogramm"));
  EXPECT_TRUE(table.add(0, "", 1, 1, "Kilogramm"));
  EXPECT_TRUE(table.add(0, "Nichts", 1, 0, "Kilogramm"));
  EXPECT_TRUE(table.add(0, "Gramm", 1, 1, "Kilogramm"));
  // each new unit follows its reference unit
  EXPECT_EQ(table.units(0), (std::vector<std::string>{"Kilogramm", "Lichtjahrmasse", "Doppelkilo", "Gramm"}));
  table.remove(0, "Doppelkilo");
  EXPECT_EQ(table.units(0), (std::vector<std::string>{"Kilogramm", "Lichtjahrmasse", "Gramm"}));
  EXPECT_EQ(table.units(1), (std::vector<std::string>{"Meter"}));
}

TEST(UnitTable, TheDeliveredTableIsSoundAndOtherTextIsNamedAsNoTable) {
  EXPECT_EQ(UnitTable::flaw(base::loadTextResource("plavine", "meinh")), "");
  std::vector<std::string> cut = base::loadTextResource("plavine", "meinh");
  const struct {
    std::vector<std::string> lines;
    const char* flaw;
  } cases[] = {
      {{}, "Der Abschnitt der Größe „Masse“ fehlt."},
      {{"Hallo", "Welt"}, "Der Abschnitt der Größe „Masse“ fehlt."},
      {{cut.begin(), cut.begin() + 5}, "hat keinen Umrechnungsfaktor"},
  };
  for (const auto& [lines, flaw] : cases) EXPECT_NE(UnitTable::flaw(lines).find(flaw), std::string::npos) << flaw;
  cut[3] = "abc";
  EXPECT_NE(UnitTable::flaw(cut).find("in Zeile 3 hat keinen Umrechnungsfaktor"), std::string::npos);
}

class UnitsPage : public testing::Test {
 protected:
  UnitsPage() {
    const support::Override<int> preselection(base::seitenwahl, TFphy::kUnits);
    driver.open<TFphy>();
  }
  support::UserFolder userFolder;
  ui::Driver driver;
};

TEST_F(UnitsPage, ConvertsBetweenTheChosenUnitsBothWays) {
  driver.select("Größe", 1);  // Länge
  driver.set("Ausgangseinheit", "Meile");
  driver.set("Zieleinheit", "Meter");
  driver.set("Wert", "2");
  EXPECT_EQ(driver.text("Ergebniswert"), "3218.7");
  EXPECT_EQ(driver.text("Faktorwert"), "1 : 1609.3");
  driver.click("Spalten tauschen");
  EXPECT_EQ(driver.text("Faktorwert"), "1 : 0.000621");
  driver.click("Spalten tauschen");
  EXPECT_EQ(driver.info("Ausgangseinheit").content, "Meile");
  driver.set("Zieleinheit", "Meile");
  EXPECT_EQ(driver.text("Faktorwert"), "1 : 1");
}

// While typing, the result names a value that is no number; Enter names it in a message.
TEST_F(UnitsPage, AValueThatIsNoNumberIsNamedInPlaceOfTheResult) {
  const struct {
    std::string_view text, message;
  } cases[] = {
      {"abc", "„abc“ ist für Wert keine Zahl."},
      {"", "Bitte geben Sie bei Wert eine Zahl ein."},
      {"1/0", "„1/0“ ist für Wert keine Zahl."},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    driver.set("Wert", std::string(text));
    EXPECT_EQ(driver.text("Ergebniswert"), message);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
  }
  driver.set("Name der Maßeinheit", "Doppelkilo");
  driver.set("Anzahl", "abc");
  driver.click("Maßeinheit aufnehmen");
  EXPECT_EQ(driver.message(), "„abc“ ist für Anzahl keine Zahl.");
  driver.click("OK");
}

TEST_F(UnitsPage, KeepsANewUnitInTheUsersFileAndDeletesIt) {
  driver.set("Name der Maßeinheit", "Doppelkilo");
  driver.set("Anzahl", "1");
  driver.set("Bezugsanzahl", "0,5");
  driver.set("Bezugseinheit", "Kilogramm");
  driver.click("Maßeinheit aufnehmen");
  const UnitTable stored(base::stringsverpacktladen(base::nutzerordner + "meinh.c00"));
  EXPECT_EQ(stored.factor(0, "Doppelkilo"), 2.0);
  driver.set("Bezugseinheit", "Doppelkilo");
  driver.click("Maßeinheit löschen");
  EXPECT_FALSE(UnitTable(base::stringsverpacktladen(base::nutzerordner + "meinh.c00")).factor(0, "Doppelkilo"));
  driver.select("Bezugseinheit", 0);
  const std::string first = driver.info("Bezugseinheit").content;
  driver.click("Maßeinheit löschen");  // the first unit of the list stays
  EXPECT_EQ(driver.info("Bezugseinheit").content, first);
}

TEST(UnitsPageFile, AFileThatIsNoUnitTableIsKeptAsideAndTheDeliveredUnitsServe) {
  support::UserFolder userFolder;
  const std::string path = base::nutzerordner + "meinh.c00";
  base::stringsverpacktspeichern({"Hallo", "Welt"}, path);
  ui::Driver driver;
  std::unique_ptr<TFphy> window;
  driver.run([&] {
    const support::Override<int> preselection(base::seitenwahl, TFphy::kUnits);
    window = std::make_unique<TFphy>();
    window->showModal();
  });
  EXPECT_NE(driver.message().find("Der Abschnitt der Größe „Masse“ fehlt."), std::string::npos) << driver.message();
  EXPECT_NE(driver.message().find("„meinh.c00.beschädigt“"), std::string::npos);
  driver.key("Enter");
  EXPECT_EQ(driver.text("Anzahl der Einheiten"), "17 Einheiten");
  EXPECT_EQ(base::stringsverpacktladen(path + ".beschädigt"), (std::vector<std::string>{"Hallo", "Welt"}));
  driver.close();
}

}  // namespace
}  // namespace topics::simulations
