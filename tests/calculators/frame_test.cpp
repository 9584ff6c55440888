#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "base/globals.h"
#include "calculators/frame/dispatcher.h"
#include "calculators/frame/shared_routines.h"
#include "platform/error.h"
#include "platform/text.h"
#include "support/calculation.h"

namespace calculators {
namespace {

using platform::Lines;

// An input of whole numbers from 1 to 100 takes what lies in it and shows it as digits; an empty one takes 1.
TEST(Frame, TakesWholeNumbersOfTheRangeAndWritesThemBack) {
  const struct {
    const char* typed;
    int used;
  } cases[] = {{"", 1}, {"100", 100}, {"1E2", 100}, {" 007 ", 7}, {"3*4", 12}, {"1", 1}};
  for (const auto& [typed, used] : cases) {
    TRechenkontext k({typed});
    EXPECT_EQ(k.eingabe1begrenzt(1, 100), used) << typed;
    EXPECT_EQ(k.text(1), std::to_string(used)) << typed;
    EXPECT_EQ(k.typed(1), typed);
  }
}

// A fraction or a number beyond the range is neither cut nor moved to the range's end: the run is refused with the
// field and its range, and the field keeps what was typed.
TEST(Frame, RefusesFractionsAndNumbersBeyondTheRange) {
  for (const bool comma : {false, true}) {
    base::dezimalkomma = comma;
    for (const char* typed :
         {"250", "101", "0", "-5", "1e18", "2,5", "2.5", "0,5", "99,99", "1.000,5", "3/2", "1e-300"}) {
      TRechenkontext k({typed});
      k.setCaptions({"n ="});
      try {
        k.eingabe1begrenzt(1, 100);
        ADD_FAILURE() << typed << " was taken as " << k.text(1);
      } catch (const TRechenkontext::Refused& refused) {
        // With the decimal point, "1.000,5" is no number at all.
        const std::string expected = !comma && typed == std::string_view("1.000,5")
                                         ? "„1.000,5“ ist für n keine ganze Zahl."
                                         : "n: erlaubt sind ganze Zahlen von 1 bis 100.";
        EXPECT_EQ(refused.message, expected) << typed << (comma ? " ," : " .");
      }
      EXPECT_EQ(k.text(1), typed);
    }
  }
  base::dezimalkomma = false;
}

// A number that no input can hold is refused with the range, never taken as the largest 64-bit number and clamped.
TEST(Frame, RefusesNumbersBeyondSixtyFourBitsWithTheRange) {
  for (const char* typed : {"99999999999999999999999", "1e19", "1e30", "1e308", "-1e19", "-1e308"}) {
    TRechenkontext k({typed});
    k.setCaptions({"n ="});
    try {
      k.eingabe1begrenzt64(1, std::numeric_limits<std::int64_t>::max());
      ADD_FAILURE() << typed << " was taken as " << k.text(1);
    } catch (const TRechenkontext::Refused& refused) {
      EXPECT_EQ(refused.message, "n: erlaubt sind ganze Zahlen ab 1.") << typed;
    }
    EXPECT_EQ(k.text(1), typed);
  }
  try {
    TRechenkontext({"-1e30"}).eingabe1begrenzt(1, 100);
    ADD_FAILURE() << "-1e30 was taken";
  } catch (const TRechenkontext::Refused& refused) {
    EXPECT_EQ(refused.message, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 100.");
  }
}

TEST(Frame, ReadsNumbersAlsoInExponentNotation) {
  TRechenkontext k({"1E3", "1,5e-4", "2*PI"});
  EXPECT_EQ(k.eingabe1zahl(), 1000);
  EXPECT_DOUBLE_EQ(k.eingabe2zahl(), 1.5e-4);
  EXPECT_DOUBLE_EQ(k.eingabe3zahl(), 2 * std::numbers::pi);
  EXPECT_EQ(k.eingabe1ganz(), 1000);
  EXPECT_EQ(TRechenkontext({" -1e308 "}).eingabe1zahl(), -1e308);
  EXPECT_EQ(TRechenkontext({""}).eingabe1zahl(), 0);
  EXPECT_EQ(TRechenkontext({"8, 5,3"}).eingabeliste(1), (std::vector<std::int64_t>{8, 5, 3}));
}

/// An empty input is computed with as 0, so it must show the 0; what was typed stays as typed.
TEST(Frame, ShowsTheZeroUsedForAnEmptyInput) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"", "0"}, {"   ", "0"}, {"1e3", "1e3"}, {" 7 ", " 7 "}};
  for (const auto& [typed, shown] : cases) {
    TRechenkontext k({typed, typed, typed});
    k.eingabe1ganz();
    k.eingabe2zahl();
    k.eingabeganz64(3);
    for (int input = 1; input <= 3; ++input) EXPECT_EQ(k.text(input), shown) << "input " << input << " " << typed;
  }
  const struct {
    const char* typed;
    std::vector<std::int64_t> values;
    const char* shown;
  } lists[] = {{"", {0}, "0"}, {"8,,3", {8, 0, 3}, "8,0,3"}, {"8, 5,3", {8, 5, 3}, "8, 5,3"}, {"4,", {4, 0}, "4,0"}};
  for (const auto& [typed, values, shown] : lists) {
    TRechenkontext k({typed});
    EXPECT_EQ(k.eingabeliste(1), values) << typed;
    EXPECT_EQ(k.text(1), shown) << typed;
  }
  const struct {
    const char* typed;
    const char* shown;
  } dates[] = {{"", "0.0.0"}, {"24.12", "24.0.12"}, {"24..2024", "24.0.2024"}, {"01.03.2024", "01.03.2024"}};
  for (const auto& [typed, shown] : dates) {
    TRechenkontext k({typed});
    k.eingabedatum();
    EXPECT_EQ(k.text(1), shown) << typed;
  }
}

