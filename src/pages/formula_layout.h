#pragma once

#include "pages/figure.h"
#include "pages/formula.h"

namespace pages {

/// In running text, fractions and large operators are set smaller, and limits stand beside their operator.
enum class FormulaStyle { Inline, Display };

/// Typesets a formula to go with text in `textFont`.
Figure layOutFormula(const Formula& formula, const ui::Font& textFont, FormulaStyle style);

}  // namespace pages
