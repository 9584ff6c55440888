#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/globals.h"
#include "numbers/calculators/big_float_window.h"
#include "numbers/calculators/command_line_window.h"
#include "numbers/calculators/complex_window.h"
#include "numbers/calculators/positional_window.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace numbers {
namespace {

using platform::Lines;
using testing::ElementsAre;

class PocketCalculators : public testing::Test {
 protected:
  void SetUp() override { base::dezimalkomma = false; }

  void type(std::string_view keys) {
    for (const std::string& key : platform::splitWords(keys)) driver.key(key);
  }

  /// The log without its separator lines.
  Lines log() const {
    Lines lines = platform::splitLines(driver.text("Protokoll"));
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("…"); });
    return lines;
  }

  /// Clicks the complex calculator's keys, with "_" for a blank in a caption, and gives "real exponent|imaginary".
  std::string complexDisplayAfter(std::string_view keys) {
    for (const std::string& key : platform::splitWords(keys)) {
      const std::string caption = key == "(" ? "( [ ..." : key == ")" ? "... ] )" : platform::replaceAll(key, "_", " ");
      driver.click(caption);
    }
    const std::string real = driver.text("Realteil Mantisse") + ' ' + driver.text("Realteil Exponent");
    return platform::trim(real) + '|' + driver.text("Imaginärteil Mantisse") + driver.text("Status");
  }

  ui::Driver driver;
};

TEST_F(PocketCalculators, CommandLineNumbersItsResultsAndReplaysThem) {
  driver.open<Trkform>();
  for (const char* line : {"2+3", "1/0", "_1*2"}) {
    driver.set("Eingabe", line);
    driver.key("Enter");
  }
  const Lines expected{"     2+3", "_1 = 5", "     1/0", "Fehler: Division durch 0", "     _1*2", "_2 = 10"};
  EXPECT_EQ(log(), expected);

  const platform::TemporaryFolder folder;
  const std::string path = folder.path("rechnung.rec");
  for (const char* command : {"Rechnung speichern", "Rechnung laden"}) {
    driver.answerFileDialog(path);
    driver.menu(command);
  }
  EXPECT_EQ(platform::readLines(path), expected);
  EXPECT_EQ(log(), expected);
}

TEST_F(PocketCalculators, FloatingPointChainsResultsAndReportsErrors) {
  driver.open<TOpBox>();
  driver.click("π");
  EXPECT_EQ(driver.text("Ergebnis").size(), 511u);
  driver.set("X", "8");
  driver.set("Y", "3");
  driver.click("x^(1/y)");
  driver.click("Ergebnis nach y");
  driver.click("log(y) x");
  EXPECT_EQ(driver.text("Ergebnis"), "3.0");

  // An empty Y is no 0 to divide by: it is named, and the refused operation shows no result.
  driver.click("Y löschen");
  driver.click("x / y");
  EXPECT_EQ(driver.message(), "Y ist leer: bitte eine Zahl eingeben.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Ergebnis"), "");

  driver.set("Y", "0");
  driver.click("x / y");
  EXPECT_EQ(driver.message(), "Durch 0 kann nicht geteilt werden.");
  driver.click("OK");
  // The failed operation left no result, so X keeps the 8 typed.
  driver.click("Ergebnis nach x");
  EXPECT_EQ(driver.message(), "Es gibt kein Ergebnis, das nach X übernommen werden könnte.");
  driver.click("OK");
  EXPECT_EQ(driver.text("X"), "8");
}

