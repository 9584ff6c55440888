#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/canvas.h"
#include "terms/term.h"

namespace plot {

/// A point of a curve in pixels, and the status of the evaluation that it comes from.
struct Sample {
  ui::Vec2 at;
  terms::TermStatus status = terms::kValid;
};
using Curve = std::function<Sample(double parameter)>;

/// The status of a value that is computed from two others.
terms::TermStatus worse(terms::TermStatus a, terms::TermStatus b);

struct Sampling {
  double from = 0;
  double to = 0;  ///< included, if a step lands on it
  double step = 1;
  double longestJump = 0;  ///< pixels; a discontinuity that is larger breaks the line
};

struct Trace {
  std::vector<ui::Vec2> line;   ///< a point that is not finite marks a gap
  std::vector<ui::Vec2> loose;  ///< the values of step functions, which are not joined
};

/// Samples a curve. Where it ends or seems to jump between two samples, bisection finds out more, so that the line
/// reaches the end of its domain, follows a pole out of the picture and is not broken where it is merely steep.
/// A step that is not positive gives nothing.
Trace traceCurve(const Curve& curve, const Sampling& sampling);

/// Draws with the canvas's pen; the loose points in `looseColor`, if there is one.
void drawTrace(ui::Canvas& canvas, const Trace& trace, bool pointMode, std::optional<ui::Color> looseColor = {});

/// The usual `longestJump`: about half the picture's height.
double usualJumpLimit();

}  // namespace plot
