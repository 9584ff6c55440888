#include "base/number_text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <tuple>

#include "base/globals.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term.h"

namespace base {
namespace {

TEST(NumberText, RoundsPadsAndCuts) {
  const struct {
    double x;
    int width, decimals;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, 1, 10, "0.3"},
      {1234.5678, 1, 2, "1234.57"},
      {2.5, 1, 0, "3"},
      {-2.5, 1, 0, "-3"},
      {0.5, 1, 0, "1"},
      {0.125, 1, 2, "0.13"},
      {0.006, 1, 2, "0.01"},
      {0.0006, 1, 2, "0"},
      {0.00123, 1, 4, "0.0012"},
      {99.996, 1, 2, "100"},
      {1.996, 1, 2, "2"},
      {100, 1, 0, "100"},
      {100, 1, 3, "100"},
      {0, 1, 3, "0"},
      {-0.0001, 1, 2, "0"},
      {-0.4, 1, 0, "0"},
      {5, 8, 2, "    5"},
      {0.1, 1, 255, "0.100000000000000006"},
      {1e-300, 1, 5, "0"},
      {0x1p70, 1, 2, "1180591620717411300000"},
      {1e40, 1, 2, " 1.0E+0040"},
      {-9.9999e100, 12, 2, "-1.000E+0101"},
      {-1e300, 1, 2, "-1.0E+0300"},
      {-0.0, 1, 2, "0"},
      // A negative value that rounds to 0 has no sign in a column either.
      {-0.00004, 10, 4, "    0"},
      {-0.4, 3, 0, "  0"},
  };
  for (const auto& [x, width, decimals, text] : cases) EXPECT_EQ(zahlzutextp(x, width, decimals), text);
}

TEST(NumberText, AgreesWithCorrectRoundingAwayFromTies) {
  // 1.005 and 2.675 lie just below their ties as doubles; 0.125 is a tie and rounds away from zero.
  EXPECT_EQ(zahlzutextp(1.005, 1, 2), "1");
  EXPECT_EQ(zahlzutextp(2.675, 1, 2), "2.67");
  EXPECT_EQ(zahlzutextp(-0.125, 1, 2), "-0.13");
  EXPECT_EQ(zahlzutextp(999999.9996, 1, 3), "1000000");
  // Rounded once from every digit of the double: 4.5600000000000005 is 4.56000000000000049738…, which its eighteen
  // digits 4.56000000000000050 would round up at fifteen decimals; 0.1 + 0.2 is 0.300000000000000044408….
  EXPECT_EQ(zahlzutextp(4.5600000000000005, 1, 15), "4.56");
  EXPECT_EQ(zahlzutextp(4.5600000000000005, 1, 16), "4.5600000000000005");
  EXPECT_EQ(zahlzutextp(-4.5600000000000005, 1, 15), "-4.56");
  EXPECT_EQ(zahlzutextp(0.1 + 0.2, 1, 17), "0.30000000000000004");
  // Elsewhere the text is the correctly rounded fixed form with its trailing zeros cut.
  for (int k = -3000; k <= 3000; k += 7) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      const double x = k / 7.3 * std::pow(10.0, k % 5);
      std::string expected = fmt::format("{:.{}f}", x, decimals);
      if (decimals > 0) {
        expected.erase(expected.find_last_not_of('0') + 1);
        if (expected.back() == '.') expected.pop_back();
      }
      if (expected == "-0") expected = "0";
      EXPECT_EQ(zahlzutextp(x, 1, decimals), expected) << x << " " << decimals;
    }
  }
}

TEST(NumberText, OnlyTextsForTheUserGetTheDecimalComma) {
  dezimalkomma = true;
  EXPECT_EQ(zahlzutext2(1.256), "1,26");
  EXPECT_EQ(summandtext(1.5, 1, 2), "+1,5");
  EXPECT_EQ(zahlzutextp2(1.256), "1.26");
  EXPECT_EQ(fixedDecimals(2.5, 2), "2,50");
  EXPECT_EQ(fixedDecimals(-0.004, 2), "0,00");
  EXPECT_EQ(fixedDecimals(-0.005, 2), "-0,01");
  EXPECT_EQ(distinctNumberText(-0.0), "0");
  EXPECT_EQ(withDecimalMark("12.5 s"), "12,5 s");
  zeichenlisteleeren();
  zeichenlistezahl(0.1);
  zeichenlisteanfang();
  EXPECT_EQ(zeichenlistetextlesen(), "0.1");
  dezimalkomma = false;
}

