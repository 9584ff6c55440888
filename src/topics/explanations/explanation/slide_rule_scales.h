#pragma once

#include <optional>
#include <string>
#include <vector>

namespace topics::explanations {

/// A slide rule of scale length L pixels whose slide stands `slide` pixels right of the stock and whose hairline stands
/// at `cursor` + 60, with the index of the stock 40 pixels from the left.
struct SlideRuleSetting {
  bool logarithmic = true;
  int L = 944;
  int slide = 0;
  int cursor = 145;
};

/// Brings a positive number into [1, 10] by factors of 10.
double intoDecade(double x);

/// What the scales read at the slide's index, at its end, and under the hairline. "Upper" is the slide, "lower" the
/// stock; for linear scales the index is 0 and the end 10.
struct SlideRuleReadings {
  double stockAtIndex;  ///< the stock under the slide's index
  double slideAtEnd;    ///< the slide over the stock's index or end
  double slideAtCursor;
  double stockAtCursor;
};

SlideRuleReadings readSlideRule(const SlideRuleSetting& setting);

/// The equation that the readings show, "2 · 3 = 6" or "2+3=5", from the numbers as the table shows them: a product
/// beyond 10 is read on the lower rule and so ten times the stock's reading.
std::string slideRuleTask(bool logarithmic, double a, double b, double c);

/// A mark of a scale: the tick's length and label are given as a class, which the band's height scales (120 = the
/// whole band).
struct ScaleMark {
  double value;
  int tickClass;           ///< 0: no tick
  std::string label = {};  ///< empty: no label
  int labelClass = 0;
  int labelShift = 0;  ///< pixels to the left of the tick
};

/// The ticks and labels of a scale from 1 to 10 (logarithmic) or 0 to 10 (linear), without the scale's name and end
/// labels.
std::vector<ScaleMark> scaleMarks(bool logarithmic);

/// Where a value stands on a scale whose index is at 0, as a fraction of the scale length.
double scalePosition(bool logarithmic, double value);

/// The slide and cursor positions of the animated computation of a · b (or a + b).
struct SlideRuleMoves {
  double slideTarget;   ///< pixels
  double cursorTarget;  ///< pixels
  double a, result;     ///< a brought into the scale's range, and the result that the pointer shows
  bool carry;           ///< the result lies beyond the end of the upper rule and is read on the lower one
};

/// None for a product of zero. Both operands count by their absolute value.
std::optional<SlideRuleMoves> slideRuleMoves(bool logarithmic, double a, double b, int L);

}  // namespace topics::explanations
