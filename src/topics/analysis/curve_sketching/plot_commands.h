#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::analysis {

/// What the column "Darstellung von" asks to be drawn besides the functions.
struct PlotChoices {
  bool family = false;                  ///< the function for P from P to Q in steps of D
  std::array<bool, 8> derivedCurves{};  ///< numeric f', f'', f(-x), -f(x), -f(-x), f(f(x)), antiderivative, inverse
  bool thirdDerivative = false;
  bool fillToAxis = false;   ///< between f and the x axis over [P, Q]
  bool areaBetween = false;  ///< between f and function 2 over [P, Q]
  bool function2 = true;
  bool derivative2 = false;  ///< the numeric derivative of function 2
  bool functions3to6 = true;
  bool lineXP = false, lineYP = false, lineXQ = false, lineYQ = false, lineXR = false, lineYR = false;
  bool bandPQ = false, bandYPQ = false;  ///< the vertical and the horizontal band between P and Q
  bool pointP = false, pointQ = false;   ///< the points of f at x = P and x = Q
  bool evolute = false;
  bool allPoints = false;     ///< the discussion's zeros, extrema and inflection points as dots
  bool markedPoints = false;  ///< only those selected in its lists
  bool zeros = false;         ///< the zeros marked as such
};

struct Parameters {
  double P = 1, Q = 3, R = 0.5, D = 0.5;
};

/// Fills the plot command list with functions 1 to 6 (empty ones left out) and what the choices add, and puts the
/// terms into term slots 1 to 5.
void plotFunctions(const std::array<std::string, 6>& functions, const PlotChoices& choices, const Parameters& p);

/// The lines of the discussion's three lists, and which of them are selected.
struct ResultLists {
  std::array<platform::Lines, 3> lines;     ///< zeros, extrema, inflection points
  std::array<platform::Lines, 3> selected;  ///< the selected lines of each
};

/// The function of a discussion or of the tangents, with its derivatives, points and lines.
struct DiscussedPlot {
  std::string f, first, second;
  ResultLists results;
  platform::Lines lines;         ///< terms of tangents, normals and secants to draw
  std::vector<double> uprights;  ///< the x of upright lines to draw
  /// Points to mark: (u, f(u)) and (v, f(v)) when `onCurve`, else (u, v).
  std::optional<std::pair<double, double>> point;
  bool onCurve = true;
};

/// Fills the plot command list with the function, its derivatives, the result points and the lines, and puts f, f'
/// and f'' into term slots 1 to 3.
void plotDiscussed(const DiscussedPlot& plot, const PlotChoices& choices, const Parameters& p);

/// The x values of the result lines for dots: with `all`, every line but poles, tangents, empty lists and the
/// y-intercept; otherwise the given lines but poles, tangents and empty lists.
platform::Lines pointsOf(const platform::Lines& lines, bool all);

/// Adds the evolute of the function in term slot 1, as a curve of slots 6 and 7, if f has a second derivative.
void appendEvolute();

/// Whether one of the term slots 1 to 5 refers to itself or to a later slot, which cannot be evaluated.
bool slotReferenceFault();

}  // namespace topics::analysis
