#pragma once

// Discrete distributions. They work with logarithms, so that long products neither overflow nor vanish.

namespace demos {

/// The probability of `k` successes in `n` trials.
double binomialwahrscheinlichkeit(int n, int k, double p);
double poissonProbability(double rate, int k);
/// The probability of `k` marked items in a sample that is drawn without putting back.
double hypergeometricProbability(int population, int marked, int sample, int k);

}  // namespace demos
