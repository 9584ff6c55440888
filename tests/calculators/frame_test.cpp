#include <gtest/gtest.h>

#include "calculators/frame/dispatcher.h"
#include "calculators/frame/shared_routines.h"
#include "platform/text.h"
#include "support/calculation.h"

namespace calculators {
namespace {

using platform::Lines;

TEST(Frame, ClampsInputsAndWritesThemBack) {
  TRechenkontext k({"abc", "250", "99999999999999999999999"});
  EXPECT_EQ(k.eingabe1begrenzt(1, 100), 1);
  EXPECT_EQ(k.eingabe2begrenzt(1, 100), 100);
  EXPECT_EQ(k.eingabe3begrenzt(1, 100), 100);
  EXPECT_EQ(k.text(2), "100");
  EXPECT_EQ(k.typed(2), "250");
}

TEST(Frame, ListsLongNumbersAndDates) {
  TRechenkontext k({"24.12"});
  berechnungausfuehren(0, "Titel", k);
  k.ausgabelangzahlmitlaenge("1234567890123456789012345");
  k.eingabedatum();
  EXPECT_EQ(k.lines, (Lines{"Titel", "hat 25 Ziffern", "  1234567890 1234567890", "  12345 ", "Tag\t24", "Monat\t0",
                            "Jahr\t12"}));
}

TEST(Frame, BinomialCoefficientsAreExactOrRefused) {
  EXPECT_EQ(binomialzahl(49, 6), 13'983'816);
  EXPECT_EQ(binomialzahl(66, 33), 7'219'428'434'016'265'740);
  EXPECT_EQ(binomialzahl(3, 5), 0);
  EXPECT_THROW(binomialzahl(67, 33), platform::MathError);
}

bool showsNonNumber(const std::string& line) {
  for (const char* word : {"nan", "inf", "Nan", "Inf"}) {
    for (std::size_t at = line.find(word); at != line.npos; at = line.find(word, at + 1)) {
      if ((at == 0 || !platform::isAsciiLetter(line[at - 1])) && !platform::isAsciiLetter(line[at + 3])) return true;
    }
  }
  return false;
}

/// Each hostile text goes into each input. A run that does not poll, and so cannot be stopped, hangs this test.
TEST(EveryCalculator, SurvivesHostileInputs) {
  for (const int number : calculatorNumbers()) {
    for (const std::string text :
         {"", "0", "-1", "1", "2147483647", "-2147483648", "9223372036854775807", "1e308", "abc"}) {
      for (const Lines& inputs : {Lines{text, text, text}, {text, "7", "3"}, {"12", text, "3"}, {"12", "7", text}}) {
        SCOPED_TRACE(fmt::format("calculator {} with {}", number, platform::join(inputs, " ; ")));
        try {
          for (const std::string& line : support::calculate(number, inputs, 3)) {
            EXPECT_FALSE(showsNonNumber(line)) << line;
          }
        } catch (const platform::ConversionError&) {
          // The user is told that the text is no number or date.
        }
      }
    }
  }
}

}  // namespace
}  // namespace calculators
