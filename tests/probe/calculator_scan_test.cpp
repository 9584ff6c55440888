#include "probe/calculator_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "calculators/frame/dispatcher.h"

namespace probe {
namespace {

/// What users mistype into every input of every calculator, in both settings of the decimal mark: each run names the
/// input and its range before any line, or computes with the value it shows, and never ends with nothing at all. The
/// full scan, with more texts, is `probe calcscan`.
TEST(CalculatorScan, EveryCalculatorSaysWhatItRefusesAndShowsWhatItUses) {
  const std::vector<std::string> all = hostileCalculatorInputs();
  std::vector<std::string> faults;
  // The marks matter only where they differ between the settings.
  for (const auto& [comma, texts] :
       {std::pair{true, std::vector<std::string>{"", "abc", "1e308", "-1e308", "1e-300", "2,5", all.back()}},
        {false, {"2,5", "1.000"}}}) {
    base::dezimalkomma = comma;
    for (const int number : calculators::calculatorNumbers()) {
      for (const CalculatorFault& fault : scanCalculator(number, texts, 0.05)) faults.push_back(describe(fault));
    }
  }
  base::dezimalkomma = false;
  EXPECT_EQ(faults, std::vector<std::string>{});
}

/// The oracle itself, on runs made up for it.
TEST(CalculatorScan, FindsEachKindOfFault) {
  using calculators::Ending;
  const auto fault = [](Ending ending, calculators::Inputs inputs, std::vector<std::string> lines) {
    calculators::TRechenkontext context(std::move(inputs));
    context.setCaptions({"a =", "b =", ""});
    context.lines = std::move(lines);
    return faultOf(ending, context, false).value_or("");
  };
  const auto kind = [](const std::string& fault) { return fault.substr(0, fault.find(':')); };
  EXPECT_EQ(fault(Ending::Failed, {"1e-300"}, {"Fehlerhafte Eingabe"}), "Fehlerhafte Eingabe ohne Grund");
  EXPECT_EQ(fault(Ending::Refused, {"1"}, {"a =\t1", "b: erlaubt sind Werte über 0.", "Fehlerhafte Eingabe"}),
            "Zeilen vor der Zurückweisung");
  EXPECT_EQ(fault(Ending::Refused, {"1"}, {"b: erlaubt sind Werte über 0.", "Fehlerhafte Eingabe"}), "");
  EXPECT_EQ(fault(Ending::Done, {"1"}, {}), "keine Zeile");
  EXPECT_EQ(kind(fault(Ending::Done, {"1e-300", "2"}, {"a =\t0", "b =\t2"})), "Eingabe anders gezeigt");
  EXPECT_EQ(kind(fault(Ending::Done, {"1", "1e-300"}, {"Zahl b\t0"})), "Eingabe anders gezeigt");
  // As typed, or in other words; later lines may use the letter for the steps of an iteration, and "Basis 4" is
  // another base.
  EXPECT_EQ(fault(Ending::Done, {"1e-300", "2"}, {"a =\t1E-300", "a = 5 ; b = 3", "Basis 4\t12"}), "");
  EXPECT_EQ(fault(Ending::Done, {"2,5", "2"}, {"a: 2.5"}), "");
}

/// An input of whole numbers that shows another number after a run than the fraction or the number beyond its range
/// that was typed was cut or clamped; one refused, or used as typed, was not.
TEST(CalculatorScan, FindsAWholeNumberCutOrClamped) {
  using calculators::Ending;
  const auto fault = [](Ending ending, const std::string& typed, const std::string& shown) {
    calculators::TRechenkontext context({typed, "3", ""});
    try {
      context.eingabeganz64(1, 1, 100);
    } catch (const calculators::TRechenkontext::Refused&) {
    }
    context.setText(1, shown);
    context.lines = {"a =\t" + shown};
    const std::string found = faultOfRun(ending, context, false).value_or("");
    return found.substr(0, found.find(':'));
  };
  base::dezimalkomma = true;
  EXPECT_EQ(fault(Ending::Done, "2,5", "2"), "Ganze Zahl ersetzt");
  EXPECT_EQ(fault(Ending::Done, "250", "100"), "Ganze Zahl ersetzt");
  EXPECT_EQ(fault(Ending::Stopped, "0", "1"), "Ganze Zahl ersetzt");
  EXPECT_EQ(fault(Ending::Done, "250", "250"), "");
  EXPECT_EQ(fault(Ending::Done, "50", "50"), "");
  EXPECT_EQ(fault(Ending::Done, "", "1"), "");
  base::dezimalkomma = false;
}

}  // namespace
}  // namespace probe
