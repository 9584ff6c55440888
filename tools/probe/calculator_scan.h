#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculators/frame/dispatcher.h"

namespace probe {

/// What users mistype into a calculator's inputs, and values at the ends of the doubles.
std::vector<std::string> hostileCalculatorInputs();

/// One run of a calculator that broke a rule every run must keep.
struct CalculatorFault {
  int number = 0;
  calculators::Inputs inputs;
  std::string fault;  ///< which rule, in a few words
  std::vector<std::string> lines;
};

/// Runs the calculator with each of `texts` in each input in turn, the other inputs from its page's example, then in
/// all three, then with a fraction and the numbers beyond the range in each input that the example reads as a whole
/// number, and returns the runs that refuse without naming an input and its range, write lines before a refusal, echo
/// an input as another number than the one used, or end with no line at all. Each run is stopped after `seconds`;
/// `starting` is told of each run before it starts.
std::vector<CalculatorFault> scanCalculator(int number, const std::vector<std::string>& texts, double seconds = 2,
                                            const std::function<void(const calculators::Inputs&)>& starting = {});

/// The rule that a run broke, in a few words, or nothing; `context` holds the inputs and lines after the run, whose
/// first line is the title where `titled`.
std::optional<std::string> faultOf(calculators::Ending ending, const calculators::TRechenkontext& context, bool titled);

/// `faultOf`, and before it the rule that an input of whole numbers typed as a fraction or beyond its range is refused
/// or used as typed, never cut or clamped.
std::optional<std::string> faultOfRun(calculators::Ending ending, const calculators::TRechenkontext& context,
                                      bool titled);

/// The inputs in one line, a long one cut.
std::string describe(const calculators::Inputs& inputs);
/// The fault in one line, with the inputs, for a report.
std::string describe(const CalculatorFault& fault);

}  // namespace probe
