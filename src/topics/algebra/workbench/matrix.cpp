#include "topics/algebra/workbench/matrix.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "numbers/bignum/proven_roots.h"
#include "numbers/bignum/rational.h"
#include "terms/solvers.h"

namespace topics::algebra {
namespace {

int order(const Matrix& a) { return static_cast<int>(a.size()); }

using ComplexMatrix = std::vector<std::vector<Complex>>;

/// An imaginary part below this share of the value's modulus is rounding.
constexpr double kRealTolerance = 1e-10;
/// A pivot below this share of the matrix's largest entry counts as 0 when an eigenvector is solved for.
constexpr double kEigenvectorTolerance = 1e-7;

double largestEntry(const ComplexMatrix& h) {
  double largest = 0;
  for (const auto& row : h) {
    for (const Complex& x : row) largest = std::max(largest, std::abs(x));
  }
  return largest;
}

Complex cleaned(Complex z) {
  if (std::abs(z.imag()) <= kRealTolerance * std::max(1.0, std::abs(z))) z.imag(0);
  if (std::abs(z.real()) <= kRealTolerance * std::max(1.0, std::abs(z))) z.real(0);
  return z;
}

/// An eigenvalue and its text: "2", "0,5 +0,866025·i" or "-1·i", six decimals proven; a part that is not 0 never
/// reads as 0.
struct ProvenEigenvalue {
  Complex z;
  std::string text;
};

std::string partText(const numbers::Rational& x) { return x.measureText(6); }

void addEigenvalue(std::vector<ProvenEigenvalue>& values, const numbers::ProvenRoot& root) {
  const std::string re = root.realText.value_or("nicht entschieden");
  for (std::size_t k = 0; k < root.multiplicity; ++k) {
    if (root.real) {
      values.push_back({{root.z.real(), 0}, re});
      continue;
    }
    const std::string im = root.imaginaryText.value_or("nicht entschieden") + "·i";
    const bool imaginary = re == "0";  // proven so: no other number reads "0"
    values.push_back({root.z, imaginary ? im : re + " +" + im});
    values.push_back({std::conj(root.z), imaginary ? "-" + im : re + " -" + im});
  }
}

/// The eigenvalues as the roots of the characteristic polynomial of the matrix as typed, exactly, each as often as it
/// counts, in ascending order of their modulus.
std::vector<ProvenEigenvalue> provenEigenvalues(const Matrix& a) {
  std::vector<std::vector<numbers::Rational>> exact;
  for (const auto& row : a) {
    exact.emplace_back();
    for (const double x : row) exact.back().push_back(numbers::Rational::ofDouble(x));
  }
  std::vector<ProvenEigenvalue> values;
  for (const numbers::ProvenRoot& root : numbers::provenRoots(numbers::characteristicPolynomial(exact), partText)) {
    addEigenvalue(values, root);
  }
  std::ranges::stable_sort(values, [](const ProvenEigenvalue& p, const ProvenEigenvalue& q) {
    const Complex x = p.z, y = q.z;
    if (std::abs(std::abs(x) - std::abs(y)) > 1e-12 * std::max(1.0, std::abs(x))) return std::abs(x) < std::abs(y);
    return x.real() != y.real() ? x.real() < y.real() : x.imag() < y.imag();
  });
  return values;
}

}  // namespace

Matrix zeroMatrix(int n) { return Matrix(n, std::vector<double>(n, 0.0)); }

Matrix identityMatrix(int n) {
  Matrix m = zeroMatrix(n);
  for (int i = 0; i < n; ++i) m[i][i] = 1;
  return m;
}

Matrix sum(const Matrix& a, const Matrix& b) {
  Matrix m = a;
  for (int i = 0; i < order(a); ++i) {
    for (int j = 0; j < order(a); ++j) m[i][j] += b[i][j];
  }
  return m;
}

Matrix negated(const Matrix& a) {
  Matrix m = a;
  for (auto& row : m) {
    for (double& x : row) x = -x;
  }
  return m;
}

Matrix transposed(const Matrix& a) {
  Matrix m = a;
  for (int i = 0; i < order(a); ++i) {
    for (int j = 0; j < order(a); ++j) m[i][j] = a[j][i];
  }
  return m;
}

Matrix product(const Matrix& a, const Matrix& b) {
  const int n = order(a);
  Matrix m = zeroMatrix(n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (int k = 0; k < n; ++k) m[r][c] += a[r][k] * b[k][c];
    }
  }
  return m;
}

Matrix power(const Matrix& a, int k) {
  Matrix m = a;
  for (int i = 1; i < k; ++i) m = product(m, a);
  return m;
}

std::optional<Matrix> inverse(const Matrix& a) {
  const int n = order(a);
  Matrix result = zeroMatrix(n);
  // Column j of the inverse solves A·x = e_j.
  for (int j = 0; j < n; ++j) {
    terms::LinearSystem system{};
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < n; ++c) system[i + 1][c + 1] = a[i][c];
      system[i + 1][0] = i == j ? 1 : 0;
    }
    if (terms::lgsloesen(system, n).singular) return std::nullopt;
    for (int i = 0; i < n; ++i) result[i][j] = system[0][i + 1];
  }
  return result;
}

