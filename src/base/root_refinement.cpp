#include "base/root_refinement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace base {
namespace {

using Complex = std::complex<extended>;

/// A cluster counts as a k-fold root where the value near it is at most this many times its rounding: its members then
/// lie within kRoundingShare^(1/k) times the spread that rounding the coefficients gives such a root. Rounding moves
/// them by less than the spread; simple roots that the doubles tell apart, such as three a thousandth apart, or a
/// fourfold pair, lie farther out.
constexpr extended kRoundingShare = 16;
/// Near a k-fold root a Newton step only takes 1/k of the way; a hundred of them bring the far roots of a closed
/// formula into the cluster.
constexpr int kNewtonSteps = 100;
/// Near a multiple root the iteration of Aberth and Ehrlich converges only linearly.
constexpr int kAberthSweeps = 500;

/// p^(j)(x)/j! of p = Σ c[n−i]·x^i, and in `size` the same sum of magnitudes, the scale of its rounding errors.
Complex taylorCoefficient(const std::vector<extended>& c, std::size_t j, Complex x, extended& size) {
  const std::size_t n = c.size() - 1;
  Complex value = 0;
  size = 0;
  extended binomial = 1;  // C(i, j)
  for (std::size_t i = j; i <= n; ++i) {
    if (i > j) binomial = binomial * static_cast<extended>(i) / static_cast<extended>(i - j);
    value += binomial * c[n - i] * std::pow(x, static_cast<int>(i - j));
    size += binomial * std::abs(c[n - i]) * std::pow(std::abs(x), static_cast<extended>(i - j));
  }
  return value;
}

/// How far rounding the coefficients to doubles may move a k-fold root at x: (eps·Σ|c_i||x|^i / |p^(k)(x)/k!|)^(1/k).
extended multipleRootSpread(const std::vector<extended>& c, Complex x, std::size_t k) {
  extended size = 0, unused = 0;
  taylorCoefficient(c, 0, x, size);
  const extended slope = std::abs(taylorCoefficient(c, k, x, unused));
  if (slope == 0) return 0;  // at least (k+1)-fold, if anything
  return std::pow(std::numeric_limits<double>::epsilon() * size / slope, 1.0L / static_cast<extended>(k));
}

/// How near to x a k-fold root must lie to be one.
extended reachOf(const std::vector<extended>& c, Complex x, std::size_t k) {
  return std::pow(kRoundingShare, 1.0L / static_cast<extended>(k)) * multipleRootSpread(c, x, k);
}

/// Whether p looks like a·(x − r)^k near x for an r within `reach`: then p^(j)(x)/j! is at most C(k,
/// j)·|a|·reach^(k−j).
bool nearlyMultiple(const std::vector<extended>& c, Complex x, std::size_t k, extended reach) {
  extended unused = 0;
  const extended a = std::abs(taylorCoefficient(c, k, x, unused));
  extended binomial = 1;  // C(k, j)
  for (std::size_t j = 0; j < k; ++j) {
    if (j > 0) binomial = binomial * static_cast<extended>(k - j + 1) / static_cast<extended>(j);
    const extended bound = binomial * a * std::pow(reach, static_cast<extended>(k - j));
    if (std::abs(taylorCoefficient(c, j, x, unused)) > bound) return false;
  }
  return true;
}

/// Newton steps for as long as they make the value smaller. They sharpen a simple root fully; the roots of a cluster
/// they draw in towards the multiple root until its value is lost in the rounding of long doubles.
Complex polished(const std::vector<extended>& c, Complex x) {
  const auto valueAndSlope = [&c](Complex at) {
    Complex value = 0, slope = 0;
    for (const extended coefficient : c) {
      slope = slope * at + value;
      value = value * at + coefficient;
    }
    return std::pair{value, slope};
  };
  // A value within the rounding of its terms is a root as good as the arithmetic tells: a step from there, with a
  // slope that is rounding too at a multiple root, may land on any other root.
  const auto lostInRounding = [&c](Complex at, Complex value) {
    extended size = 0;
    taylorCoefficient(c, 0, at, size);
    return std::abs(value) <= 4 * std::numeric_limits<extended>::epsilon() * size;
  };
  auto [value, slope] = valueAndSlope(x);
  for (int step = 0; step < kNewtonSteps && !lostInRounding(x, value) && std::abs(slope) > 0; ++step) {
    const Complex next = x - value / slope;
    const auto [nextValue, nextSlope] = valueAndSlope(next);
    if (!(std::abs(nextValue) < std::abs(value))) break;
    x = next;
    value = nextValue;
    slope = nextSlope;
  }
  return x;
}

/// A k-fold root is a simple root of p^(k−1): Newton steps on it sharpen the mean of a cluster, whose digits a closed
/// formula may have lost, for as long as they make |p^(k−1)| smaller.
Complex sharpenedMultiple(const std::vector<extended>& c, Complex x, std::size_t k) {
  extended unused = 0;
  Complex value = taylorCoefficient(c, k - 1, x, unused);
  for (int step = 0; step < 16 && std::abs(value) > 0; ++step) {
    const Complex slope = static_cast<extended>(k) * taylorCoefficient(c, k, x, unused);
    if (std::abs(slope) == 0) break;
    const Complex next = x - value / slope;
    const Complex nextValue = taylorCoefficient(c, k - 1, next, unused);
    if (!(std::abs(nextValue) < std::abs(value))) break;
    x = next;
    value = nextValue;
  }
  return x;
}

/// The roots polished in place and gathered into clusters: each cluster that rounding makes of a multiple root with
/// its mean, each other root alone.
struct Cluster {
  Complex mean;
  std::vector<std::size_t> members;
};

std::vector<Cluster> clustersOf(const std::vector<extended>& c, std::vector<Complex>& roots) {
  for (Complex& root : roots) root = polished(c, root);
  std::vector<Cluster> clusters;
  std::vector<std::size_t> open(roots.size());
  std::iota(open.begin(), open.end(), 0);
  while (!open.empty()) {
    const Complex first = roots[open.front()];
    std::ranges::stable_sort(open, {}, [&roots, first](std::size_t i) { return std::abs(roots[i] - first); });
    Cluster cluster{first, {open.front()}};
    for (std::size_t k = open.size(); k > 1; --k) {
      Complex mean = 0;
      for (std::size_t m = 0; m < k; ++m) mean += roots[open[m]];
      mean /= static_cast<extended>(k);
      const extended reach = reachOf(c, mean, k);
      const bool close =
          std::all_of(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(k),
                      [&roots, mean, reach](std::size_t i) { return std::abs(roots[i] - mean) <= reach; });
      if (!close || !nearlyMultiple(c, mean, k, reach)) continue;
      if (std::abs(mean.imag()) <= reach) mean.imag(0);
      cluster = {sharpenedMultiple(c, mean, k), {open.begin(), open.begin() + static_cast<std::ptrdiff_t>(k)}};
      break;
    }
    open.erase(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(cluster.members.size()));
    clusters.push_back(std::move(cluster));
  }
  return clusters;
}

/// How far the mean of a k-fold cluster may lie from the mean of the true roots: one Newton step on p^(k−1), whose
/// simple root it is, with the value made larger by the rounding of the coefficients to doubles.
extended meanError(const std::vector<extended>& c, Complex mean, std::size_t k) {
  extended size = 0, unused = 0;
  const extended value = std::abs(taylorCoefficient(c, k - 1, mean, size));
  const extended slope = static_cast<extended>(k) * std::abs(taylorCoefficient(c, k, mean, unused));
  if (slope == 0) return std::numeric_limits<extended>::infinity();
  return (value + std::numeric_limits<double>::epsilon() * size) / slope;
}

}  // namespace

