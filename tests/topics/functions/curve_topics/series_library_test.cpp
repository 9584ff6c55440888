#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/resources.h"
#include "support/override.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

using std::numbers::pi;

/// The sum of a library term over P = 1, …, n at x.
double partialSum(const std::string& term, double x, int n) {
  const terms::Term t(term);
  double sum = 0;
  for (int p = 1; p <= n; ++p) {
    const support::Override<double> parameter(terms::termspeicher.P, p);
    const terms::TermValue value = t.evaluate(x);
    EXPECT_TRUE(value.usable()) << term << " P = " << p;
    sum += value.value;
  }
  return sum;
}

// Each series of the library, summed from P = 1, tends to the function that the tables of series give for it.
TEST(SeriesLibrary, EverySeriesTendsToItsSum) {
  const std::vector<std::string> library = base::textlisteladen("freihe");
  ASSERT_EQ(library.size(), 20u);
  const struct {
    int line;
    double x;
    double sum;
    int terms;
    double tolerance;
  } cases[] = {
      {0, 1, 1, 200, 0.01},                            // square wave
      {1, 1, 1, 200, 0.02},                            // x on (−π, π)
      {2, 1, 2 / pi, 200, 1e-5},                       // triangle wave, 2x/π for |x| ≤ π/2
      {3, 1, pi / 2 - 1, 200, 1e-3},                   // π/2 − |x| on [−π, π]
      {4, 1, (pi - 1) / 2, 200, 0.02},                 // (π − x)/2 on (0, 2π)
      {5, 1, pi * pi / 6 - pi / 2 + 0.25, 200, 1e-2},  // π²/6 − πx/2 + x²/4 on [0, 2π]
      {6, 1, pi * pi / 12 - 0.25, 200, 1e-4},          // π²/12 − x²/4 on [−π, π]
      {7, 1.5, std::exp(1.5), 30, 1e-12},
      {8, 2, std::sin(2.0), 16, 1e-12},
      {9, 2, std::cos(2.0), 16, 1e-12},
      {10, 1.5, std::sinh(1.5), 20, 1e-12},
      {11, 1.5, std::cosh(1.5), 20, 1e-12},
      {12, 0.5, std::log(1.5), 60, 1e-12},
      {13, 0.5, -std::log(0.5), 60, 1e-12},
      {14, 0.5, std::atan(0.5), 40, 1e-12},
      {15, 0.5, 2, 60, 1e-12},  // 1/(1 − x)
      {16, 0.5, 4, 80, 1e-12},  // 1/(1 − x)²
      {17, 2, std::cyl_bessel_j(0.0, 2.0), 30, 1e-12},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(partialSum(library.at(c.line), c.x, c.terms), c.sum, c.tolerance) << library[c.line];
  }
  // Riemann's and Weierstrass's functions, continuous and nowhere (or almost nowhere) differentiable: the sums stay
  // within the bounds of their terms.
  EXPECT_LE(std::abs(partialSum(library[18], 0.7, 200)), pi * pi / 6);
  EXPECT_LE(std::abs(partialSum(library[19], 0.7, 20)), 1.0);  // 3^21 is beyond the terms' range
}

}  // namespace
}  // namespace topics::functions
