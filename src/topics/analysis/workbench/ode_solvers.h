#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace topics::analysis {

/// y' = F(x, y) with y(a) = y0, to be solved on [a, b] in n equal steps.
struct OdeProblem {
  /// F at (x, y); nothing where F is not defined there.
  std::function<std::optional<double>(double x, double y)> slope;
  double a = 0;
  double b = 1;
  double y0 = 0;
  int n = 1;
};

/// The accepted points x[0] = a, x[1], ... of a solution. It ends early where a value leaves the method's bound or F
/// is not defined; then `complete` is false.
struct OdeSolution {
  std::vector<double> x;
  std::vector<double> y;
  bool complete = true;
};

struct OdeMethod {
  std::string_view name;  ///< as the page lists it
  OdeSolution (*solve)(const OdeProblem& problem);
};

/// Euler, Euler-Cauchy, Heun and Runge-Kutta of order 4; Adams-Bashforth of orders 2 and 3 (started by Euler steps);
/// Adams-Moulton, Milne-Simpson and Hamming as predictor-correctors started by three Runge-Kutta steps.
extern const std::vector<OdeMethod> kOdeMethods;

/// The bounds beyond which a value ends a solution.
inline constexpr double kOneStepBound = 1e13;
inline constexpr double kPredictorCorrectorBound = 1e7;

/// The most steps that the page computes.
inline constexpr int kMostOdeSteps = 600;

}  // namespace topics::analysis
