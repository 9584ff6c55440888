#pragma once

#include <complex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// Polynomials built from roots chosen at random, to judge a root finder by what it was given rather than by a few
/// chosen examples.
namespace support {

struct KnownRoot {
  std::complex<double> z;  ///< a root of positive imaginary part stands for the conjugate pair
  int multiplicity = 1;
};

struct RandomPolynomial {
  std::vector<double> coefficients;  ///< lowest power first, the leading one not 0
  std::vector<KnownRoot> roots;
  int degree() const { return static_cast<int>(coefficients.size()) - 1; }
  std::string text() const;
};

/// Real roots and pairs, multiplicities up to the degree, roots near 0 and of sizes from 10^-3 to 10^2, 0 itself now
/// and then; the distinct roots lie apart by a tenth of their size at least, and no coefficient passes 10^15.
RandomPolynomial randomPolynomial(std::mt19937& random, int degree);

/// Empty when `found` holds every root as often as it counts, each within its tolerance: an m-fold root r is found
/// to about eps^(1/m)·|r|, as far as the doubles of the coefficients allow. Else what was missed.
std::string missedRoot(const RandomPolynomial& p, const std::vector<std::complex<double>>& found);

/// One row of the table that every window's root finder is run over.
struct PolynomialGenerator {
  std::string_view name;
  RandomPolynomial (*make)(std::mt19937& random, int degree);
};

/// Random roots and pairs as above; one real root of multiplicity 2 to 8 beside others; clusters of two or three
/// simple real roots a thousandth apart; and the first rows with every factor scaled by 10^-3 to 10^4.
const std::vector<PolynomialGenerator>& polynomialGenerators();

/// A root as a window lists it: once, with its multiplicity and the decimals it shows.
struct ListedRoot {
  std::complex<double> z;
  int multiplicity = 1;
  int decimals = 7;
};

/// Empty when `listed` holds every root of p once, a pair as its two members, with its multiplicity, and within half
/// the unit of its last decimal of it (and what the doubles of the coefficients attain), so that the digits shown are
/// right; and when a simple root, whose digits the doubles of the coefficients fix far better, shows all seven
/// decimals. Else what is wrong.
std::string wrongListedRoots(const RandomPolynomial& p, const std::vector<ListedRoot>& listed);

}  // namespace support
