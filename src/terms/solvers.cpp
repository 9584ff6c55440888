#include "terms/solvers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "platform/checked.h"
#include "terms/term.h"

namespace terms {
namespace {

constexpr double kRelativeTolerance = 6e-8;

/// A pivot counts as 0 when it is this small against the magnitudes that were subtracted to get it.
constexpr double kPivotTolerance = 1e-13;

struct Sample {
  double x, y;
};

/// The step from `best` by the secant or by inverse quadratic interpolation, if it stays well inside the bracket
/// and is less than half of the step before the last one.
std::optional<double> interpolatedStep(Sample previous, Sample best, Sample opposite, double earlierStep,
                                       double tolerance) {
  if (std::abs(earlierStep) < tolerance || std::abs(previous.y) <= std::abs(best.y)) return std::nullopt;
  const double half = (opposite.x - best.x) / 2;
  const double s = best.y / previous.y;
  double numerator = 2 * half * s;
  double denominator = 1 - s;
  if (previous.x != opposite.x) {
    const double q = previous.y / opposite.y;
    const double r = best.y / opposite.y;
    numerator = s * (2 * half * q * (q - r) - (best.x - previous.x) * (r - 1));
    denominator = (q - 1) * (r - 1) * (s - 1);
  }
  if (numerator > 0) denominator = -denominator;
  numerator = std::abs(numerator);
  const double limit =
      std::min(3 * half * denominator - std::abs(tolerance * denominator), std::abs(earlierStep * denominator));
  if (2 * numerator < limit) return numerator / denominator;
  return std::nullopt;
}

/// LU decomposition with column exchanges, in place.
class Elimination {
 public:
  Elimination(LinearSystem& system, int n) : a_(system), n_(n) { std::iota(unknown_.begin(), unknown_.end(), 0); }

  LinearSolution solve() {
    LinearSolution result{1, false};
    for (int k = 1; k <= n_; ++k) {
      if (choosePivot(k)) result.det = -result.det;
      result.det *= a_[k][k];
      if (pivotVanishes(k)) result.singular = true;
      if (a_[k][k] != 0) eliminateBelow(k);
    }
    if (!result.singular) substituteBack();
    return result;
  }

 private:
  /// Moves the largest entry of row k onto the diagonal; true if that took an exchange.
  bool choosePivot(int k) {
    int best = k;
    for (int j = k + 1; j <= n_; ++j) {
      if (std::abs(a_[k][j]) > std::abs(a_[k][best])) best = j;
    }
    for (int i = 1; i <= n_; ++i) std::swap(a_[i][k], a_[i][best]);
    std::swap(unknown_[k], unknown_[best]);
    return best != k;
  }

  /// Whether the pivot is only what rounding left of a cancellation. Scaling an equation does not change the answer.
  bool pivotVanishes(int k) const {
    double cancelled = 0;
    for (int m = 1; m < k; ++m) cancelled += std::abs(a_[k][m] * a_[m][k]);
    return !(std::abs(a_[k][k]) > kPivotTolerance * cancelled);
  }

  void eliminateBelow(int k) {
    for (int i = k + 1; i <= n_; ++i) {
      const double factor = a_[i][k] /= a_[k][k];
      for (int j = k + 1; j <= n_; ++j) a_[i][j] -= factor * a_[k][j];
      a_[i][0] -= factor * a_[k][0];
    }
  }

  void substituteBack() {
    for (int i = n_; i >= 1; --i) {
      for (int j = i + 1; j <= n_; ++j) a_[i][0] -= a_[i][j] * a_[j][0];
      a_[i][0] /= a_[i][i];
      a_[0][unknown_[i]] = a_[i][0];
    }
  }

  LinearSystem& a_;
  int n_;
  std::array<int, kMaxUnknowns + 1> unknown_{};  ///< which unknown each column holds now
};

}  // namespace

double nullstellebrent(int k, int itmax, double x1, double x2, double tol) {
  if (k < 1 || k > kSlotCount) throw platform::Error("Diesen Termspeicher gibt es nicht.");
  const Term f(termspeicher.terme[k]);
  Sample previous{x1, f(x1)};
  Sample best{x2, f(x2)};
  Sample opposite = best;
  double step = 0;
  double earlierStep = 0;
  for (int iteration = 0; iteration < itmax; ++iteration) {
    if (best.y * opposite.y > 0) {
      opposite = previous;
      earlierStep = step = best.x - previous.x;
    }
    if (std::abs(opposite.y) < std::abs(best.y)) {
      previous = best;
      std::swap(best, opposite);
    }
    const double tolerance = kRelativeTolerance * std::abs(best.x) + tol / 2;
    const double half = (opposite.x - best.x) / 2;
    if (std::abs(half) <= tolerance || best.y == 0) break;

    const std::optional<double> interpolated = interpolatedStep(previous, best, opposite, earlierStep, tolerance);
    earlierStep = interpolated ? step : half;
    step = interpolated.value_or(half);
    previous = best;
    best.x += std::abs(step) > tolerance ? step : std::copysign(tolerance, half);
    best.y = f(best.x);
  }
  return best.x;
}

LinearSolution lgsloesen(LinearSystem& system, int n) {
  if (n > kMaxUnknowns) throw platform::Error("Das Gleichungssystem hat mehr als 25 Unbekannte.");
  if (n < 1) return {};
  return Elimination(system, n).solve();
}

}  // namespace terms
