#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace tools {

/// Everything that a link may name.
struct LinkTargets {
  std::set<std::string> keywords;
  std::set<std::string> captions;
  std::set<std::string> formulas;
  std::set<std::string> tables;
};

/// Turns bold marks, formulas and links of a page's source into the inline codes of src/pages/markup.h.
/// Throws std::runtime_error for a mark that is not closed and for a dead link.
std::string packPageText(std::string_view source, const LinkTargets& targets);

/// Splits a source text at those "|" that stand outside formulas, links and backticks, and trims the pieces.
platform::Lines splitCells(std::string_view source);

}  // namespace tools