Complex determinant(const Matrix& re, const Matrix& im) {
  const int n = order(re);
  ComplexMatrix t(n, std::vector<Complex>(n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) t[i][j] = {re[i][j], im[i][j]};
  }
  Complex det = 1;
  for (int i = 0; i < n; ++i) {
    int pivot = i;
    for (int r = i + 1; r < n; ++r) {
      if (std::abs(t[r][i]) > std::abs(t[pivot][i])) pivot = r;
    }
    if (std::abs(t[pivot][i]) == 0) return 0;
    if (pivot != i) {
      std::swap(t[pivot], t[i]);
      det = -det;
    }
    det *= t[i][i];
    for (int r = i + 1; r < n; ++r) {
      const Complex f = t[r][i] / t[i][i];
      for (int c = i; c < n; ++c) t[r][c] -= f * t[i][c];
    }
  }
  return det;
}

std::string determinantText(Complex det) {
  std::string text = base::zahlzutext(det.real(), 2, 5);
  if (det.imag() != 0) text += (det.imag() >= 0 ? " +" : " ") + base::zahlzutext(det.imag(), 2, 5) + "·i";
  return text;
}

std::optional<RowFactorisation> gramSchmidt(const Matrix& a) {
  const int n = order(a);
  Matrix v = a;
  Matrix l = zeroMatrix(n);
  for (int k = 0; k < n; ++k) {
    double s = 0;
    for (const double x : v[k]) s += x * x;
    if (std::abs(s) < 1e-20) return std::nullopt;
    l[k][k] = std::sqrt(s);
    for (double& x : v[k]) x /= l[k][k];
    for (int j = k + 1; j < n; ++j) {
      double q = 0;
      for (int i = 0; i < n; ++i) q += v[k][i] * v[j][i];
      l[j][k] = q;
      for (int i = 0; i < n; ++i) v[j][i] -= q * v[k][i];
    }
  }
  return RowFactorisation{v, l};
}

std::optional<std::vector<Complex>> eigenvalues(const Matrix& a) {
  std::vector<Complex> values;
  for (const ProvenEigenvalue& value : provenEigenvalues(a)) values.push_back(value.z);
  return values;
}

std::optional<std::vector<Complex>> eigenvector(const Matrix& a, Complex lambda) {
  const int n = order(a);
  ComplexMatrix g(n, std::vector<Complex>(n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) g[i][j] = a[i][j] - (i == j ? lambda : Complex{});
  }
  const double zero = kEigenvectorTolerance * std::max(1.0, largestEntry(g));
  std::vector<int> pivotRow(n, -1);
  std::vector<bool> used(n, false);
  int free = -1;
  int freeCount = 0;
  for (int c = 0; c < n; ++c) {
    int p = -1;
    for (int r = 0; r < n; ++r) {
      if (!used[r] && (p < 0 || std::abs(g[r][c]) > std::abs(g[p][c]))) p = r;
    }
    if (p < 0 || std::abs(g[p][c]) < zero) {
      free = c;
      ++freeCount;
      continue;
    }
    pivotRow[c] = p;
    used[p] = true;
    for (int r = 0; r < n; ++r) {
      if (used[r]) continue;
      const Complex f = g[r][c] / g[p][c];
      for (int j = c; j < n; ++j) g[r][j] -= f * g[p][j];
    }
  }
  if (freeCount != 1) return std::nullopt;
  std::vector<Complex> x(n);
  x[free] = 1;
  for (int c = free - 1; c >= 0; --c) {
    const auto& row = g[pivotRow[c]];
    Complex value = -row[free];
    for (int j = c + 1; j < free; ++j) value -= row[j] * x[j];
    x[c] = cleaned(value / row[c]);
  }
  return x;
}

std::string complexText(Complex z, int decimals) {
  const auto number = [&](double x) { return base::zahlzutext(x, 1, decimals); };
  if (z.imag() == 0) return number(z.real());
  if (z.real() == 0) return number(z.imag()) + "·i";
  return number(z.real()) + (z.imag() > 0 ? " +" : " -") + number(std::abs(z.imag())) + "·i";
}

platform::Lines eigenReport(const Matrix& a) {
  platform::Lines lines{"Eigenwerte"};
  const std::vector<ProvenEigenvalue> values = provenEigenvalues(a);
  for (const ProvenEigenvalue& lambda : values) lines.push_back("\t" + lambda.text);
  lines.push_back("Eigenvektoren ");
  for (const ProvenEigenvalue& lambda : values) {
    const std::optional<std::vector<Complex>> x = eigenvector(a, lambda.z);
    if (!x) continue;
    std::string line = "\t( ";
    for (std::size_t c = 0; c < x->size(); ++c) {
      line += complexText((*x)[c], 5) + (c + 1 < x->size() ? " ; " : " ) ");
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace topics::algebra
