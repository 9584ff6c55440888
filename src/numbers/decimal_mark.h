#pragma once

#include <algorithm>
#include <string>

#include "base/globals.h"

namespace numbers {

/// The text with its decimal points as the user's setting wants them.
inline std::string withDecimalMark(std::string text) {
  if (base::dezimalkomma) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace numbers
