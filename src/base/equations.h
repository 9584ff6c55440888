#pragma once

#include <array>
#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked.h"

/// Polynomial equations up to degree 4 in closed form; the coefficients run from the highest power down.
///
/// The text solvers write a real solution with at most five decimals and a point, a complex one as
/// "-0.5+0.86603*i", "-" where there is no further solution, and "beliebig" or "keine L." for an equation
/// without x.
namespace base {

struct QuadraticRoots {
  extended x1re = 0, x2re = 0;  ///< ascending when real; a linear equation fills only `x1re`
  extended x1im = 0, x2im = 0;
};

struct CubicRoots {
  extended x1 = 0, x2 = 0, x3 = 0;  ///< real parts
  /// The complex pair re ± im·i in `x2` and `x3`; both 0 for three different real roots. When a or d is 0, they
  /// are the two imaginary parts of the remaining quadratic instead.
  extended re = 0, im = 0;
};

template <std::size_t kDegree>
struct RootTexts {
  std::array<std::string, kDegree> t;
  std::string tre{}, tim{};  ///< the parts of the complex pair, if there is one
};

QuadraticRoots quadratgleichung(extended a, extended b, extended c);
CubicRoots kubischegleichung(extended a, extended b, extended c, extended d);

/// Every solution of a·x⁴ + b·x³ + c·x² + d·x + e = 0, a multiple one as often as it counts: as many as the degree
/// that is left when the leading zeros are dropped, none for an equation without x.
std::vector<std::complex<extended>> quartischegleichung(extended a, extended b, extended c, extended d, extended e);

RootTexts<2> quadratgleichungtext(double a, double b, double c);
RootTexts<3> kubischegleichungtext(double a, double b, double c, double d);
std::array<std::string, 4> quartischegleichungtext(double a, double b, double c, double d, double e);

/// The integral of a term from `a` to `b` by Chebyshev's three-point rule on 200 pieces; 0 unless a < b.
double termintegral(std::string_view term, double a, double b);

}  // namespace base
