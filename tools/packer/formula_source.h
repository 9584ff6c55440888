#pragma once

#include <string>
#include <string_view>

namespace tools {

/// Turns a formula as data/lexicon/README.md describes it into the packed form of src/pages/formula.h.
/// Throws std::runtime_error if it is malformed.
std::string packFormula(std::string_view source);

}  // namespace tools
