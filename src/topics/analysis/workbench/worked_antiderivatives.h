#pragma once

#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::analysis {

/// An example of the list "stammf": its title, the number of its derivation, and the terms of f and of an
/// antiderivative F, each " " where the line has none.
struct WorkedExample {
  std::string title;
  std::string derivation;
  std::string function = " ";
  std::string antiderivative = " ";
};

/// A line "title TAB number [TAB f [TAB F]]".
WorkedExample workedExample(const std::string& line);

/// One line of a derivation, in the packed formula notation of the pages; indented ones go on with the one before.
struct DerivationLine {
  std::string formula;
  bool indented = false;
};

/// The lines of derivation `number` in the list "tstammf", where each begins after a line "[number" and ends before the
/// next line that begins with "["; a line that begins with "&" is indented. Nothing for a number that it lacks.
std::vector<DerivationLine> derivation(const platform::Lines& list, const std::string& number);

}  // namespace topics::analysis