/// A calculator that uses another value than the one typed shows it; one that reads as the value used stays.
TEST(Frame, ShowsAValueUsedInPlaceOfTheTypedOne) {
  TRechenkontext k({"1e3", "5", ""});
  EXPECT_EQ(k.eingabeverwendet(1, std::int64_t{1000}), 1000);
  EXPECT_EQ(k.eingabeverwendet(2, std::int64_t{10}), 10);
  EXPECT_EQ(k.eingabeverwendet(3, 0.5), 0.5);
  EXPECT_EQ(k.text(1), "1e3");
  EXPECT_EQ(k.text(2), "10");
  EXPECT_TRUE(k.text(3) == "0,5" || k.text(3) == "0.5") << k.text(3);
  EXPECT_EQ(k.typed(2), "5");
}

/// Where a calculator takes 0, a preset or another value than the one typed, its input shows it, also when the run
/// then fails; where an empty input means "not given", it stays empty.
TEST(EveryCalculator, ShowsTheValuesItUses) {
  const struct {
    int number;
    Lines typed, shown;
  } cases[] = {
      {10, {"", "462"}, {"0", "462", ""}},                      // Euclid refuses a = 0, and shows it
      {16, {"", "1"}, {"", "1", ""}},                           // radians, when no degrees are given
      {16, {"", ""}, {"", "0", ""}},                            // 0 radians
      {18, {"", "C"}, {"", "C", ""}},                           // no temperature: nothing computed
      {18, {"100", "x"}, {"100", "C", ""}},                     // another letter is Celsius
      {14, {"", "mcmxciv"}, {"", "mcmxciv", ""}},               // a Roman numeral, when no number is given
      {14, {"-5"}, {"0", "", ""}},                              // Roman numerals start at 0
      {221, {"", ""}, {"143", "10", ""}},                       // the preset 143 in base 10
      {535, {"100", "200", ""}, {"100", "200", "10"}},          // base 10 for a base below 2
      {535, {"100", "200", "40"}, {"100", "200", "32"}},        // and at most 32
      {144, {"3+4", ""}, {"3+4", "", ""}},                      // no postfix term to evaluate
      {522, {"", "12"}, {"", "12", ""}},                        // Karatsuba needs both factors
      {382, {""}, {"50", "", ""}},                              // Pascal's row 50 as the preset
      {374, {""}, {"1403", "", ""}},                            // the preset of the Eaton decompositions
      {375, {"41"}, {"42", "", ""}},                            // an even number is needed
      {333, {"3", "1003", ""}, {"3", "1003", "2"}},             // base 2 for an empty base
      {333, {"3", "1003", "1,1"}, {"3", "1003", "2,3"}},        // bases raised to the least ones
      {515, {"", ""}, {"8,5,3", "4,4,0", ""}},                  // the classic three jugs
      {515, {"8,5", "4,4"}, {"8,5,0", "4,4,0", ""}},            // a jug left out is none
      {557, {"2010", "2010"}, {"1.1.2010", "31.12.2010", ""}},  // a bare year is the whole year
      {17, {"3", "100000"}, {"3", "64001", ""}},                // the Jacobi table ends at 64001
      {578, {"", ""}, {"100", "10", ""}},                       // Hardy-Weinberg's preset population
      {423, {"", ""}, {"2", "1", ""}},                          // the cube root of 2 from 1
      {503, {""}, {"30", "", ""}},                              // 30 points at most, as preset
      {102, {"0,5", "10", ""}, {"0,5", "10", "2"}},             // the factor 2 of the generator
      {427, {"4", "-1"}, {"5", "3", ""}},                       // two odd numbers
      {344, {"1", "2", ""}, {"1", "2", "4"}},                   // the second factor 4
      {319, {"-2", "-3"}, {"2", "3", ""}},                      // the Sudan function of |x|, |y|
      {3, {"-2", "8"}, {"2", "8", ""}},                         // the means of |a| and |b|
      {12, {"-91"}, {"91", "", ""}},                            // Pollard's rho of |n|
      {287, {"1", "-7"}, {"1", "7", ""}},                       // the orbit of 1/7
      {459, {"2", ""}, {"2", "0.1", ""}},                       // the step 0.1
      {206, {"01.01.2000", ""}, {"01.01.2000", "00:00", ""}},   // born at midnight
      {50, {"", "9"}, {"", "9", ""}},                           // Gauss-Krüger needs both angles
      {525, {"50", ""}, {"50", "0", ""}},                       // height 0
      {192, {""}, {"", "", ""}},                                // no word, no Gödel number
      {235, {"1", "q", ""}, {"1", "q", "deutsch"}},             // German, as for any other language
      {235, {"1", "q", "Englisch"}, {"1", "q", "deutsch"}},     // the languages go by their small initials
      {235, {"1", "q", "englisch"}, {"1", "q", "englisch"}},
      {506, {"", "2"}, {"0,1,2,3,4,5,6,7,8,9", "2", ""}},  // all digits, for want of a list
      {258, {"-4", "0"}, {"5", "1", ""}},                  // two odd numbers, of |u| and |v|
      {64, {"-3", "5"}, {"3", "5", ""}},                   // Fibonacci-like from |a|
  };
  for (const auto& [number, typed, shown] : cases) {
    EXPECT_EQ(support::shownInputs(number, typed), shown)
        << "calculator " << number << " with " << platform::join(typed, " ; ");
  }
}

