#include "demos/science/probability.h"

#include <cmath>

namespace demos {
namespace {

double lnFactorial(int n) { return std::lgamma(n + 1.0); }
double lnChoose(int n, int k) { return lnFactorial(n) - lnFactorial(k) - lnFactorial(n - k); }
/// With 0⁰ = 1.
double lnPower(double base, int exponent) { return exponent == 0 ? 0 : exponent * std::log(base); }

}  // namespace

double binomialwahrscheinlichkeit(int n, int k, double p) {
  if (k < 0 || k > n) return 0;
  return std::exp(lnChoose(n, k) + lnPower(p, k) + lnPower(1 - p, n - k));
}

double poissonProbability(double rate, int k) { return std::exp(lnPower(rate, k) - rate - lnFactorial(k)); }

double hypergeometricProbability(int population, int marked, int sample, int k) {
  const int unmarked = population - marked;
  if (k < 0 || k > marked || k > sample || sample - k > unmarked) return 0;
  return std::exp(lnChoose(marked, k) + lnChoose(unmarked, sample - k) - lnChoose(population, sample));
}

}  // namespace demos