// A whole number of ten-thousandths, as a place proven beyond the digits of a double, read as zahlzutext writes.
TEST(NumberText, ScaledDecimalTextWritesAWholeNumberOverAPowerOfTen) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"9999999999999994611", 4, "999999999999999.4611"},
      {"-5", 2, "-0.05"},
      {"-0", 3, "0"},
      {"-000", 1, "0"},
      {"120", 1, "12"},
      {"100", 2, "1"},
      {"7", 0, "7"},
      {"-12345", 2, "-123.45"},
      {"5", 1, "0.5"},
  };
  for (const auto& [digits, decimals, text] : cases) EXPECT_EQ(scaledDecimalText(digits, decimals), text) << digits;
  dezimalkomma = true;
  EXPECT_EQ(scaledDecimalText("-9999999999999918925", 4), "-999999999999991,8925");
  dezimalkomma = false;
}

TEST(NumberText, CompactTextWritesLargeValuesAsPowersOfTenThatReadBack) {
  dezimalkomma = true;
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1.5, "1,5"},         {999999999999999, "999999999999999"}, {1e15, "1E15"},           {6e26, "6E26"},
      {-2.5e20, "-2,5E20"}, {1.23456789e40, "1,234568E40"},       {9.9999999e299, "1E300"}, {-1e300, "-1E300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compactNumberText(c.value, 6), c.text);
    EXPECT_NEAR(feldzahl(std::string_view(c.text)), c.value, 1e-6 * std::abs(c.value)) << c.text;
  }
  EXPECT_EQ(compactNumberText(9.996e20, 2), "1E21");  // the mantissa rounds up to the next power
  dezimalkomma = false;
}

