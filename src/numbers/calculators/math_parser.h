#pragma once

#include <map>
#include <string>
#include <string_view>

#include "numbers/calculators/uncertain_value.h"

namespace numbers {

/// Variables by their lower-case names.
using TSymbolMap = std::map<std::string, tpValue, std::less<>>;

/// The language of the command-line calculator: + - * / % ^ !, brackets, bars, decimal and hexadecimal ($ff) numbers,
/// functions, variables and assignments, with ";" between statements. Variables last as long as the parser.
class TMathParser {
 public:
  struct Result {
    tpValue value;      ///< of the last statement
    std::string error;  ///< "Fehler: " and the last complaint; empty if there was none
  };

  /// Knows "pi" and "e".
  TMathParser();

  /// Goes on after an error, with 0 for what is missing. Only an overflow throws (`platform::MathError`).
  Result evaluate(std::string_view text);
  void define(std::string_view name, tpValue value);

 private:
  TSymbolMap variables_;
};

}  // namespace numbers