// With the decimal comma a point groups thousands, as in every field: 1.000,5 + 0,5 = 1001; "1.000" may mean 1 or 1000.
TEST_F(PocketCalculators, FloatingPointReadsThousandsPointsAsEveryField) {
  base::dezimalkomma = true;
  driver.open<TOpBox>();
  driver.set("X", "1.000,5");
  driver.set("Y", "0,5");
  driver.click("x + y");
  EXPECT_EQ(driver.text("Ergebnis"), "1001,0");
  driver.set("X", "1.000");
  driver.click("x + y");
  EXPECT_EQ(driver.message(), "„1.000“ ist für X nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
  driver.click("OK");
  EXPECT_EQ(driver.text("Ergebnis"), "");
  driver.set("X", "1.2.3");
  driver.click("x + y");
  EXPECT_THAT(driver.message(), testing::StartsWith("„1.2.3“ ist für X keine Zahl"));
  driver.click("OK");
  base::dezimalkomma = false;
}

TEST_F(PocketCalculators, PositionalWorksInItsBase) {
  driver.open<Tposrechner>();
  driver.set("Basis", 16);
  driver.focus("Wert");  // keys typed into the base are the base's
  type("F F + 1 Enter");
  EXPECT_THAT(log(), ElementsAre("FF", "+ 1", "# 100", "[3 Stellen]", "dezimal # 256", "[3 Stellen]"));

  driver.set("Basis", 2);
  driver.focus("Wert");
  type("1 2 F 0");
  EXPECT_EQ(driver.text("Wert"), "10");
  EXPECT_TRUE(driver.has("2 Stellen"));
  EXPECT_FALSE(driver.info("2").enabled);
}

TEST_F(PocketCalculators, PositionalCountsItsDigitsInGoodGerman) {
  driver.open<Tposrechner>();
  type("3");
  EXPECT_TRUE(driver.has("1 Stelle"));
  type("+ 4 Enter");
  EXPECT_THAT(log(), ElementsAre("3", "+ 4", "# 7", "[1 Stelle]"));
}

TEST_F(PocketCalculators, PositionalContinuesFromItsResult) {
  driver.open<Tposrechner>();
  driver.click("Stellenzahl anzeigen");
  type("2 + 3 - 9 0 5 Enter Q / 0 Enter 7 K 4 Enter");
  EXPECT_THAT(log(), ElementsAre("2", "+ 3", "# 5", "- 905", "# -900", "x² -900", "# 8 10000", "div 0",
                                 "Division durch 0!", "div 7", "# 1 15714", "kgV 4", "# 2 31428"));
  type("Q Q Q Q Q Q Q Q Q");
  EXPECT_EQ(log().back(), "Überlauf!");
}

TEST_F(PocketCalculators, ComplexKeySequences) {
  const std::pair<const char*, const char*> cases[] = {
      {"2 + 3 * 4 =", "14|0"},
      {"2 - 3 * 4 =", "-10|0"},
      {"2 * ( 3 + 4 ) =", "14|0"},
      {"2 * ( 1 + ( 8 : 2 =", "10|0"},
      {"2 - * 3 =", "6|0"},
      {"2 + 3 C 4 =", "6|0"},
      {"3 + x² 1 =", "10|0"},
      {"2 ( 3 + 4 ) =", "7|0"},
      {"1 : 2 =", "5 -0001|0"},
      {"1 . 0 5", "1.05|0"},
      {"2 EXP 5 +/-", "2 -005|0"},
      {"2 EXP 1 3 =", "2 0013|0"},
      {"1 2 3 4 5 6 7 8 9 0 1 2 3 4", "1234567890123|0"},
      {"4 +/- √", "0|2"},
      {"Im 2 +/- √", "1|-1"},
      {"1 +/- ln", "0|3.14159265359"},
      {"1 Im 2 * 3 Re 4 =", "-2|11"},
      {"0 1/x", "0|0Fehler"},
      {"0 ln", "0|0Fehler"},
      {"1 : 0 =", "0|0Fehler"},
      {"Im 9 9 9 9 9 sin", "0|0Fehler"},
      {"5 M_in 2 M_+ C 1 X_-_M + MR =", "8|0"},
  };
  driver.open<Trechko>();
  for (const auto& [keys, expected] : cases)
    EXPECT_EQ(complexDisplayAfter(std::string("CE Re ") + keys), expected) << keys;
  EXPECT_EQ(driver.text("Speicher"), "M");
}

TEST_F(PocketCalculators, ComplexKeyboardAndClipboard) {
  driver.open<Trechko>();
  type("3 Tab 4 Enter");
  EXPECT_EQ(driver.text("Betragswert"), "5");
  EXPECT_EQ(driver.text("Winkelwert"), "53.13");
  driver.menu("Kopieren");
  EXPECT_EQ(ui::clipboard::text(), " 3.00000000000000E+0000; 4.00000000000000E+0000");
  type("Q");
  driver.menu("Einfügen");
  EXPECT_EQ(complexDisplayAfter(""), "3|4");

  // Text that is no number leaves the entry as it was, with a message instead of a 0.
  type("7");
  for (const char* text : {"abc", "1;abc", "1e5000", "2;3;4"}) {
    ui::clipboard::setText(text);
    driver.menu("Einfügen");
    EXPECT_THAT(driver.message(), testing::HasSubstr("ist keine komplexe Zahl")) << text;
    driver.key("Enter");
    EXPECT_EQ(complexDisplayAfter(""), "0|7") << text;  // the 7 went into the imaginary part, chosen by Tab
  }
  ui::clipboard::setText("1,5; -2e3");
  driver.menu("Einfügen");
  EXPECT_EQ(complexDisplayAfter(""), "1.5|-2000");
  // The example of the message is written with the decimal mark of the settings, as the pasted text may be.
  const support::Override<bool> decimalComma(base::dezimalkomma, true);
  ui::clipboard::setText("abc");
  driver.menu("Einfügen");
  EXPECT_THAT(driver.message(), testing::HasSubstr("etwa 1,5;-2."));
  driver.key("Enter");
}

}  // namespace
}  // namespace numbers
