#pragma once

#include <cstdint>

namespace terms {

class Term;

/// Whether a term is even, f(−x) = f(x), or odd, f(−x) = −f(x), for every x, as its parts prove it: X is odd,
/// numbers and parameters are even, sums keep a parity that all their summands share, products and quotients multiply
/// them, whole powers take the parity of their exponent, SIN, TAN, ARCTAN and the like keep that of an odd argument,
/// COS, ABS and the like make it even, and every part of even parts is even. Where the domain of an even or odd part
/// holds x, it holds −x, as that of 1/X. `Unknown` says only that the parts prove neither.
enum class Parity : std::uint8_t { Even, Odd, Unknown };
Parity parityOf(const Term& term);

/// Whether f(x + multiple·π) = f(x) for every x, as the parts prove it: sines, cosines and tangents of c·X + d whose
/// period, with c read from its decimals as typed, fits a whole number of times into multiple·π, and every part of
/// such parts and numbers.
bool hasPeriodOfPi(const Term& term, int multiple);

}  // namespace terms
