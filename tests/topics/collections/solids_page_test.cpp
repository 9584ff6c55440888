#include "topics/collections/coding/solids_page.h"

#include <gmock/gmock.h>

#include <set>

#include "base/globals.h"
#include "base/resources.h"
#include "base/topic_program.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/solids.h"
#include "topics/collections/coding/solids_catalogue.h"

namespace topics::collections {
namespace {

TEST(SolidCatalogue, EverySolidHasItsBlockAndALabelForEachQuantity) {
  const std::vector<SolidEntry> entries = parseSolidCatalogue(base::textlisteladen("koerperb"));
  ASSERT_EQ(entries.size(), 30U);
  std::set<int> numbers;
  for (const SolidEntry& entry : entries) {
    SCOPED_TRACE(entry.name);
    numbers.insert(entry.number);
    SolidValues definition;
    for (int slot = 1; slot <= definingSlots(entry.number); ++slot)
      definition.set(slot, slot <= 3 ? 1 + slot / 4.0 : 80);
    const std::optional<SolidValues> solid = solidFromDefinition(entry.number, 5, definition);
    ASSERT_TRUE(solid);
    int last = 0;
    for (int slot = 1; slot <= SolidValues::kSlots; ++slot) last = solid->has(slot) ? slot : last;
    EXPECT_EQ(static_cast<int>(entry.labels.size()), last);
    EXPECT_EQ(entry.quantitiesToEnter, definingSlots(entry.number));
  }
  EXPECT_EQ(numbers.size(), 30U);
  EXPECT_THROW(parseSolidCatalogue({"Würfel", "[Quader", "0", "q", "1", "Kante a", "["}), platform::Error);
  EXPECT_THROW(parseSolidCatalogue({"Würfel", "[Würfel", "13", "w", "1", "Kante a"}), platform::Error);
  EXPECT_EQ(quantitiesToEnterText(1), "1 Größe eintragen");
  EXPECT_EQ(quantitiesToEnterText(3), "3 Größen eintragen");
}

struct SolidsPageTest : ::testing::Test {
  SolidsPageTest() { driver.open<Tfnform>(); }

  void choose(std::string_view name) {
    const std::vector<std::string> items = driver.items("Körperauswahl");
    const auto at = std::find(items.begin(), items.end(), name);
    ASSERT_NE(at, items.end());
    driver.select("Körperauswahl", static_cast<int>(at - items.begin()));
  }