// A measure that is not 0 never reads as 0: below 10^-3 it takes a power of ten, and reads back.
TEST(NumberText, MeasureTextWritesSmallValuesAsPowersOfTen) {
  dezimalkomma = true;
  const struct {
    double value;
    const char* text;
  } cases[] = {{1e-7, "1E-7"},
               {-2.5e-300, "-2,5E-300"},
               {5e-324, "4,940656E-324"},
               {0.00099999999, "1E-3"},
               {0.001, "0,001"},
               {0.5, "0,5"},
               {0, "0"},
               {1e20, "1E20"},
               {1.25e-5, "1,25E-5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(measureText(c.value, 6), c.text);
    EXPECT_NEAR(feldzahl(std::string_view(c.text)), c.value, 1e-6 * std::abs(c.value)) << c.text;
  }
  dezimalkomma = false;
}

/// So near the end of the doubles a value is the remains of an overflow, and one that is not finite is no number: no
/// text for the user, nor one that the program reads back, shows either.
TEST(NumberText, RefusesValuesThatAreNotFiniteOrBeyondTenToThe300) {
  const std::function<std::string(double)> writers[] = {
      [](double x) { return zahlzutext(x, 1, 2); },
      [](double x) { return zahlzutextp(x, 12, 0); },
      [](double x) { return compactNumberText(x, 4); },
      [](double x) { return fixedDecimals(x, 2); },
      [](double x) { return moneyText(x); },
      [](double x) { return exactNumberText(x); },
      [](double x) { return roundedNumberText(x, 12); },
      [](double x) { return gradtext(x); },
      [](double x) { return zahlmitvorzeichen(x, 1, 2); },
      [](double x) { return stundentext(x); },
  };
  for (const auto& write : writers) {
    for (const double x :
         {double{NAN}, double{INFINITY}, -double{INFINITY}, 1.0000000000000002e300, -1e301, 1.7976931348623157e308}) {
      try {
        ADD_FAILURE() << x << " gave " << write(x);
      } catch (const platform::MathError& error) {
        EXPECT_STREQ(error.what(), kOutsideTheNumbers);
      }
    }
    // The last values that are shown, and the smallest ones, which round to 0 or are written out.
    for (const double x : {1e300, -1e300, 5e-324, -0.0, 1e-300, -1e-300}) EXPECT_NO_THROW(write(x)) << x;
  }
  EXPECT_TRUE(showable(-1e300));
  EXPECT_FALSE(showable(NAN));
  EXPECT_EQ(zahlzutext(5e-324, 1, 3), "0");
}

TEST(NumberText, WritesMoneyWithTwoDecimals) {
  dezimalkomma = true;
  const struct {
    double amount;
    const char* text;
  } cases[] = {{1102.5, "1102,50"}, {50, "50,00"},     {129.504, "129,50"},          {0.125, "0,13"},
               {-0.001, "0,00"},    {-12.5, "-12,50"}, {1e15, "1000000000000000,00"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(moneyText(amount), text) << amount;
  dezimalkomma = false;
  EXPECT_EQ(moneyText(3.5), "3.50");
}

TEST(NumberText, WritesPartsOfTerms) {
  EXPECT_EQ(zahlmitvorzeichen(-0.001, 1, 2), "+0");
  EXPECT_EQ(zahlmitvorzeichen(-0.001, 6, 2), "+  0");
  EXPECT_EQ(zahlmitvorzeichen(-3, 1, 2), "-3");
  EXPECT_EQ(summandtext(0.0004, 1, 3), "");
  EXPECT_EQ(summandtext(2, 1, 3), "+2");
  EXPECT_EQ(faktortext(1.0001, 1, 3), "");
  EXPECT_EQ(faktortext(-1, 1, 3), "-1");
}

TEST(NumberText, WritesNumbersForTermsWithTheDigitsThatGiveThemBack) {
  EXPECT_EQ(exactNumberText(0.1), "0.1");
  EXPECT_EQ(exactNumberText(-2.5), "-2.5");
  EXPECT_EQ(exactNumberText(0.000015), "0.000015");
  EXPECT_EQ(exactNumberText(1e20), "100000000000000000000");
  EXPECT_EQ(exactNumberText(0), "0");
  for (const double x : {1.0 / 3, -1.0 / 360, 3.141592653589793e-9, 6.02214076e23, 1.0 - 1e-16}) {
    EXPECT_EQ(std::stod(exactNumberText(x)), x) << exactNumberText(x);
  }
}

TEST(NumberText, RoundsNumbersForTermsWithoutAnExponent) {
  EXPECT_EQ(roundedNumberText(0.1 + 0.2, 12), "0.3");
  EXPECT_EQ(roundedNumberText(1e-5, 12), "0.00001");
  EXPECT_EQ(roundedNumberText(-2.5e-7, 12), "-0.00000025");
  EXPECT_EQ(roundedNumberText(1.0 / 3, 4), "0.3333");
  EXPECT_EQ(roundedNumberText(123456789012345, 12), "123456789012000");
}

/// What the user reads is what the user may type back: every number text and every term that the program writes reads
/// back, with either mark, as the value that it shows.
TEST(NumberText, TextsAndWrittenTermsReadBackWithEitherMark) {
  std::mt19937_64 random(1732050807);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> power(-12, 40);
  for (const bool comma : {false, true}) {
    dezimalkomma = comma;
    for (int i = 0; i < 2000; ++i) {
      const double x = mantissa(random) * std::pow(10.0, power(random));
      const int decimals = i % 9;
      const auto readsBack = [&](const std::string& text, double tolerance) {
        EXPECT_EQ(text.find(comma ? '.' : ','), std::string::npos) << text;
        EXPECT_NEAR(feldzahl(text), x, tolerance + 4e-16 * std::abs(x)) << text;  // and the last bit of reading
      };
      if (std::abs(x) < 1e15) readsBack(zahlzutext(x, 1, decimals), 0.5000001 * std::pow(10.0, -decimals));
      if (std::abs(x) < 1e15) readsBack(fixedDecimals(x, decimals), 0.5000001 * std::pow(10.0, -decimals));
      readsBack(compactNumberText(x, 12), std::max(1e-12, 1e-11 * std::abs(x)));
      readsBack(significantText(x, 6), 5.000001e-6 * std::abs(x));
      readsBack(distinctNumberText(x), 0);
      EXPECT_EQ(std::stod(kommazupunkt(distinctNumberText(x))), x);
      // A term as a list shows it: its value is that of the term the program computes with.
      const std::string term = zahlzutextp(x, 1, 6) + "*X^2" + summandtextp(x / 7, 1, 6) + "*X";
      if (std::abs(x) < 1e6) {
        const std::string shown = shownTerm(term);
        EXPECT_EQ(shown.find(comma ? '.' : ','), std::string::npos) << shown;
        EXPECT_EQ(terms::termwert(shown, 1.5), terms::termwert(term, 1.5)) << shown;
      }
    }
  }
  dezimalkomma = false;
}

TEST(NumberText, WritesRomanNumerals) {
  EXPECT_EQ(romanNumeral(0), "");
  EXPECT_EQ(romanNumeral(49), "XLIX");
  EXPECT_EQ(romanNumeral(3888), "MMMDCCCLXXXVIII");
  EXPECT_EQ(romanNumeral(9999), "MMMMMMMMMCMXCIX");
}

TEST(NumberText, WritesFractionsOfPiInLowestTerms) {
  const struct {
    int numerator, denominator;
    const char* text;
  } cases[] = {{0, 180, "0"},      {180, 180, "π"},      {-180, 180, "-π"},   {360, 180, "2 π"},
               {90, 180, "1/2 π"}, {-60, 180, "-1/3 π"}, {40, -6, "-20/3 π"}, {165, 180, "11/12 π"}};
  for (const auto& [numerator, denominator, text] : cases) {
    EXPECT_EQ(piFractionText(numerator, denominator), text) << numerator << "/" << denominator;
  }
}

TEST(NumberText, CountsInSingularAndPlural) {
  EXPECT_EQ(anzahltext(0, "Glied", "Glieder"), "0 Glieder");
  EXPECT_EQ(anzahltext(1, "Glied", "Glieder"), "1 Glied");
  EXPECT_EQ(anzahltext(21, "Glied", "Glieder"), "21 Glieder");
}

TEST(NumberText, WritesAndReadsAngles) {
  EXPECT_EQ(winkelzutext(std::numbers::pi, 1, 2), "180");
  EXPECT_EQ(gradtext(-0.5), "-0°30'0\"");
  EXPECT_EQ(stundentext(2.9999), "3h0'0\"");
  EXPECT_EQ(stundentext(1.4999), "1h30'0\"");
  EXPECT_DOUBLE_EQ(textzugrad("12°30'15\""), 12.5 + 15.0 / 3600);
  EXPECT_DOUBLE_EQ(textzugrad("-12°30'"), -12.5);
  EXPECT_DOUBLE_EQ(textzugrad("12,6"), 12.1);
  EXPECT_EQ(textzugrad("1.5"), 1.5);
  EXPECT_EQ(textzugrad(""), 0);
  EXPECT_EQ(gradgeprueft(" +12 30 "), 12.5);
  EXPECT_EQ(gradgeprueft("5h15m"), 5.25);
  for (const char* text : {"", "abc", "12°x", "-", "1.5.2"}) EXPECT_FALSE(gradgeprueft(text)) << text;
}

TEST(NumberInput, ReadsIntegersStrictly) {
  const std::pair<const char*, int> cases[] = {
      {" 42", 42},       {"+7", 7},  {"$10", 16}, {"-0x1f", -31}, {"-2147483648", INT_MIN},
      {"2147483648", 0}, {"42 ", 0}, {"", 0},     {"1.0", 0},     {"--1", 0},
      {"+-1", 0},        {"$", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(textzuganz(text), value) << text;
  EXPECT_EQ(textzuganz64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(textzuganz64("9223372036854775808"), 0);
}

TEST(NumberInput, ReadsRealsAndTerms) {
  EXPECT_EQ(textzuzahl(" -1,5e2"), -150);
  for (const char* text : {"", "x", "nan", "inf", "1e999", "--1"}) EXPECT_EQ(textzuzahl(text), 0) << text;
  EXPECT_DOUBLE_EQ(feldzahl("2*pi"), 2 * std::numbers::pi);
  EXPECT_EQ(feldzahl("1,5+x"), 2.5);
  for (const char* text : {"", "abc", "ln(0-1)", "10^20"}) EXPECT_EQ(feldzahl(text), 0) << text;
  EXPECT_EQ(feldzahl(" 1E3 "), 1000);
  EXPECT_EQ(feldzahl("1,5e-4"), 1.5e-4);
  EXPECT_EQ(feldzahl("-1e308"), -1e308);
  for (const char* text : {"", " ", "abc", "1e400", "inf", "nan", "1,5,2"})
    EXPECT_FALSE(feldzahlgeprueft(text)) << text;
  EXPECT_EQ(ganzzahlgeprueft("-0"), 0);
  EXPECT_FALSE(ganzzahlgeprueft("0x"));
}

TEST(NumberInput, ClampsPixelCoordinates) {
  EXPECT_EQ(rundenbegrenzt(1e9), 100000);
  EXPECT_EQ(rundenbegrenzt(-2.5), -2);
  EXPECT_EQ(rundenbegrenzt(3.5), 4);
  EXPECT_EQ(rundenbegrenzt(NAN), -100000);
}

TEST(PlotList, ReadsBackWhatWasWrittenAndIsIndependentOfTheValues) {
  zeichenlisteleeren();
  zeichenlistefunktion("SIN(X)");
  zeichenlisteganzzahl(-7);
  EXPECT_TRUE(zeichenlisteende());
  zeichenlisteanfang();
  wertelisteleeren();
  wertelistezahl(2.25);
  EXPECT_EQ(zeichenlistetextlesen(), "#F");
  EXPECT_EQ(zeichenlistetextlesen(), "SIN(X)");
  EXPECT_EQ(zeichenlisteganzzahllesen(), -7);
  EXPECT_EQ(zeichenlistezahllesen(), 0);
  wertelisteanfang();
  EXPECT_EQ(wertelistezahllesen(), 2.25);
  EXPECT_TRUE(wertelisteende());
}

TEST(PlotList, AKeptListComesBackAfterAPictureHasWrittenItsOwn) {
  zeichenlisteleeren();
  zeichenlistefunktion("SIN(X)");
  {
    const KeptPlotList kept;
    zeichenlisteleeren();
    zeichenlistefunktion("COS(X)");
  }
  zeichenlisteanfang();
  EXPECT_EQ(zeichenlistetextlesen(), "#F");
  EXPECT_EQ(zeichenlistetextlesen(), "SIN(X)");
  EXPECT_TRUE(zeichenlisteende());
}

}  // namespace
}  // namespace base