std::vector<Complex> refinedRoots(const std::vector<extended>& c, std::vector<Complex> roots) {
  std::vector<Complex> result(roots.size());
  for (const Cluster& cluster : clustersOf(c, roots)) {
    for (const std::size_t i : cluster.members) result[i] = cluster.mean;
  }
  return result;
}

std::vector<CountedRoot> countedRoots(const std::vector<extended>& c, std::vector<Complex> roots) {
  std::vector<CountedRoot> counted;
  for (const Cluster& cluster : clustersOf(c, roots)) {
    extended spread = 0;
    for (const std::size_t i : cluster.members) spread = std::max(spread, std::abs(roots[i] - cluster.mean));
    const std::size_t k = cluster.members.size();
    counted.push_back({cluster.mean, k, spread + meanError(c, cluster.mean, k)});
  }
  return counted;
}

int rightDecimals(extended error, int most) {
  int decimals = most;
  while (decimals > 0 && !(error <= 0.5L * std::pow(10.0L, -decimals))) --decimals;
  return decimals;
}

std::size_t rootMultiplicity(const std::vector<extended>& c, Complex x) {
  for (std::size_t k = c.size() - 1; k > 0; --k) {
    if (nearlyMultiple(c, x, k, reachOf(c, x, k))) return k;
  }
  return 0;
}

