#include "topics/recreation/recreations/matrix_product.h"

#include <cstddef>

#include "terms/solvers.h"

namespace topics::recreation {

Matrix matrixProduct(const Matrix& a, const Matrix& b) {
  const std::size_t columns = b.empty() ? 0 : b.front().size();
  Matrix c(a.size(), std::vector<double>(columns, 0.0));
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < columns; ++j) {
      double sum = 0;
      for (std::size_t l = 0; l < b.size() && l < a[i].size(); ++l) sum += a[i][l] * b[l][j];
      c[i][j] = sum;
    }
  }
  return c;
}

double determinant(const Matrix& a) {
  const int n = static_cast<int>(a.size());
  terms::LinearSystem system{};
  for (int i = 0; i < n && i < terms::kMaxUnknowns; ++i) {
    for (int j = 0; j < n && j < terms::kMaxUnknowns; ++j) system[i + 1][j + 1] = a[i][j];
  }
  const terms::LinearSolution solution = terms::lgsloesen(system, n);
  return solution.singular ? 0.0 : solution.det;
}

}  // namespace topics::recreation
