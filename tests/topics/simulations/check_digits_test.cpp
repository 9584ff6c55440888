#include "topics/simulations/check_digits/check_digits.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace topics::simulations {
namespace {

TEST(CheckDigits, PublishedSampleLinesCheckOut) {
  struct Case {
    const char* group;
    int digit;
  };
  const Case cases[] = {
      {"T22000129", 3},  // the German sample card
      {"640812", 5},     // its date of birth
      {"201031", 5},     // and its expiry date
      {"L898902C<", 3},  // the sample passport of the travel document standard, with a filler
      {"740812", 2},     //
      {"120415", 9},     //
      {"T12200129", 4},  // 203 + 3 + 2 + 14 + 7 + 6 + 9 = 244
      {"t12200129", 4},  // small letters count like capitals
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(checkDigit(c.group), c.digit) << c.group;
}

TEST(CheckDigits, TheWholeLineIncludesTheGroupDigits) {
  // T12200129 4, 640812 5, 171031 9: the weighted sum of the 24 characters is 434.
  EXPECT_EQ(checkDigit("171031"), 9);
  EXPECT_EQ(checkDigit("T1220012946408125171031"
                       "9"),
            4);
}

TEST(CheckDigits, OtherCharactersAreRefused) {
  for (const char* text : {"T12-", "12 3", "Ä1"}) EXPECT_THROW(checkDigit(text, "AWN"), platform::Error) << text;
}

TEST(CheckDigits, TheListingShowsEachWeightedCharacter) {
  const std::vector<std::string> lines = checkDigitListing("T122", "00129");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "Berechne Prüfziffer für BKZ (T122) und AWN (00129)");
  EXPECT_EQ(lines[1], " T mit Gewichtung 7 = 203");
  EXPECT_EQ(lines[9], " 9 mit Gewichtung 1 = 9");
  EXPECT_EQ(lines[10], "Summe aller z = 244");
  EXPECT_EQ(lines[12], "PZ = 4");
  const std::vector<std::string> shorter = checkDigitListing("T1", "2");
  EXPECT_EQ(shorter[1 + 3], "(BKZ und AWN haben zusammen nur 3 statt 9 Zeichen)");
  EXPECT_EQ(shorter.back(), "PZ = 8");  // 203 + 3 + 2 = 208
}

}  // namespace
}  // namespace topics::simulations
