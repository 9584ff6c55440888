#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::algebra {

/// Y1' = f1(X, Y1, Y2, Y3), Y2' = f2(…), Y3' = f3(…) from x = from with the start values, in `rows` steps to x = to.
struct OdeInput {
  std::array<std::string, 3> equations;  ///< the right sides; those after the last one given are left out
  std::array<double, 3> start{};
  double from = 1;
  double to = 5;
  int rows = 10;
};

/// Asked after every Runge-Kutta step; false stops the calculation.
using OdePoll = std::function<bool()>;

struct OdeTable {
  platform::Lines lines;       ///< X, Y1..Yn and the step H, with tabs between them
  std::vector<double> values;  ///< for the plot window: n, the start point, then x, y1..yn for each row
  bool stopped = false;
  bool unsettled = false;  ///< a row whose values did not settle to four decimals ended the table
};

/// The solution of the system, each row by the classical Runge-Kutta method from the start, halving the step until
/// two passes agree in every component to the four decimals shown. The table ends after a value beyond 50.
OdeTable solveOdeSystem(const OdeInput& input, const OdePoll& poll);

/// The right side in the term language: Y1, Y2, Y3 become the parameters P, Q, R.
std::string odeTerm(std::string_view equation);

}  // namespace topics::algebra
