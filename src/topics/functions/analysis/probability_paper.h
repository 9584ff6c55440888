#pragma once

#include <optional>
#include <vector>

/// Measured values on normal probability paper: sorted, each at the standard normal quantile of its plotting position,
/// and the straight line that fits them best.
namespace topics::functions {

/// Φ, the distribution function of the standard normal distribution.
double normalDistribution(double z);
/// Its inverse for 0 < p < 1.
double normalQuantile(double p);

struct ProbabilityPaper {
  std::vector<double> values;  ///< ascending
  /// The quantile of the plotting position (i + 1)/(N + 1) of each value, kept within ±2.332.
  std::vector<double> quantiles;
  double mean = 0;
  double deviation = 0;  ///< the standard deviation of the values themselves, dividing by N
  /// z = intercept + slope·(value - mean), fitted by least squares.
  struct Line {
    double intercept;
    double slope;
  };
  std::optional<Line> line;
  std::optional<double> correlation;  ///< of the values and their quantiles
};

/// With fewer than three values there are no points, mean or deviation; with equal values no line.
ProbabilityPaper probabilityPaper(std::vector<double> values);

}  // namespace topics::functions
