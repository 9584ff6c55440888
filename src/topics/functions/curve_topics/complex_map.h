#pragma once

#include <string>

#include "numbers/bignum/complex.h"

namespace topics::functions {

/// The parameters b, c, d and e of the complex maps.
struct ComplexParameters {
  numbers::TComplex b, c, d, e;
};

/// The nine maps, by the index of their radio button: z² + bz + c, z³ + bz² + cz + d, bz + c, b/z + c,
/// (z + b)/(z − c), (z² + b)/(z² − c), (z² + b)² + c, (dz + b)/(ez + c), bz + c/z. A zero divisor gives 0; b/z + c
/// keeps `previous` within 10⁻⁶ of 0, and bz + c/z is 1000 at 0 exactly.
numbers::TComplex complexMap(int kind, const ComplexParameters& p, const numbers::TComplex& z,
                             const numbers::TComplex& previous);

/// The map as a term in Z for the surface window: with b = 1 + i the first is "Z^2+(1+1*I)*Z+…".
std::string complexMapTerm(int kind, const ComplexParameters& p);

}  // namespace topics::functions
