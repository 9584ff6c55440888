#pragma once

// What the demonstrations of graphs and of coordinate geometry share.

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "demos/engine/paint_context.h"
#include "demos/engine/program.h"

namespace demos {

/// A real function gives `kUndefined` where it has no value, and its graph has a gap there.
using RealFunction = std::function<double(double)>;
inline constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// Derivatives by central differences. Rounding noise gives an exact 0; where `f` has no value, neither have they.

double slopeAt(const RealFunction& f, double x);
double secondDerivativeAt(const RealFunction& f, double x);
RealFunction slopeFunction(RealFunction f);

/// y = slope · x + intercept, in units.
struct LinearFunction {
  double slope = 0;
  double intercept = 0;

  static LinearFunction through(Vec2 point, double slope) { return {slope, point.y - slope * point.x}; }

  double operator()(double x) const { return slope * x + intercept; }
  /// Missing for a horizontal line.
  std::optional<double> zero() const;
  /// "2 x -1", with up to two decimals.
  std::string text(std::string_view variable = "x") const;
};

/// The function whose graph is this line of the figure; missing if it is vertical.
std::optional<LinearFunction> functionOfLine(const Scene& s, const Line& line);

/// "(x | y)" for a point of the figure.
inline std::string coordinatesText(const Scene& s, Vec2 point) { return punkttext(s.toUnits(point)); }

/// The pen width for a curve that a check box can emphasize.
constexpr double curveWidth(bool bold) { return bold ? kThick : kNormal; }

/// The graph of a linear function across the picture, with the current pen.
void drawLinearFunction(TZeichenkontext& k, const LinearFunction& f);
/// The dashed ordinate from `point` to the x axis.
void drawOrdinate(TZeichenkontext& k, Vec2 point, Color color);
/// An empty card in the place of the notes, for formulas that are more than a line of text. Returns the top-left
/// corner of its content, which has the given size.
Vec2 drawFormulaCard(TZeichenkontext& k, Vec2 size);
/// Whether the input field holds a term that its rule takes. If not, the picture says why, and the routine can still
/// draw what needs no term.
bool requireTerm(TZeichenkontext& k, int field);

/// The step for the radio buttons "1 vertically", "1 horizontally", "2 vertically" and "2 horizontally".
Action swingOneOfTwoPoints();
/// The step for up to five radio buttons, which choose the slider 1, 2, 3, 4 or 6.
Action swingChosenSlider();

}  // namespace demos
