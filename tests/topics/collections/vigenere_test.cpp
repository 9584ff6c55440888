#include "topics/collections/coding/vigenere.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/transposition.h"

namespace topics::collections {
namespace {

using testing::ElementsAre;

std::string row(const VigenereTable& table, int index) { return platform::join(table.cells[index], " "); }

TEST(Vigenere, PublishedExamplesOfEachMethod) {
  struct Case {
    VigenereMethod method;
    const char* plain;
    const char* key;
    const char* cipher;
  };
  const Case cases[] = {
      {VigenereMethod::FromZero, "ATTACKATDAWN", "LEMON", "LXFOPVEFRNHR"},
      {VigenereMethod::FromOne, "ABC", "B", "CDE"},
      {VigenereMethod::FromZero, "ABC", "B", "BCD"},
      {VigenereMethod::Caesar, "AXZ", "3", "DAC"},
      {VigenereMethod::Caesar, "HALLO", "0", "HALLO"},
      {VigenereMethod::FromOne, "", "", "LPSCXFJEFO"},  // KORBWEIDEN, key A
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vigenereTables(c.plain, c.key, c.method, 30).cipherText, c.cipher) << c.plain << " " << c.key;
  }
  // A Caesar key that is no shift codes nothing.
  for (const char* key : {"27", "-1", "drei", "", "1e308"}) {
    EXPECT_THROW(vigenereTables("AB", key, VigenereMethod::Caesar, 30), platform::ConversionError) << key;
  }
}

TEST(Vigenere, ShowsTheWrapAroundInBothTables) {
  const VigenereTables tables = vigenereTables("Z", "B", VigenereMethod::FromOne, 20);
  EXPECT_THAT(tables.encipher.cells[5], ElementsAre("92"));
  EXPECT_THAT(tables.encipher.cells[6], ElementsAre("66"));
  EXPECT_THAT(tables.encipher.cells[7], ElementsAre("B"));
  EXPECT_THAT(tables.decipher.cells[5], ElementsAre("64"));
  EXPECT_THAT(tables.decipher.cells[6], ElementsAre("90"));
  EXPECT_THAT(tables.decipher.cells[7], ElementsAre("Z"));
  EXPECT_EQ(tables.encipher.captions[4], "minus 64 = II");
  EXPECT_EQ(vigenereTables("Z", "B", VigenereMethod::FromZero, 20).decipher.captions[4], "minus 65 = II");
}

TEST(Vigenere, ExclusiveOrRoundTripsAndShowsControlCodes) {
  const VigenereTables tables = vigenereTables("AB", "BB", VigenereMethod::Xor, 20);
  EXPECT_EQ(row(tables.encipher, 4), "3 0");
  EXPECT_EQ(row(tables.encipher, 7), "\u2403 \u2400");
  EXPECT_EQ(row(tables.decipher, 4), "65 66");
  EXPECT_EQ(row(tables.decipher, 7), "A B");
  EXPECT_EQ(tables.encipher.captions[4], "XOR-Operation");
  EXPECT_EQ(tables.encipher.captions[5], "");
}

TEST(Vigenere, ShowsNoMoreCharactersThanColumns) {
  const VigenereTables tables = vigenereTables("ABCDEFGH", "ÄÖ", VigenereMethod::FromOne, 3);
  EXPECT_EQ(row(tables.encipher, 0), "A B C");
  EXPECT_EQ(row(tables.encipher, 2), "Ä Ö Ä");  // the key repeats, umlauts as their one byte
  EXPECT_EQ(row(tables.encipher, 3), "196 214 196");
}

TEST(Transposition, WritesByRowsAndReadsByColumns) {
  EXPECT_EQ(matrixkodieren("ABCDEF", 3, 2), "ADBECF");
  EXPECT_EQ(matrixdekodieren("ADBECF", 3, 2), "ABCDEF");
  EXPECT_EQ(matrixdekodieren(matrixkodieren("GEHEIMNISSE!", 4, 3), 4, 3), "GEHEIMNISSE!");
  EXPECT_EQ(matrixkodieren("ABCDE", 3, 2), "ABCDE");  // not a full matrix
}

class CodingWindow : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    window = &driver.open<Tfnform>();
  }

  ui::Driver driver;
  Tfnform* window = nullptr;
};

TEST_F(CodingWindow, VigenereStartsWithItsExampleAndCopiesBothTables) {
  openPage(2);
  EXPECT_EQ(window->title(), "Vigenère-Verfahren");
  const std::vector<std::string> rows = driver.items("Verschlüsselung");
  ASSERT_GE(rows.size(), 8u);
  EXPECT_THAT(rows[7], testing::StartsWith("Geheimtext\tO\tD\tJ\tX\tX\tS\tM\tS\tW\tJ"));

  // The Caesar method keeps a code number of its own beside the code word: 3 at first.
  driver.click("Cäsar-Verfahren (Codezahl 1...26)");
  EXPECT_EQ(driver.text("Codezahl"), "3");
  EXPECT_THAT(driver.items("Verschlüsselung")[7], testing::StartsWith("Geheimtext\tN\tR\tU"));
  driver.set("Klartext", "XYZ");
  EXPECT_THAT(driver.items("Verschlüsselung")[7], testing::StartsWith("Geheimtext\tA\tB\tC"));
  // A key that is no code number is refused with the rule, and nothing is coded with another one.
  const support::Refusal refused[] = {
      {"Codezahl", "xyz", "„XYZ“ ist für Codezahl keine ganze Zahl."},
      {"Codezahl", "27", "Codezahl: erlaubt sind ganze Zahlen von 0 bis 26."},
      {"Codezahl", "-1", "Codezahl: erlaubt sind ganze Zahlen von 0 bis 26."},
      {"Codezahl", "", "Bitte geben Sie bei Codezahl eine ganze Zahl ein."},
  };
  for (const support::Refusal& refusal : refused) {
    support::expectRefusalShown(driver, refusal);
    EXPECT_EQ(driver.text("Codezahl"), platform::toUpper(refusal.text));
    EXPECT_EQ(driver.text("Codezahl abgelehnt"), refusal.message);
    EXPECT_THAT(driver.items("Verschlüsselung")[7], testing::MatchesRegex("Geheimtext\t*"));
    support::expectRefusal(driver, refusal, [&] { driver.click("Verschlüsseln"); });
  }
  driver.set("Codezahl", "1");
  EXPECT_FALSE(driver.has("Codezahl abgelehnt"));
  EXPECT_THAT(driver.items("Verschlüsselung")[7], testing::StartsWith("Geheimtext\tY\tZ\tA"));
  driver.click("Vigenère (A=1, B=2, ...)");
  EXPECT_EQ(driver.text("Codewort"), "DORVAN");
  driver.click("Cäsar-Verfahren (Codezahl 1...26)");
  EXPECT_EQ(driver.text("Codezahl"), "1");

  driver.set("Klartext", "");
  driver.menu("Kopieren");
  const std::vector<std::string> lines = platform::splitLines(ui::clipboard::text());
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "Vigenère-Verfahren");
  EXPECT_EQ(lines[1], "Klartext");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "Geheimtext");
}

}  // namespace
}  // namespace topics::collections