/// An empty input that a calculator takes as 0 must show the 0: caught where the results equal those for "0", differ
/// from those for "5", and the input stayed empty. A run that stops or is refused is left out.
TEST(EveryCalculator, TakesNoEmptyInputAsZeroUnseen) {
  struct Outcome {
    Lines lines, shown;
  };
  const auto outcome = [](int number, const Lines& inputs) {
    long polls = 200;
    TRechenkontext k({inputs[0], inputs[1], inputs[2]}, [&polls](const auto&) { return polls-- != 0; });
    try {
      berechnungausfuehren(number, "", k);
    } catch (const platform::ConversionError&) {
      k.ausgabefehleingabe();
    }
    return Outcome{k.lines, {k.text(1), k.text(2), k.text(3)}};
  };
  const auto ended = [](const Lines& lines) {
    return !lines.empty() && (lines.back() == "Fehlerhafte Eingabe" || lines.back() == "Abbruch");
  };
  for (const int number : calculatorNumbers()) {
    for (std::size_t input = 0; input < 3; ++input) {
      Lines empty{"12", "7", "3"}, zero = empty, five = empty;
      empty[input] = "";
      zero[input] = "0";
      five[input] = "5";
      const Outcome fromEmpty = outcome(number, empty);
      if (!fromEmpty.shown[input].empty() || ended(fromEmpty.lines)) continue;
      EXPECT_FALSE(fromEmpty.lines == outcome(number, zero).lines && fromEmpty.lines != outcome(number, five).lines)
          << "calculator " << number << " takes an empty input " << input + 1 << " as 0";
    }
  }
}

