#pragma once

#include <optional>
#include <string>

#include "platform/ui/geometry.h"

namespace topics::functions {

/// f(x), if the term is defined there. P is the parser's, as set before.
std::optional<double> functionValue(const std::string& term, double x);

/// A straight line for the plot list: a term in X, or the vertical line x = `vertical`.
struct PlotLine {
  std::string term;
  std::optional<double> vertical;
};

/// The tangent at x with the difference quotient over 0.001, as "m*X+b": slope with two decimals, intercept with four.
std::optional<std::string> tangentTerm(const std::string& term, double x);
/// The normal at x; for a slope of at most 0.01 in size the vertical line through the point.
std::optional<PlotLine> normalLine(const std::string& term, double x);
/// The secant through the points at xa and xb, or nothing where they coincide or f is undefined.
std::optional<std::string> secantTerm(const std::string& term, double xa, double xb);
/// The centre of curvature at x from difference quotients over h = 0.001; nothing where f'' vanishes or f is undefined.
std::optional<ui::Vec2> curvatureCentre(const std::string& term, double x);

}  // namespace topics::functions
