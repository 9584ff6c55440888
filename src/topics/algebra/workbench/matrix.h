#pragma once

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::algebra {

/// A square matrix, [row][column] from 0.
using Matrix = std::vector<std::vector<double>>;
using Complex = std::complex<double>;

/// The matrix page takes orders 2 to 11.
inline constexpr int kSmallestOrder = 2;
inline constexpr int kLargestOrder = 11;

Matrix zeroMatrix(int n);
Matrix identityMatrix(int n);
Matrix sum(const Matrix& a, const Matrix& b);
Matrix negated(const Matrix& a);
Matrix transposed(const Matrix& a);
Matrix product(const Matrix& a, const Matrix& b);
/// a^k; a itself for k < 2.
Matrix power(const Matrix& a, int k);
/// Nothing for a singular matrix.
std::optional<Matrix> inverse(const Matrix& a);

/// The determinant of re + i·im by elimination with pivot search; exactly 0 when a pivot vanishes.
Complex determinant(const Matrix& re, const Matrix& im);
/// "-2", or "1 +2·i" and "1 -2·i" where the imaginary part is not 0; with 5 decimals.
std::string determinantText(Complex det);

/// A = L·Q by the modified Gram-Schmidt method on the rows: Q has orthonormal rows, L is lower triangular.
struct RowFactorisation {
  Matrix q;
  Matrix l;
};
/// Nothing when the rows are linearly dependent.
std::optional<RowFactorisation> gramSchmidt(const Matrix& a);

/// All eigenvalues of a real matrix, complex ones among them, in ascending order of their modulus. A Hessenberg form
/// and shifted QR steps in complex arithmetic; the steps are bounded, and without convergence nothing is returned.
std::optional<std::vector<Complex>> eigenvalues(const Matrix& a);
/// The eigenvector of λ whose last free component is 1, when λ leaves exactly one free component.
std::optional<std::vector<Complex>> eigenvector(const Matrix& a, Complex lambda);
/// "Eigenwerte", the values, "Eigenvektoren " and a vector line for each value that has exactly one free component.
platform::Lines eigenReport(const Matrix& a);
/// "2", "0,5 +0,866025·i" or "-1·i", with the decimal sign of the settings.
std::string complexText(Complex z, int decimals);

}  // namespace topics::algebra
