#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pages {

/// A formula of a lexicon page as a tree.
struct Formula {
  enum class Kind {
    Row,       ///< parts side by side
    Symbol,    ///< text: a letter, a number or a sign
    Text,      ///< text: upright words
    Function,  ///< text: an upright name such as "sin"
    Scripts,   ///< parts: base, index, exponent
    Fraction,  ///< parts: numerator, denominator
    Binomial,  ///< parts: upper, lower
    Root,      ///< parts: degree, radicand
    Overline,  ///< parts: the overlined row
    Vector,    ///< parts: the row under the arrow
    Brackets,  ///< parts: opening symbol, content, closing symbol
    Cases,     ///< parts: lines, each a row of cells
    Matrix,    ///< parts: lines, each a row of cells
  };
  Kind kind = Kind::Row;
  std::string text;
  std::vector<Formula> parts;

  bool empty() const { return kind == Kind::Row && parts.empty(); }
};

/// Parses the packed form of a formula, in which every argument stands in braces: `^{}`, `_{}`, fraction `\f{}{}`,
/// binomial `\b{}{}`, root `\r{}{}`, text `\t{}`, function name `\n{}`, overline `\o{}`, vector `\v{}`, and cases
/// `\c{}` and matrix `\m{}` with `&` between cells and `\\` between lines. `\{` and `\}` are braces.
Formula parseFormula(std::string_view source);

}  // namespace pages