/// Text that is no number must not be computed with as 0: it is refused with the message of the field readers.
TEST(Frame, RefusesTextThatIsNoNumber) {
  using Refused = TRechenkontext::Refused;
  for (const char* typed : {"abc", "12abc", "1e400", "1,5.2", "1/0", "PI("}) {
    TRechenkontext k({typed, typed, typed});
    EXPECT_THROW(k.eingabe1zahl(), Refused) << typed;
    EXPECT_THROW(k.eingabe1ganz(), Refused) << typed;
    EXPECT_THROW(k.eingabe1begrenzt(1, 100), Refused) << typed;
    EXPECT_THROW(k.eingabeliste(1), Refused) << typed;
    EXPECT_THROW(datumzerlegen(std::string("1.1.") + typed), platform::MathError) << typed;
  }
  for (const char* typed : {"2.5", "2147483648", "1e10"}) {
    EXPECT_THROW(TRechenkontext({typed}).eingabe1ganz(), Refused) << typed;
  }
  EXPECT_EQ(TRechenkontext({"2147483648"}).eingabeganz64(1), 2147483648);
}

// A text that no input of its kind takes gets a line that names the input and says what is wrong with it, never a bare
// "Fehlerhafte Eingabe".
TEST(Frame, TellsOfInputThatIsNoNumber) {
  support::expectResults({
      {436, {"abc"}, "„abc“ ist für Eingabe 1 keine Zahl.|Fehlerhafte Eingabe"},
      {436, {"1e400"}, "„1e400“ ist für Eingabe 1 zu groß.|Fehlerhafte Eingabe"},
      {436, {"1.2.3"}, "„1.2.3“ ist für Eingabe 1 keine Zahl.|Fehlerhafte Eingabe"},
      {58, {"abc"}, "„abc“ ist für Eingabe 1 keine Zahl.|Fehlerhafte Eingabe"},
      {337, {"abc", "1", "1"}, "„abc“ ist für Eingabe 1 keine ganze Zahl.|Fehlerhafte Eingabe"},
      {7, {"abc", "2"}, "„abc“ ist für Eingabe 1 keine ganze Zahl.|Fehlerhafte Eingabe"},
      {326, {"abc", "abc"}, "„abc“ ist für Eingabe 1 keine ganze Zahl.|Fehlerhafte Eingabe"},
      {388,
       {"1/2", "abc"},
       "Eingabe 2: erlaubt ist ein Bruch wie 3/4 oder eine ganze Zahl, mit bis zu 18 Ziffern oben und unten.|"
       "Fehlerhafte Eingabe"},
      {50, {"abc", "9"}, "„abc“ ist für Eingabe 1 kein Winkel.|Fehlerhafte Eingabe"},
      {45, {"1/0"}, "„1/0“ ist für Eingabe 1 kein Winkel.|Fehlerhafte Eingabe"},
      {525, {"50 30", "0"}, "„50 30“ ist für Eingabe 1 kein Winkel.|Fehlerhafte Eingabe"},
      {206,
       {"01.01.2000", "14abc"},
       "Eingabe 2: erlaubt ist eine Uhrzeit wie 14:30 oder 14, bis 23:59.|Fehlerhafte Eingabe"},
      {206,
       {"01.01.2000", "1e308"},
       "Eingabe 2: erlaubt ist eine Uhrzeit wie 14:30 oder 14, bis 23:59.|Fehlerhafte Eingabe"},
      {515, {"8,5,3,2", "4,4,0"}, "Eingabe 1: erlaubt sind bis zu drei Krüge, etwa 8,5,3.|Fehlerhafte Eingabe"},
      {515, {"8,abc,3", "4,4,0"}, "„abc“ ist für Eingabe 1 keine ganze Zahl.|Fehlerhafte Eingabe"},
      {506,
       {"12,3,4", "2"},
       "Eingabe 1: erlaubt sind bis zu 37 Ziffern 0 bis 9 mit Kommas dazwischen, etwa 1,2,3,4.|Fehlerhafte Eingabe"},
  });
  // A whole number beyond what the calculator holds names the range.
  support::expectResults(
      {{10,
        {"4294967296", "2"},
        "Eingabe 1: erlaubt sind ganze Zahlen von -2147483648 bis 2147483647.|Fehlerhafte Eingabe"}});
  // The published value W(1000) = 5.2496028524.
  support::expectResults({{436, {"1E3"}, "Argument x = 1E3|Funktionswert =|5.24960285|…"}});
}

