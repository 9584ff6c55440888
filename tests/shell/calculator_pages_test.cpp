#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "calculators/frame/dispatcher.h"
#include "shell/automation.h"
#include "support/calculation.h"

namespace shell {
namespace {

TEST(CalculatorPages, EachCalculatorHasOneWhoseExampleGivesAResult) {
  std::vector<int> numbers;
  for (const CalculatorPage& page : calculatorPages()) {
    numbers.push_back(page.number);
    const std::vector<std::string> lines = support::calculate(page.number, page.example);
    EXPECT_FALSE(lines.empty()) << page.keyword;
    EXPECT_THAT(lines, testing::Not(testing::Contains("Fehlerhafte Eingabe"))) << page.keyword;
  }
  EXPECT_EQ(numbers, calculators::calculatorNumbers());
  EXPECT_EQ(numbers.size(), 603u);
  EXPECT_EQ(numbers.back(), 603);
}

/// A number that the quantity cannot take (a divisor of 0, a negative concentration, a fraction as a count) gets a
/// line that names the input as its page captions it, and no results.
TEST(CalculatorPages, NameTheInputWhoseNumberTheQuantityCannotTake) {
  const struct {
    int number;
    int input;
    const char* typed;
    const char* name;
  } cases[] = {
      {7, 1, "0", "Exponent n"},       {7, 1, "1", "Exponent n"},      {7, 2, "-1", "Radikand a"},
      {54, 2, "0", "Divisor b"},       {54, 2, "-1", "Divisor b"},     {79, 1, "0", "Kaufpreis"},
      {79, 2, "-1", "Restwert"},       {79, 3, "0", "Zeitraum"},       {79, 3, "0,5", "Zeitraum"},
      {81, 1, "-1", "A Konzentr.%"},   {81, 3, "101", "M Konzentr.%"}, {85, 1, "0", "Startwert x"},
      {318, 1, "0", "λ in nm"},        {318, 1, "19", "λ in nm"},      {404, 2, "-1", "ohne Ziffern"},
      {404, 2, "0,5", "ohne Ziffern"},
  };
  std::map<int, CalculatorPage> pages;
  for (CalculatorPage& page : calculatorPages()) pages[page.number] = std::move(page);
  for (const auto& [number, input, typed, name] : cases) {
    const CalculatorPage& page = pages.at(number);
    calculators::Inputs inputs;
    std::ranges::copy(page.example, inputs.begin());
    inputs.at(input - 1) = typed;
    const calculators::Traits traits = calculators::findCalculator(number)->traits;
    calculators::TRechenkontext context(inputs);
    context.setCaptions({page.captions[0], page.captions[1], std::string(traits.input3)});
    calculators::berechnungausfuehren(number, "(Titel)", context);
    EXPECT_THAT(context.lines,
                testing::ElementsAre("(Titel)", testing::StartsWith(std::string(name) + ": erlaubt sind"),
                                     "Fehlerhafte Eingabe"))
        << number << " input " << input << " " << typed;
  }
}

/// Values that these quantities can take still compute: √2 by Newton, 1/0,5, a depreciation over one year down to the
/// residual value, equal parts of 0 % and 100 % for 50 %, 3·7 ≡ 1 mod 20, and wavelengths down to 0,5 nm.
TEST(CalculatorPages, ComputeWithEveryValueTheQuantityCanTake) {
  support::expectResults({
      {7, {"2", "2"}, "…|x6\t1.4142135623731|…"},
      // x ↦ (1 - b)·x + a from x = a approaches a/b = 2 as 2 - 2^(1-n).
      {54,
       {"1", "0,5"},
       "Dividend\t1|Divisor\t0,5||red. Dividend\t1|red. Divisor\t0.5||1. Näherung\t1|2. Näherung\t1.5|"
       "3. Näherung\t1.75|…"},
      {79, {"1000", "0", "1"}, "Jahr\tAbschreibungsbetrag|1\t1000.00"},
      {81, {"0", "100", "50"}, "Lösungen A und B müssen|im Verhältnis| A : B = 50 : 50 = 1 : 1|gemischt werden"},
      {96, {"3", "20"}, "Parameter e\t3|Modul m\t20|Parameter d\t7"},
      // 20 nm above the shortest wavelength listed, which lies outside the visible light.
      {318,
       {"20,5"},
       "Wellenlänge 20.5 nm|Rot =\t0|Grün =\t0|Blau =\t0|…|Wellenlänge 0.5 nm|Rot =\t0|Grün =\t0|Blau =\t0"},
  });
}

}  // namespace
}  // namespace shell
