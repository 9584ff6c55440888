#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// What the formula calculator offers for a link.
struct LexiconFormula {
  std::string title;
  std::vector<std::string> inputs;  ///< captions of X, P, Q and R, as far as they are used
  std::string term;                 ///< or "A1", "A2", "A3" for a built-in computation
};

/// An entry of the formula lists, or for "#y=term" the values of that term. Throws `platform::Error` for a name that
/// the lists lack.
LexiconFormula findFormula(std::string_view name);

/// The value for the inputs X, P, Q and R; nothing if it is not defined.
std::optional<double> evaluateFormula(std::string_view term, const std::array<double, 4>& inputs);

}  // namespace shell