  support::Override<int> preselection{base::seitenwahl, 4};
  ui::Driver driver;
};

TEST_F(SolidsPageTest, OpensOnACuboidAndWorksOutACube) {
  EXPECT_EQ(driver.text("Volumen V"), "9");
  EXPECT_EQ(driver.text("Raumdiagonale d"), "3.905125");
  choose("Würfel");
  EXPECT_TRUE(driver.has("1 Größe eintragen"));
  EXPECT_EQ(driver.text("Volumen V"), "");
  driver.set("Umkugelradius", "sqrt(3)");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Kante a"), "2");
  EXPECT_EQ(driver.text("Volumen V"), "8");
  EXPECT_EQ(driver.text("Oberfläche O"), "24");
  EXPECT_EQ(driver.text("Isoperimetrischer Quotient"), "0.523599");  // π/6
  EXPECT_EQ(driver.text("Umkugelradius"), "sqrt(3)");
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
  // A 0 gives nothing: its field takes the value found, and says so.
  driver.click("Eingabe löschen");
  driver.set("Kante a", "0");
  driver.set("Volumen V", "27");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("ke1"), "3");  // the field of "Kante a", which its hint no longer names
  EXPECT_THAT(driver.info("ke1").control->hint(), testing::HasSubstr("Verwendet wird 3 statt „0“"));
  driver.click("Eingabe löschen");
  EXPECT_EQ(driver.text("Kante a"), "");
}

// A cube of edge 10^13 has a volume of 10^39 and a surface of 6·10^26.
TEST_F(SolidsPageTest, HugeSolidsAreWrittenAsPowersOfTen) {
  choose("Würfel");
  driver.set("Kante a", "1e13");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Volumen V"), "1E39");
  EXPECT_EQ(driver.text("Oberfläche O"), "6E26");
  EXPECT_EQ(driver.text("Kante a"), "1e13");  // what was typed stays as typed
}

// A cuboid of 10^-7 · 1 · 1 has the volume 10^-7, one of edges 10^-300 the volume 10^-900, beyond the doubles, and a
// cube's isoperimetric quotient is π/6 whatever its size; a cuboid of 10^200 · 1 · 1 has 36π·10^400 / (4·10^200)³.
TEST_F(SolidsPageTest, SmallQuantitiesAreWrittenAsPowersOfTenNotAsZero) {
  driver.click("Eingabe löschen");
  driver.set("Kante a", "0,0000001");
  driver.set("Kante b", "1");
  driver.set("Höhe c", "1");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Volumen V"), "1E-7");
  EXPECT_EQ(driver.text("Grundfläche G"), "1E-7");
  EXPECT_EQ(driver.text("Oberfläche O"), "2");  // 2,0000004 to six decimals
  driver.click("Eingabe löschen");
  for (const char* edge : {"Kante a", "Kante b", "Höhe c"}) driver.set(edge, "1e-100");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Volumen V"), "1E-300");
  EXPECT_EQ(driver.text("Oberfläche O"), "6E-200");
  EXPECT_EQ(driver.text("Isoperimetrischer Quotient"), "0.523599");
  driver.click("Eingabe löschen");
  for (const char* edge : {"Kante a", "Kante b", "Höhe c"}) driver.set(edge, "1e-300");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Mit diesen Werten liegen die berechneten Größen außerhalb des Zahlbereichs.");
  driver.click("OK");
  driver.click("Eingabe löschen");
  driver.set("Kante a", "1e200");
  driver.set("Kante b", "1");
  driver.set("Höhe c", "1");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Isoperimetrischer Quotient"), "1.767146E-200");
}

// A double holds about 15 significant digits: 123456789012 · 0,3 · 7 = 259259256925,2 shows no digits beyond them.
TEST_F(SolidsPageTest, QuantitiesShowNoMoreDigitsThanADoubleHolds) {
  driver.click("Eingabe löschen");
  driver.set("Kante a", "123456789012");
  driver.set("Kante b", "0,3");
  driver.set("Höhe c", "7");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Volumen V"), "259259256925.2");
  EXPECT_EQ(driver.text("Oberfläche O"), "1802469119579.4");  // 2 (ab + ac + bc)
  EXPECT_EQ(driver.text("Grundfläche G"), "37037036703.6");
  EXPECT_EQ(driver.text("Raumdiagonale d"), "123456789012");
}

TEST_F(SolidsPageTest, TooFewImpossibleAndContradictoryQuantitiesAreTold) {
  driver.click("Eingabe löschen");
  driver.set("Volumen V", "9");
  driver.set("Kante a", "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Körper nicht berechenbar");
  driver.click("OK");
  EXPECT_EQ(driver.text("Volumen V"), "9");
  driver.set("Kante a", "3");
  driver.set("Oberfläche O", "10");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Körper existiert nicht");
  driver.click("OK");
  EXPECT_EQ(driver.text("Oberfläche O"), "10");
  driver.set("Oberfläche O", "27");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Höhe c"), "2");
  // A result changed and calculated again no longer fits the rest.
  driver.set("Kante a", "4");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), testing::HasSubstr("widersprechen sich"));
  driver.click("OK");
}

// What is no length, and a cuboid whose volume leaves the doubles, are named and change no field.
TEST_F(SolidsPageTest, AnEntryThatIsNoLengthIsNamedAndComputesNothing) {
  const struct {
    std::string_view text, message;
  } cases[] = {
      {"abc", "„abc“ ist für Kante a keine Zahl."},
      {"1/0", "„1/0“ ist für Kante a keine Zahl."},
      {"-5", "Kante a: erlaubt sind Werte ab 0."},
      {"1e309", "„1e309“ ist für Kante a zu groß."},
      {"1e308", "Mit diesen Werten liegen die berechneten Größen außerhalb des Zahlbereichs."},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    driver.click("Eingabe löschen");
    driver.set("Kante b", "2");
    driver.set("Höhe c", "1,5");
    driver.set("Kante a", std::string(text));
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Volumen V"), "");
    EXPECT_EQ(driver.text("Oberfläche O"), "");
  }
}

TEST_F(SolidsPageTest, TheNSidedSolidsTakeTheirSidesAndTopicsOpenByName) {
  std::vector<std::string> opened;
  const support::Override<std::function<bool(std::string_view)>> opener(base::topicOpener,
                                                                        [&](std::string_view caption) {
                                                                          opened.emplace_back(caption);
                                                                          return true;
                                                                        });
  choose("N-seitiges Prisma");
  driver.set("n =", 7);
  driver.set("Grundkante a", "1");
  driver.set("Höhe h", "1");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Anzahl der Seiten n"), "7");
  choose("Vierseitiger Pyramidenstumpf");
  driver.click("Körper darstellen");
  choose("Parallelepiped");
  EXPECT_FALSE(driver.info("Körper darstellen").enabled);
  EXPECT_THAT(opened, testing::ElementsAre("Vierseitiger Stumpf"));
}

}  // namespace
}  // namespace topics::collections
