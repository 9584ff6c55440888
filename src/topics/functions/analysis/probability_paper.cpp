#include "topics/functions/analysis/probability_paper.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace topics::functions {
namespace {

/// The paper shows quantiles up to this far from 0.
constexpr double kOuterQuantile = 2.332;

}  // namespace

double normalDistribution(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

double normalQuantile(double p) {
  double low = -40, high = 40;
  for (int step = 0; step < 200 && high - low > 1e-15; ++step) {
    const double middle = (low + high) / 2;
    (normalDistribution(middle) < p ? low : high) = middle;
  }
  return (low + high) / 2;
}

ProbabilityPaper probabilityPaper(std::vector<double> values) {
  ProbabilityPaper paper;
  const std::size_t n = values.size();
  if (n < 3) return paper;
  std::sort(values.begin(), values.end());
  paper.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(n);
  double squares = 0;
  for (const double v : values) squares += (v - paper.mean) * (v - paper.mean);
  paper.deviation = std::sqrt(squares / static_cast<double>(n));
  if (!std::isfinite(paper.mean) || !std::isfinite(paper.deviation)) return {};
  for (std::size_t i = 0; i < n; ++i) {
    const double position = static_cast<double>(i + 1) / static_cast<double>(n + 1);
    paper.quantiles.push_back(std::clamp(normalQuantile(position), -kOuterQuantile, kOuterQuantile));
  }
  paper.values = std::move(values);

  double su = 0, sz = 0, suz = 0, suu = 0, szz = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = paper.values[i] - paper.mean, z = paper.quantiles[i];
    su += u, sz += z, suz += u * z, suu += u * u, szz += z * z;
  }
  const double count = static_cast<double>(n);
  const double covariance = suz / count - su / count * (sz / count);
  const double varianceU = suu / count - su / count * (su / count);
  const double varianceZ = szz / count - sz / count * (sz / count);
  // Equal values differ from their mean by rounding alone.
  const double scale = std::max(std::abs(paper.values.front()), std::abs(paper.values.back()));
  if (varianceU <= 1e-24 * scale * scale || varianceZ <= 0) return paper;
  const double slope = covariance / varianceU;
  paper.line = ProbabilityPaper::Line{sz / count - slope * su / count, slope};
  paper.correlation = covariance / std::sqrt(varianceU * varianceZ);
  return paper;
}

}  // namespace topics::functions
