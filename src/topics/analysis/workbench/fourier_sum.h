#pragma once

#include <array>
#include <string>

namespace topics::analysis {

/// a0/2 + a1 cos x + ... + a5 cos 5x + b1 sin x + ... + b5 sin 5x.
struct FourierSum {
  static constexpr int kTerms = 5;
  double a0 = 0;
  std::array<double, kTerms> a{};  ///< a1 to a5
  std::array<double, kTerms> b{};  ///< b1 to b5
};

/// The sum as a term in X, with a decimal point and without the terms whose coefficient is 0:
/// 0.5+2*COS(1*X)-0.5*SIN(2*X).
std::string fourierTerm(const FourierSum& sum);

/// One step of the sweep of a coefficient between -5 and 5: it moves by 0.1 in its direction; past a bound it stays at
/// the bound and the direction turns.
struct SweepStep {
  double value;
  bool upwards;
};
SweepStep sweepStep(double value, bool upwards);

}  // namespace topics::analysis
