#include "numbers/words/numeral_signs.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace numbers {
namespace {

using Script = NumeralScript;

struct Case {
  Script script;
  int value;
  const char* sign;  ///< as the Unicode standard names it
};

TEST(NumeralSigns, SignsAreTheCharactersOfTheirValue) {
  const Case cases[] = {
      {Script::Arabic, 7, "٧"},
      {Script::Persian, 4, "۴"},
      {Script::Devanagari, 9, "९"},
      {Script::Bengali, 0, "০"},
      {Script::Tamil, 3, "௩"},
      {Script::Thai, 5, "๕"},
      {Script::Lao, 8, "໘"},
      {Script::Khmer, 2, "២"},
      {Script::Tibetan, 1, "༡"},
      {Script::Nko, 6, "߆"},
      {Script::Brahmi, 1, "𑁧"},
      {Script::Braille, 0, "⠚"},
      {Script::Braille, 4, "⠙"},
      {Script::CountingRods, 3, "𝍢"},
      {Script::Maya, 0, "𝋠"},
      {Script::Maya, 19, "𝋳"},
      {Script::Chinese, 20, "廿"},
      {Script::Chinese, 10000, "万"},
      {Script::Suzhou, 30, "〺"},
      {Script::Korean, 1000, "천"},
      {Script::Armenian, 1000, "Ռ"},
      {Script::Armenian, 90, "Ղ"},
      {Script::Greek, 6, "ϛ"},
      {Script::Greek, 90, "ϙ"},
      {Script::Greek, 900, "ϡ"},
      {Script::Greek, 3000, "͵γ"},
      {Script::Gothic, 900, "𐍊"},
      {Script::Gothic, 90, "𐍁"},
      {Script::Hebrew, 500, "ך"},
      {Script::Hebrew, 400, "ת"},
      {Script::Ethiopic, 100, "፻"},
      {Script::Ethiopic, 70, "፸"},
      {Script::Attic, 500, "𐅅"},
      {Script::Egyptian, 1000, "𓆼"},
      {Script::OldHungarian, 50, "𐳽"},
      {Script::OldSouthArabian, 50, "𐩾"},
      {Script::Cuneiform, 10, "𒌋"},
      {Script::Cuneiform, 2, "𒈫"},
  };
  for (const auto& c : cases) EXPECT_EQ(numeralSign(c.script, c.value), c.sign) << c.value;
}

TEST(NumeralSigns, ValuesWithoutASignGiveNothing) {
  EXPECT_FALSE(numeralSign(Script::Arabic, 10));
  EXPECT_FALSE(numeralSign(Script::CountingRods, 0));
  EXPECT_FALSE(numeralSign(Script::Maya, 20));
  EXPECT_FALSE(numeralSign(Script::Hebrew, 1000));
  EXPECT_FALSE(numeralSign(Script::Greek, 11));
  EXPECT_FALSE(numeralSign(Script::Egyptian, 5));
  EXPECT_THROW(sign(Script::Ethiopic, 1000), platform::Error);
}

TEST(NumeralSigns, DigitsAreReplacedOneByOne) {
  EXPECT_EQ(digitsIn(Script::Devanagari, "2024"), "२०२४");
  EXPECT_EQ(digitsIn(Script::Persian, "0456"), "۰۴۵۶");
  EXPECT_EQ(digitsIn(Script::Arabic, "1.5"), "١.٥");
}

TEST(NumeralSigns, HebrewLettersAvoidTheDivineName) {
  EXPECT_EQ(hebrewLetters(15), "טו");
  EXPECT_EQ(hebrewLetters(16), "טז");
  EXPECT_EQ(hebrewLetters(30), "ל");
  EXPECT_EQ(hebrewLetters(785), "תשפה");  // the year 5785 without its thousands
  EXPECT_EQ(hebrewLetters(115), "קטו");
  EXPECT_EQ(hebrewLetters(900), "תתק");
  EXPECT_EQ(hebrewLetters(0), "");
}

TEST(NumeralSigns, MorseCodeOfTheDigits) {
  EXPECT_EQ(morseDigit(1), "·−−−−");
  EXPECT_EQ(morseDigit(5), "·····");
  EXPECT_EQ(morseDigit(7), "−−···");
  EXPECT_EQ(morseDigit(0), "−−−−−");
}

}  // namespace
}  // namespace numbers

namespace numbers {
namespace {

TEST(NumeralSigns, WholeNumbersInAdditiveScripts) {
  struct Case {
    NumeralScript script;
    int n;
    const char* text;
  };
  const Case cases[] = {
      {NumeralScript::Egyptian, 1996, "𓆼𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓏺𓏺𓏺𓏺𓏺𓏺"},
      {NumeralScript::Attic, 1996, "Χ𐅅ΗΗΗΗ𐅄ΔΔΔΔ𐅃Ι"},
      {NumeralScript::Attic, 60000, "𐅇Μ"},
      {NumeralScript::Greek, 666, "χξϛ"},
      {NumeralScript::Greek, 2024, "͵βκδ"},
      {NumeralScript::Greek, 20001, "βΜα"},
      {NumeralScript::Armenian, 1998, "ՌՋՂԸ"},
      {NumeralScript::Gothic, 999, "𐍊𐍁𐌸"},
      {NumeralScript::Ethiopic, 100, "፻"},
      {NumeralScript::Ethiopic, 1996, "፲፱፻፺፮"},
      {NumeralScript::Ethiopic, 10000, "፼"},
      {NumeralScript::Ethiopic, 12345, "፼፳፫፻፵፭"},
      {NumeralScript::Ethiopic, 1000000, "፻፼"},
      {NumeralScript::Chinese, 2024, "二千二十四"},
      {NumeralScript::Chinese, 1996, "千九百九十六"},
      {NumeralScript::Chinese, 305, "三百五"},
      {NumeralScript::Chinese, 10000, "一万"},
      {NumeralScript::Chinese, 12345, "一万二千三百四十五"},
      {NumeralScript::Chinese, 20010, "二万十"},
  };
  for (const auto& c : cases) EXPECT_EQ(numeralText(c.script, c.n), c.text) << c.n;
  EXPECT_FALSE(numeralText(NumeralScript::Armenian, 10000));
  EXPECT_FALSE(numeralText(NumeralScript::Egyptian, 0));
  EXPECT_FALSE(numeralText(NumeralScript::Arabic, 5));
}

}  // namespace
}  // namespace numbers
