#include "topics/collections/coding/text_ciphers.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

TEST(TextCiphers, TheTranspositionWritesRowsAndReadsColumns) {
  const TranspositionMatrix m = transpositionMatrix("ABCDEFG", 3);
  EXPECT_EQ(m.rows, 3);
  EXPECT_EQ(m.length, 7);
  EXPECT_EQ(transpositionEncode(m), "ADGBE CF ");
  EXPECT_EQ(transpositionDecode(transpositionMatrix("ADGBE CF ", 3)), "ABCDEFG  ");
  EXPECT_EQ(transpositionEncode(transpositionMatrix("ABCDEFG", 1)), "ABCDEFG");
  EXPECT_EQ(transpositionEncode(transpositionMatrix("ABCDEFG", 10)), "ABCDEFG   ");
  // Umlauts are single characters, and line breaks are left out.
  EXPECT_EQ(transpositionEncode(transpositionMatrix("ÄÖ\nÜß", 2)), "ÄÜÖß");
}

TEST(TextCiphers, MorseCodeRoundTripsAndKeepsItsOwnSigns) {
  EXPECT_EQ(morseEncode("SOS"), "··· --- ··· ");
  EXPECT_EQ(morseEncode("ß"), "··· ··· ");
  EXPECT_EQ(morseEncode("a\nb"), "·-   -··· ");  // a line break leaves two blanks
  EXPECT_EQ(morseEncode("A B"), "·- ·-··- -··· ");
  EXPECT_EQ(morseDecode(morseEncode("Hallo Welt, 1 (2)?")), "HALLO WELT, 1 |2|?");
  EXPECT_EQ(morseDecode(morseEncode("Ärger über Öl")), "ÄRGER ÜBER ÖL");
  EXPECT_EQ(morseDecode("··· ----- ---··· "), "S0:");
  EXPECT_EQ(morseDecode("·-·-·-·-·- "), "");  // no such code
}

TEST(TextCiphers, PolluxUsesItsGroupsAndDecodesEitherCode) {
  int next = 0;
  const auto cycle = [&](int count) { return next++ % count; };
  const std::string morse = morseEncode("SOS");
  const std::string digits = polluxEncode(morse, false, cycle);
  EXPECT_EQ(digits.size(), 12U);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(polluxToMorse(digits), morse);
  const std::string letters = polluxEncode(morse, true, cycle);
  EXPECT_EQ(letters.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  EXPECT_EQ(polluxToMorse(letters), morse);
  EXPECT_EQ(polluxToMorse("2B5a\n"), "·-   ");  // small letters and line breaks are blanks
}

}  // namespace
}  // namespace topics::collections

namespace topics::collections {
namespace {

TEST(TextCipherPages, TheHebrewMethodAndPolluxRoundTripThroughTheirMemos) {
  {
    ui::Driver driver;
    const support::Override<int> preselection(base::seitenwahl, 5);
    driver.open<Tfnform>();
    EXPECT_FALSE(driver.text("Verschlüsselter Text").empty());
    driver.set("Unverschlüsselter Text", "ABCDEFG");
    driver.set("Spalten", 3);
    driver.click("Text kodieren");
    EXPECT_EQ(driver.text("Verschlüsselter Text"), "ADGBE CF ");
    EXPECT_TRUE(driver.has("Textlänge: 7"));
    driver.set("Unverschlüsselter Text", "");
    driver.click("Text dekodieren");
    EXPECT_EQ(driver.text("Unverschlüsselter Text"), "ABCDEFG  ");
  }
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 6);
  driver.open<Tfnform>();
  driver.set("Originaltext", "Wir treffen uns um 8.");
  driver.click("Buchstabenkode");
  driver.click("Verschlüsseln");
  const std::string cipher = driver.text("Verschlüsselter Text");
  EXPECT_EQ(cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  driver.set("Originaltext", "");
  driver.click("Entschlüsseln");
  EXPECT_EQ(driver.text("Originaltext"), "WIR TREFFEN UNS UM 8.");
}

}  // namespace
}  // namespace topics::collections
