#include "topics/science/science_topics/sine_regression.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"

namespace topics::science {
namespace {

constexpr int kStarts = 20, kSteps = 40;

/// ∂f/∂a, ∂f/∂b, ∂f/∂c and ∂f/∂d at x.
std::array<double, 4> gradient(const SineFunction& f, double x) {
  const double u = f.p[1] * x + f.p[2];
  return {std::sin(u), f.p[0] * x * std::cos(u), f.p[0] * std::cos(u), 1};
}

/// Solves the m × m system in place by elimination with partial pivoting; false when it is singular.
bool solve(std::array<std::array<double, 5>, 4>& a, int m) {
  for (int c = 0; c < m; ++c) {
    int pivot = c;
    double size = 0;
    for (int r = 0; r < m; ++r) size = std::max(size, std::abs(a[r][c]));
    for (int r = c + 1; r < m; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    }
    if (!(std::abs(a[pivot][c]) > 1e-12 * size)) return false;
    std::swap(a[c], a[pivot]);
    for (int r = 0; r < m; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (int k = c; k <= m; ++k) a[r][k] -= f * a[c][k];
    }
  }
  for (int r = 0; r < m; ++r) a[r][m] /= a[r][r];
  return true;
}

/// Forty Gauss-Newton steps in the free parameters; false for a singular step or values that are not finite.
bool fit(const std::vector<Pair>& pairs, const std::vector<int>& free, SineFunction& f) {
  const int m = static_cast<int>(free.size());
  for (int step = 0; step < kSteps; ++step) {
    std::array<std::array<double, 5>, 4> normal{};
    for (const Pair& pair : pairs) {
      const std::array<double, 4> j = gradient(f, pair.x);
      const double residual = pair.y - f(pair.x);
      for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c) normal[r][c] += j[free[r]] * j[free[c]];
        normal[r][m] += j[free[r]] * residual;
      }
    }
    if (!solve(normal, m)) return false;
    for (int r = 0; r < m; ++r) f.p[free[r]] += normal[r][m];
    for (const double v : f.p) {
      if (!std::isfinite(v) || std::abs(v) > 1e12) return false;
    }
  }
  return true;
}

}  // namespace

double squaredError(const std::vector<Pair>& pairs, const SineFunction& f) {
  double e = 0;
  for (const Pair& pair : pairs) e += std::pow(pair.y - f(pair.x), 2);
  return e;
}

std::optional<SineFunction> sinePass(const std::vector<Pair>& pairs, const SineSearch& search,
                                     platform::Random& random) {
  std::vector<int> free;
  for (int i = 0; i < 4; ++i) {
    if (i != search.fixed) free.push_back(i);
  }
  std::optional<SineFunction> best;
  double bestError = 0;
  for (int start = 0; start < kStarts; ++start) {
    SineFunction f;
    if (search.fixed >= 0) f.p[search.fixed] = search.fixedValue;
    for (const int i : free) f.p[i] = 10 * random.real() - 5;
    if (!fit(pairs, free, f)) continue;
    if (search.fixed != 1 && std::abs(f.p[1]) > search.largestB) continue;
    const double e = squaredError(pairs, f);
    if (!std::isfinite(e)) continue;
    if (!best || e < bestError) best = f, bestError = e;
  }
  return best;
}

SineFunction normalised(SineFunction f, int fixed) {
  constexpr double pi = std::numbers::pi;
  enum { kA, kB, kC };
  // -a sin(bx + c) = a sin(-bx - c) = a sin(bx + c + π)
  if (f.p[kB] < 0 && fixed != kA && fixed != kB && fixed != kC)
    f.p[kA] = -f.p[kA], f.p[kB] = -f.p[kB], f.p[kC] = -f.p[kC];
  if (f.p[kA] < 0 && fixed != kA && fixed != kC) f.p[kA] = -f.p[kA], f.p[kC] += pi;
  if (fixed != kC) {
    f.p[kC] = std::fmod(f.p[kC], 2 * pi);
    if (f.p[kC] < 0) f.p[kC] += 2 * pi;
  }
  return f;
}

bool sameFit(const SineFunction& f, const SineFunction& g) {
  for (int i = 0; i < 4; ++i) {
    if (std::abs(f.p[i] - g.p[i]) > 1e-6 * std::max({1.0, std::abs(f.p[i]), std::abs(g.p[i])})) return false;
  }
  return true;
}

std::string sineTerm(const SineFunction& f) {
  return base::zahlzutextp(f.p[0], 1, 6) + "*SIN(" + base::zahlzutextp(f.p[1], 1, 6) + "*X" +
         base::zahlmitvorzeichenp(f.p[2], 1, 6) + ")" + base::zahlmitvorzeichenp(f.p[3], 1, 6);
}

}  // namespace topics::science
