#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/geometry.h"

namespace topics::collections {

/// The kinds of function of the curve drill, in the order of its list; the first five take the parabola template, the
/// others the sine template.
inline constexpr std::array<std::string_view, 9> kDrillFunctionTypes = {
    "y = (x+d)² + e",   "y = ±(x+d)² + e",   "y = x² + p x + q",  "y = ±x²+ px + q",    "y = (x-a) (x-b)",
    "y = sin(x+d) + e", "y = ±sin(x+d) + e", "y = sin(2x+d) + e", "y = ±sin(2x+d) + e",
};
inline constexpr int kFirstSineType = 5;

/// A question of the drill: the function as a term for the evaluator and as the user reads it, and the point that
/// the template's handle must hit: the vertex of a parabola, or where a sine crosses its middle line rising (falling
/// when it is negated).
struct DrillQuestion {
  std::string term;
  std::string text;
  ui::Vec2 target;
};

/// A random function of the type; a and b are whole numbers, from -3 to 3 for the product of type 4 and from -6 to 4
/// otherwise.
DrillQuestion curveQuestion(int type);
/// The same with given numbers, and for the negated types whether the function is negated.
DrillQuestion curveQuestion(int type, int a, int b, bool negated);
/// A random straight line with slope and intercept in steps of 0.5, the slope not 0.
DrillQuestion lineQuestion();
DrillQuestion lineQuestion(int m, int b);

/// Whether a placed template hits the function: the world point of its handle, turned or not. A sine may lie up to
/// two periods to either side.
bool curveAnswerRight(const DrillQuestion& question, int type, ui::Vec2 handle, bool turned);
/// Whether the straight line through two handles is the function: they are at least 5 pixels apart horizontally
/// (`pixelsApart`) and both lie within 0.2 of it.
bool lineAnswerRight(const DrillQuestion& question, ui::Vec2 first, ui::Vec2 second, double pixelsApart);

/// The school grade, "1" to "6", of the right answers among the questions.
std::string drillGrade(int right, int asked);

}  // namespace topics::collections