// With the decimal comma a point groups thousands; "1.000" may also mean 1 and is refused with a line saying why. The
// 1000th prime is 7919, the millionth 15485863.
TEST(Frame, ReadsPointsAsThousandsWhereNothingElseCanBeMeant) {
  base::dezimalkomma = true;
  const Lines millionth = support::calculate(47, {"1.000.000"});
  ASSERT_GE(millionth.size(), 2U);
  EXPECT_EQ(millionth[1], "\t15485863");
  EXPECT_EQ(TRechenkontext({"1.234,5"}).eingabe1zahl(), 1234.5);
  EXPECT_EQ(support::calculate(47, {"1.000"}),
            (Lines{"„1.000“ ist nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).",
                   "Fehlerhafte Eingabe"}));
  EXPECT_THROW(TRechenkontext({"1.2.3"}).eingabe1ganz(), TRechenkontext::Refused);
  base::dezimalkomma = false;
  EXPECT_EQ(support::calculate(47, {"1.000"}), support::calculate(47, {"1"}));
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

/// A result beyond the doubles ends the run as an overflow, not as "+Inf" in the list.
TEST(Frame, RefusesResultsThatAreNoNumber) {
  // No triangle has an inradius above half its circumradius; the cubic of the heights overflows here.
  const Lines lines = support::calculate(399, {"1", "1e-300", "9223372036854775807"});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Fehlerhafte Eingabe");
  EXPECT_TRUE(std::ranges::none_of(lines, [](const std::string& line) { return showsNoNumber(line); }));
  for (const char* line : {"Höhe\t+Inf", "x = -inf", "NaN", "y\tNan Nan", "Gradmaß\t 1,0E+0308°", "e\t1.0E+0308"})
    EXPECT_TRUE(showsNoNumber(line)) << line;
  for (const char* line : {"Information", "Infimum 3", "Nanometer", "Inflation", "1,0E+0307", "308 Tage", "1E+3080"})
    EXPECT_FALSE(showsNoNumber(line)) << line;
  // An angle of 10^308 degrees is refused, not shown back; a large one that leaves room is converted.
  EXPECT_EQ(support::calculate(16, {"1e308", "100"}),
            (Lines{"Eingabe 1: erlaubt sind Werte von -10^299 bis 10^299.", "Fehlerhafte Eingabe"}));
  const Lines large = support::calculate(16, {"1e299", "100"});
  EXPECT_EQ(large.size(), 5);
  EXPECT_EQ(large.at(0), "Gradmaß\t1e299°");
}

/// An input that a line shows is shown as typed, also where the number texts would round it to 0; one that is needed
/// and missing is named.
TEST(EveryCalculator, ShowsInputsAsTypedAndNamesAMissingOne) {
  support::expectResults({
      // The poles of 1/(x² + x + c) lie at -c - c² - … and -1 + c + …, which no rounding may turn into 0.
      {148, {"1", "1", "1e-300"}, "Funktion|y = 1/(x² +x +1E-300)|…|Pol 1. Ordnung bei|-1E-300|-1"},
      {148, {"1", "1", "0.001"}, "Funktion|y = 1/(x² +x +0.001)|…|Pol 1. Ordnung bei|-0.001|-1"},
      {435, {"6", "-35", "1e-300"}, "Parameter|a = 6|b = -35|c = 1e-300|…"},
      {441, {"1e-300"}, "x = 1e-300|…"},
      {223, {"1e-300", "3", "6"}, "Vektor a|(1e-300 ; 3 ; 6)|…"},
      {18, {"36.666", "C"}, "Temperatur entspricht …|36.666 °Celsius|309.82 Kelvin|…"},
      {16, {"", "1e-300"}, "Bogenmaß 1e-300|Gradmaß 0°|…"},
      {18, {"", "C"}, "Eingabe 1 fehlt."},
      {522, {"12", ""}, "Eingabe 2 fehlt."},
      {192, {""}, "Eingabe 1 fehlt."},
  });
  const struct {
    int number;
    Lines typed, shown;
  } cases[] = {
      {193, {"5", "1,23456789"}, {"5", "1,23456789", ""}},  // the radius that the corners are computed from
      {188, {"1,23456789", "J0"}, {"1,23456789", "J0", ""}},
      {416, {"2", "2"}, {"2", "3", ""}},  // k = 3, the next number that is prime to a(0) = 2
  };
  for (const auto& [number, typed, shown] : cases) EXPECT_EQ(support::shownInputs(number, typed), shown) << number;
}

/// A number beyond the 64 bits in any input: no result line and no input that the run writes back starts at the largest
/// 64-bit number (or the largest unsigned one), which would mean that the typed number was replaced by it.
TEST(EveryCalculator, ReplacesNoHugeInputByTheLargestWholeNumber) {
  const auto replaced = [](const std::string& text) {
    return text.find("922337203685477") != std::string::npos || text.find("1844674407370955") != std::string::npos;
  };
  for (const int number : calculatorNumbers()) {
    for (const std::string text : {"1e30", "-1e30", "1e19", "-1e19"}) {
      for (const Lines& inputs : {Lines{text, "7", "3"}, {"12", text, "3"}, {"12", "7", text}}) {
        SCOPED_TRACE(fmt::format("calculator {} with {}", number, platform::join(inputs, " ; ")));
        long polls = 50;
        TRechenkontext k({inputs[0], inputs[1], inputs[2]}, [&polls](const auto&) { return polls-- != 0; });
        try {
          berechnungausfuehren(number, "", k);
        } catch (const platform::ConversionError&) {
          continue;
        }
        for (const std::string& line : k.lines) EXPECT_FALSE(replaced(line)) << line;
        for (int input = 1; input <= 3; ++input) EXPECT_FALSE(replaced(k.text(input))) << "input " << input;
      }
    }
  }
}

/// Each hostile text goes into each input. A run that does not poll, and so cannot be stopped, hangs this test.
TEST(EveryCalculator, SurvivesHostileInputs) {
  for (const int number : calculatorNumbers()) {
    for (const std::string text :
         {"", "0", "-1", "1", "2147483647", "-2147483648", "9223372036854775807", "1e308", "1e-300", "abc"}) {
      for (const Lines& inputs : {Lines{text, text, text}, {text, "7", "3"}, {"12", text, "3"}, {"12", "7", text}}) {
        SCOPED_TRACE(fmt::format("calculator {} with {}", number, platform::join(inputs, " ; ")));
        try {
          for (const std::string& line : support::calculate(number, inputs, 3)) {
            EXPECT_FALSE(showsNoNumber(line)) << line;
          }
        } catch (const platform::ConversionError&) {
          // The user is told that the text is no number or date.
        }
      }
    }
  }
}

// A quantity outside its domain (a logarithm of a negative number, a negative mass, a dimension of -1) is refused with
// the range that the input takes, never with a bare "Fehlerhafte Eingabe" that leaves the user guessing.
TEST(EveryCalculator, RefusesQuantitiesOutsideTheirDomainWithTheRange) {
  support::expectResults({
      {12, {"-1"}, "Eingabe 1: erlaubt sind ganze Zahlen von 2 bis 2147483647.|Fehlerhafte Eingabe"},
      {28, {"-1", "13"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 2147483647.|Fehlerhafte Eingabe"},
      {58, {"1.5", "0.43", "0.11"}, "Eingabe 1: erlaubt sind Werte von 0 bis 1.|Fehlerhafte Eingabe"},
      {58, {"0.41", "0.43", "-0.11"}, "Eingabe 3: erlaubt sind Werte von 0 bis 1.|Fehlerhafte Eingabe"},
      {67, {"-1"}, "Eingabe 1: erlaubt sind Werte über 0.|Fehlerhafte Eingabe"},
      {67, {"0"}, "Eingabe 1: erlaubt sind Werte über 0.|Fehlerhafte Eingabe"},
      {71, {"-1"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 2147483647.|Fehlerhafte Eingabe"},
      {101, {"-1"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 16.|Fehlerhafte Eingabe"},
      {101, {"17"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 16.|Fehlerhafte Eingabe"},
      {158, {"1"}, "Eingabe 1: erlaubt sind Werte über 1 bis 4.768.|Fehlerhafte Eingabe"},
      {169, {"-1", "3"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 2147483647.|Fehlerhafte Eingabe"},
      {255, {"-1", "10", "10"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 500.|Fehlerhafte Eingabe"},
      {311, {"-1", "60", "70"}, "Eingabe 1: erlaubt sind Werte über 0 bis 180.|Fehlerhafte Eingabe"},
      {311, {"50", "60", "200"}, "Eingabe 3: erlaubt sind Werte über 0 bis 180.|Fehlerhafte Eingabe"},
      {322, {"100", "-1", "107.9"}, "Eingabe 2: erlaubt sind Werte ab 0.|Fehlerhafte Eingabe"},
      {322, {"100", "263.6", "-5"}, "Eingabe 3: erlaubt sind Werte ab 0.|Fehlerhafte Eingabe"},
      {441, {"-1"}, "Eingabe 1: erlaubt sind Werte über 0 bis 25.|Fehlerhafte Eingabe"},
      {105, {"1", "-7"}, "Eingabe 2: erlaubt sind ganze Zahlen von 1 bis 2147483647.|Fehlerhafte Eingabe"},
      {590, {"-1"}, "Eingabe 1: erlaubt sind Werte über 0 bis 10^8.|Fehlerhafte Eingabe"},
  });
}

// An input whose results the number texts could not write, or that has no result, is refused before the first line of
// the table, with what the input takes: the table never stops halfway with a bare "Fehlerhafte Eingabe".
TEST(EveryCalculator, RefusesBeforeAnyLineWhatItsResultsCannotHold) {
  const std::string longWord(201, 'A');
  support::expectResults({
      {16, {"1e300"}, "Eingabe 1: erlaubt sind Werte von -10^299 bis 10^299.|Fehlerhafte Eingabe"},
      {16, {"", "1e298"}, "Eingabe 2: erlaubt sind Werte von -10^297 bis 10^297.|Fehlerhafte Eingabe"},
      {44, {"1e300", "1e300"}, "Eingabe 1: erlaubt sind Werte von -10^299 bis 10^299.|Fehlerhafte Eingabe"},
      {223, {"1", "1", "-1e300"}, "Eingabe 3: erlaubt sind Werte von -10^299 bis 10^299.|Fehlerhafte Eingabe"},
      {148, {"1e300", "0", "3"}, "Eingabe 1: erlaubt sind Werte von -10^149 bis 10^149.|Fehlerhafte Eingabe"},
      {435, {"1", "1", "1e300"}, "Eingabe 3: erlaubt sind Werte von -10^149 bis 10^149.|Fehlerhafte Eingabe"},
      {96,
       {"6", "40"},
       "e und m haben den gemeinsamen Teiler 2; d gibt es nur für teilerfremde e und m.|Fehlerhafte Eingabe"},
      {96, {"-5", "40"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 9999999999.|Fehlerhafte Eingabe"},
      {96, {"2,5", "40"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 9999999999.|Fehlerhafte Eingabe"},
      {187, {"1e300"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 40000.|Fehlerhafte Eingabe"},
      {50, {"1e8", "9"}, "Eingabe 1: erlaubt sind Werte von -90 bis 90.|Fehlerhafte Eingabe"},
      {45, {"1e8"}, "Eingabe 1: erlaubt sind Werte von -90 bis 90.|Fehlerhafte Eingabe"},
      {44, {"1", "1e300"}, "Eingabe 2: erlaubt sind Werte von -10^299 bis 10^299.|Fehlerhafte Eingabe"},
      {388, {"99999999999", "99999999999/2"}, "Fehlerhafte Eingabe"},
      {291, {"1", "1e300"}, "Eingabe 2: erlaubt sind ganze Zahlen von 1 bis 10^7.|Fehlerhafte Eingabe"},
      {404, {"1e300", "9"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 10^9.|Fehlerhafte Eingabe"},
      {459, {"1e300", "1"}, "Eingabe 1: erlaubt sind Werte von -10^299 bis 10^299.|Fehlerhafte Eingabe"},
      {459, {"1", "1e299"}, "Eingabe 2: erlaubt sind Werte von -10^298 bis 10^298.|Fehlerhafte Eingabe"},
      {50, {"1", "1e300"}, "Eingabe 2: erlaubt sind Werte von -360 bis 360.|Fehlerhafte Eingabe"},
      {525, {"1", "1e300"}, "Eingabe 2: erlaubt sind Werte von -6356752 bis 10^12.|Fehlerhafte Eingabe"},
      {399, {"1e300", "1", "1"}, "Eingabe 1: erlaubt sind Werte von 10^-50 bis 10^50.|Fehlerhafte Eingabe"},
      {399, {"1", "1", "1e-300"}, "Eingabe 3: erlaubt sind Werte von 10^-50 bis 10^50.|Fehlerhafte Eingabe"},
      {484, {"1", "1e300"}, "Eingabe 2: erlaubt sind Werte bis 10^8.|Fehlerhafte Eingabe"},
      {496, {"0.5", "1", "1e300"}, "Eingabe 3: erlaubt sind Werte bis 10^8.|Fehlerhafte Eingabe"},
      {140, {"0", "1e308", "0,5"}, "Eingabe 2: erlaubt sind Werte von -10^9 bis 10^9.|Fehlerhafte Eingabe"},
      {189, {"1e308", "1", "0,5"}, "Eingabe 1: erlaubt sind Werte von -10^9 bis 10^9.|Fehlerhafte Eingabe"},
      {276, {"-1e308", "8"}, "Eingabe 1: erlaubt sind Werte von -10^300 bis 10^300.|Fehlerhafte Eingabe"},
      {313, {"-1e308"}, "Eingabe 1: erlaubt sind Werte von -10^300 bis 10^300.|Fehlerhafte Eingabe"},
      {438, {"-1e308"}, "Eingabe 1: erlaubt sind Werte ab -10^6.|Fehlerhafte Eingabe"},
      {541, {"1e308"}, "Eingabe 1: erlaubt sind Werte von -90 bis 90.|Fehlerhafte Eingabe"},
      {587, {"1e308"}, "Eingabe 1: erlaubt sind Werte von -10^15 bis 10^15.|Fehlerhafte Eingabe"},
      {436, {"1e308"}, "Eingabe 1: erlaubt sind Werte bis 10^300.|Fehlerhafte Eingabe"},
      {134, {"1e308", "11", "-6"}, "Eingabe 1: erlaubt sind Werte von -10^299 bis 10^299.|Fehlerhafte Eingabe"},
      {79, {"1e308", "1000", "5"}, "Eingabe 1: erlaubt sind Werte über 0 bis 10^300.|Fehlerhafte Eingabe"},
      // b/a = 7·10^300 would put the roots beyond the numbers.
      {552,
       {"1e-300", "7"},
       "Eingabe 2: erlaubt sind Beträge bis zum 10^150-fachen von ¦Eingabe 1¦.|Fehlerhafte Eingabe"},
      {435,
       {"1e-300", "-35", "62"},
       "Eingabe 1: erlaubt sind 0 und Werte mit Beträgen von 10^-149 bis 10^149.|Fehlerhafte Eingabe"},
      // 0,2729 · 263,6 mg of carbon and 0,1121 · 107,9 mg of hydrogen cannot come from a sample of 2,5 mg.
      {322,
       {"2,5", "263,6", "107,9"},
       "Eingabe 2 und Eingabe 3: Kohlenstoff und Wasserstoff daraus dürfen zusammen nicht mehr wiegen als die Probe.|"
       "Fehlerhafte Eingabe"},
      {192, {longWord.c_str()}, "Eingabe 1: erlaubt sind Wörter mit bis zu 200 Zeichen.|Fehlerhafte Eingabe"},
      {3, {"0", "0"}, "Eingabe 1 und Eingabe 2 dürfen nicht beide 0 sein.|Fehlerhafte Eingabe"},
      // A range that ends before it starts is refused, not answered with an empty list.
      {326, {"6", ""}, "Eingabe 2: erlaubt sind ganze Zahlen von 6 bis 10^8.|Fehlerhafte Eingabe"},
      {327, {"7", "2,5"}, "Eingabe 2: erlaubt sind ganze Zahlen von 7 bis 10^6.|Fehlerhafte Eingabe"},
      {393, {"2000", ""}, "Eingabe 2: erlaubt sind ganze Zahlen von 2000 bis 4000.|Fehlerhafte Eingabe"},
  });
  // The largest inputs taken give every line.
  for (const auto& [number, inputs, lines] : {std::tuple{16, std::vector<std::string>{"1e299"}, 5u},
                                              {223, {"1e299", "1e299", "1e299"}, 11u},
                                              {44, {"1e299", "-1e299"}, 9u},
                                              {399, {"1e50", "1e-50", "1e-50"}, 12u},
                                              {399, {"1e-50", "1e-50", "1e-50"}, 12u},
                                              {484, {"1e308", "1e8"}, 6u},
                                              {496, {"0.5", "1e8", "1e-300"}, 5u}}) {
    const std::vector<std::string> shown = support::calculate(number, inputs);
    EXPECT_EQ(shown.size(), lines) << number;
    EXPECT_EQ(std::ranges::count(shown, "Fehlerhafte Eingabe"), 0) << number;
  }
}

}  // namespace
}  // namespace calculators
