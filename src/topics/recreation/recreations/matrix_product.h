#pragma once

#include <vector>

namespace topics::recreation {

/// Rows of equal length.
using Matrix = std::vector<std::vector<double>>;

/// The n×k product of an n×m and an m×k matrix, each entry summed in the order of the inner index.
Matrix matrixProduct(const Matrix& a, const Matrix& b);

/// The determinant of a square matrix of at most 25 rows, by Gaussian elimination; 0 for a singular one.
double determinant(const Matrix& a);

}  // namespace topics::recreation