namespace {

/// The polynomial without leading zeros and without the factor x^k that its k lowest zero coefficients make, and k.
std::pair<std::vector<extended>, std::size_t> withoutPowerOfX(std::vector<extended> c) {
  while (!c.empty() && c.front() == 0) c.erase(c.begin());
  std::size_t zeros = 0;
  while (c.size() > 1 && c.back() == 0) {
    c.pop_back();
    ++zeros;
  }
  return {std::move(c), zeros};
}

/// The roots of c, c[n] not 0, by the simultaneous iteration of Aberth and Ehrlich, not yet refined.
std::vector<Complex> aberthRoots(const std::vector<extended>& c) {
  const std::size_t n = c.empty() ? 0 : c.size() - 1;
  std::vector<Complex> roots;
  if (n == 0) return roots;
  // Every root lies within twice the largest |c_k/c_0|^(1/k).
  extended radius = 0;
  for (std::size_t k = 1; k <= n; ++k) radius = std::max(radius, std::pow(std::abs(c[k] / c[0]), 1.0L / k));
  for (std::size_t k = 0; k < n; ++k) {
    roots.push_back(std::polar(2 * radius, (2 * std::numbers::pi_v<extended> * k + 0.4L) / static_cast<extended>(n)));
  }
  for (int sweep = 0; sweep < kAberthSweeps; ++sweep) {
    bool moved = false;
    for (std::size_t i = 0; i < n; ++i) {
      Complex value = 0, slope = 0;
      for (const extended coefficient : c) {
        slope = slope * roots[i] + value;
        value = value * roots[i] + coefficient;
      }
      if (std::abs(value) == 0 || std::abs(slope) == 0) continue;
      const Complex ratio = value / slope;
      Complex repulsion = 0;
      for (std::size_t j = 0; j < n; ++j) {
        if (j != i && roots[j] != roots[i]) repulsion += 1.0L / (roots[i] - roots[j]);
      }
      const Complex step = ratio / (1.0L - ratio * repulsion);
      if (!std::isfinite(step.real()) || !std::isfinite(step.imag())) continue;
      roots[i] -= step;
      if (std::abs(step) > 4 * std::numeric_limits<extended>::epsilon() * std::abs(roots[i])) moved = true;
    }
    if (!moved) break;
  }
  return roots;
}

}  // namespace

std::vector<Complex> allRoots(std::vector<extended> c) {
  const auto [p, zeros] = withoutPowerOfX(std::move(c));
  std::vector<Complex> roots = refinedRoots(p, aberthRoots(p));
  roots.insert(roots.end(), zeros, Complex{});
  return roots;
}

std::vector<CountedRoot> allCountedRoots(std::vector<extended> c) {
  const auto [p, zeros] = withoutPowerOfX(std::move(c));
  std::vector<CountedRoot> roots = countedRoots(p, aberthRoots(p));
  if (zeros > 0) roots.push_back({0, zeros, 0});
  return roots;
}

}  // namespace base
