#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calculators {

/// The binomial coefficient; 1 for k < 1. Throws a `platform::MathError` if it has more than 63 bits.
std::int64_t binomialzahl(int n, int k);

/// The Jacobi symbol (a/n); 0 unless n is odd and positive.
int jacobisymbol(std::int64_t a, std::int64_t n);

/// A table of the digits of a constant, in lines of 1000.
std::vector<std::string> ziffernladen(std::string_view name);

}  // namespace calculators
