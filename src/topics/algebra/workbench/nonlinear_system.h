#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/ui/canvas.h"

namespace topics::algebra {

/// The variables of a nonlinear system, in the order in which the method numbers them.
inline constexpr char kSystemVariables[] = "XYUV";

/// The text of an equation for the term language, which knows X and the parameters P, Q and R: Y, U and V become P,
/// Q and R wherever they stand outside a function name.
std::string asTermInX(std::string_view equation);
/// The variables X, Y, U, V that the equation uses, outside function names.
std::string variablesOf(std::string_view equation);

/// Asked after each start with the share done (0 to 1); false stops the search.
using SearchPoll = std::function<bool(double share)>;

/// The solutions of the equations 0 = term, by a quasi-Newton method with Broyden's update from 200 starts on the
/// diagonal: one line of values with five decimals and tabs for each distinct solution, sorted. "Keine Lösung
/// bestimmbar!" when the number of variables used differs from the number of equations; "Keine Lösung gefunden"
/// when no start reaches a solution.
struct NonlinearResult {
  platform::Lines lines;
  std::string variables;  ///< those used, in the order of the columns
  bool stopped = false;
};
NonlinearResult solveNonlinearSystem(const std::vector<std::string>& equations, const SearchPoll& poll);

/// Asked after every eighth row; false stops the drawing.
using RowPoll = std::function<bool()>;

/// Colours the pixels of the plot window's current mapping where the first equation's term is negative (blue), the
/// second's (red) or both (green); or, with `curves`, marks where either changes its sign. Every second pixel of
/// every second row, from the bottom up. Returns false when it was stopped.
bool drawSignRegions(ui::Canvas& canvas, const std::string& first, const std::string& second, bool curves,
                     const RowPoll& poll);

}  // namespace topics::algebra
