#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/text.h"

/// A fractional-rational function f = g/h with a cubic numerator and a cubic denominator: its zeros, poles and
/// holes, derivatives, extreme points, points of inflection with their tangents, and its asymptote.
namespace topics::functions {

/// The coefficients as the fields hold them: g3, g2, g1, g0, then h3, h2, h1, h0.
using RationalCoefficients = std::array<double, 8>;

struct RationalFunction {
  /// The number of the error text when there is no function: 38 for a numerator 0 or a constant denominator.
  int error = 0;
  platform::Lines lines;
  /// Full-precision terms for the plot: f, its asymptote, the denominator, the numerator and f'''.
  std::string term, asymptote, denominator, numerator, thirdDerivative;
  std::vector<double> poles;
};

/// Whether the texts write the coefficient as 0: one below 0.00005 in magnitude counts as 0.
bool writtenAsZero(double c);

/// The term of f for the plot, or an empty text when there is no function.
std::string rationalTerm(const RationalCoefficients& c);

/// Throws a `platform::Error` when the numbers leave the range of doubles.
RationalFunction rationalFunction(const RationalCoefficients& c);

}  // namespace topics::functions
