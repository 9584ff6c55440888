#include "topics/simulations/mixed_topics/long_number_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

std::vector<int> digits(const std::string& text) {
  std::vector<int> result;
  for (const char c : text) result.push_back(c - '0');
  return result;
}

TEST(LongNumberNames, GroupsOfThreeWithTheirNames) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(zahlnamenliste(digits("1"), true, false), (Lines{"eins "}));
  EXPECT_EQ(zahlnamenliste(digits("1234"), true, false), (Lines{"ein Tausend", "zweihundertvierunddreißig "}));
  EXPECT_EQ(zahlnamenliste(digits("1000000"), true, false), (Lines{"eine Million", "null Tausend", "null "}));
  EXPECT_EQ(zahlnamenliste(digits("2000000000"), true, false),
            (Lines{"zwei Milliarden", "null Millionen", "null Tausend", "null "}));
  EXPECT_EQ(zahlnamenliste(digits("2000000000"), true, true),
            (Lines{"zwei Billionen", "null Millionen", "null Tausend", "null "}));
  EXPECT_EQ(zahlnamenliste(digits("1001000000"), true, false),
            (Lines{"eine Milliarde", "eine Million", "null Tausend", "null "}));
  EXPECT_EQ(zahlnamenliste(digits("1234"), false, false), (Lines{"1 Tausend", "234 "}));
}

TEST(LongNumberNames, WordsOfAGroup) {
  EXPECT_EQ(hunderterwort(101, false, true), "hunderteins");
  EXPECT_EQ(hunderterwort(100, false, false), "hundert");
  EXPECT_EQ(hunderterwort(21, false, false), "einundzwanzig");
  EXPECT_EQ(hunderterwort(999, false, false), "neunhundertneunundneunzig");
  EXPECT_EQ(hunderterwort(11, false, false), "elf");
  EXPECT_EQ(hunderterwort(12, false, false), "zwölf");
  // The table forms the teens from the digit words and keeps its own spelling of 80.
  EXPECT_EQ(hunderterwort(17, false, false), "siebenzehn");
  EXPECT_EQ(hunderterwort(80, false, false), "achzig");
}

TEST(LongNumberNames, NamesOfLargeNumbers) {
  EXPECT_EQ(praefix(21), "Vingt");
  EXPECT_EQ(praefix(22), "Unvingt");
  EXPECT_EQ(praefix(30), "Novemvingt");
  EXPECT_EQ(praefix(31), "Trigint");
  EXPECT_EQ(grosszahlwort(3, false, false), "Milliarde");
  EXPECT_EQ(grosszahlwort(4, true, false), "Billionen");
  EXPECT_EQ(grosszahlwort(5, true, false), "Billiarden");
  EXPECT_EQ(grosszahlwort(5, false, true), "Quadrillion");
  EXPECT_EQ(grosszahlwort(1, true, false), "Tausend");
  EXPECT_EQ(grosszahlwort(100, false, false), "");
  // 300 digits: 100 groups, the highest named from the 50th and 99th prefix.
  const std::vector<int> longest(300, 1);
  EXPECT_EQ(zahlnamenliste(longest, true, false).front(), "hundertelf Novemquadrogintilliarden");
  EXPECT_EQ(zahlnamenliste(longest, true, true).front(), "hundertelf Octononogintillionen");
  EXPECT_EQ(zahlnamenliste(longest, true, false).size(), 100u);
}

TEST(LongNumberNamesPage, WritesTheExampleAndRefusesLetters) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kLongNumberNames);
  ui::Driver driver;
  driver.open<Tpformx11>();
  const std::string words = driver.text("Wort");
  EXPECT_EQ(words.substr(0, 22), "eine Trilliarde zweihu");
  // A number that is refused leaves no name of the last one.
  const struct {
    std::string_view text, hint;
  } refused[] = {
      {"12a4", "Die Zahl darf nur aus den Ziffern 0 bis 9 bestehen."},
      {" ", "Bitte geben Sie eine Zahl ein."},
      {"1e308", "Die Zahl darf nur aus den Ziffern 0 bis 9 bestehen."},
  };
  for (const auto& [text, hint] : refused) {
    driver.set("Zahl", std::string(text));
    driver.click("Umwandeln");
    EXPECT_EQ(driver.text("Hinweis"), hint);
    EXPECT_EQ(driver.text("Wort"), "");
  }
}

}  // namespace
}  // namespace topics::simulations
