#include "topics/analysis/workbench/fourier_sum.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::analysis {
namespace {

constexpr double kBound = 5;
constexpr double kSweepStep = 0.1;

}  // namespace

std::string fourierTerm(const FourierSum& sum) {
  std::string term = base::zahlzutextp2(sum.a0 / 2);
  for (const auto& [coefficients, function] : {std::pair{&sum.a, "COS"}, std::pair{&sum.b, "SIN"}}) {
    for (int k = 1; k <= FourierSum::kTerms; ++k) {
      const double c = (*coefficients)[k - 1];
      if (c != 0) term += fmt::format("{}*{}({}*X)", base::zahlmitvorzeichenp(c, 1, 1), function, k);
    }
  }
  return term;
}

SweepStep sweepStep(double value, bool upwards) {
  // Rounded to tenths, so that the steps do not drift away from the grid of the spin edits.
  const double next = std::round((value + (upwards ? kSweepStep : -kSweepStep)) * 10) / 10;
  if (next > kBound) return {kBound, false};
  if (next < -kBound) return {-kBound, true};
  return {next, upwards};
}

}  // namespace topics::analysis
