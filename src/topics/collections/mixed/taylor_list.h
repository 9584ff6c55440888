#pragma once

#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::collections {

/// One function of the Taylor list with its polynomials, of increasing order.
struct TaylorSection {
  std::string function;
  std::vector<std::string> polynomials;
};

/// The sections of a list of lines "[term]" followed by polynomial lines. Lines before the first header belong to no
/// function, and a header "[#]" names none: its lines are skipped.
std::vector<TaylorSection> taylorSections(const platform::Lines& lines);

}  // namespace topics::collections
