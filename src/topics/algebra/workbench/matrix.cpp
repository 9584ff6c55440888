#include "topics/algebra/workbench/matrix.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/root_refinement.h"
#include "terms/solvers.h"

namespace topics::algebra {
namespace {

int order(const Matrix& a) { return static_cast<int>(a.size()); }

using ComplexMatrix = std::vector<std::vector<Complex>>;

/// QR steps per eigenvalue before the method gives up; next to a multiple eigenvalue they converge only linearly.
constexpr int kStepsPerValue = 200;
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

/// Scales rows and columns by powers of 2, a similarity that changes no digit, until each row and its column are
/// of a size: the QR steps then see the small entries of a badly scaled matrix, such as the companion matrix of a
/// polynomial with small roots, instead of losing them beside the large ones.
void balance(ComplexMatrix& h) {
  const int n = static_cast<int>(h.size());
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < n; ++i) {
      double column = 0, row = 0;
      for (int j = 0; j < n; ++j) {
        if (j == i) continue;
        column += std::abs(h[j][i]);
        row += std::abs(h[i][j]);
      }
      if (column == 0 || row == 0) continue;
      const double sum = column + row;
      double f = 1;
      while (column < row / 2) {
        f *= 2;
        column *= 4;
      }
      while (column > row * 2) {
        f /= 2;
        column /= 4;
      }
      if ((column + row) / f >= 0.95 * sum) continue;
      changed = true;
      for (int j = 0; j < n; ++j) {
        h[i][j] /= f;
        h[j][i] *= f;
      }
    }
  }
}

/// Similar Hessenberg form by elimination with pivot search.
void toHessenberg(ComplexMatrix& h) {
  const int n = static_cast<int>(h.size());
  for (int m = 1; m < n - 1; ++m) {
    int pivot = m;
    for (int i = m + 1; i < n; ++i) {
      if (std::abs(h[i][m - 1]) > std::abs(h[pivot][m - 1])) pivot = i;
    }
    if (pivot != m) {
      std::swap(h[pivot], h[m]);
      for (auto& row : h) std::swap(row[pivot], row[m]);
    }
    if (std::abs(h[m][m - 1]) == 0) continue;
    for (int i = m + 1; i < n; ++i) {
      const Complex y = h[i][m - 1] / h[m][m - 1];
      if (y == Complex{}) continue;
      for (int j = m - 1; j < n; ++j) h[i][j] -= y * h[m][j];
      for (int j = 0; j < n; ++j) h[j][m] += y * h[j][i];
    }
  }
}

/// The eigenvalue of the trailing 2 x 2 block of rows lo..hi nearer to its last diagonal entry.
Complex wilkinsonShift(const ComplexMatrix& h, int hi) {
  const Complex a = h[hi - 1][hi - 1], b = h[hi - 1][hi], c = h[hi][hi - 1], d = h[hi][hi];
  const Complex half = (a + d) / 2.0;
  const Complex root = std::sqrt(half * half - (a * d - b * c));
  const Complex first = half + root, second = half - root;
  return std::abs(first - d) < std::abs(second - d) ? first : second;
}

/// One QR step with shift mu on the block lo..hi, by Givens rotations.
void qrStep(ComplexMatrix& h, int lo, int hi, Complex mu) {
  for (int k = lo; k <= hi; ++k) h[k][k] -= mu;
  std::vector<std::pair<Complex, Complex>> rotations;
  for (int k = lo; k < hi; ++k) {
    const Complex x = h[k][k], y = h[k + 1][k];
    const double r = std::hypot(std::abs(x), std::abs(y));
    const Complex c = r == 0 ? Complex{1} : x / r;
    const Complex s = r == 0 ? Complex{} : y / r;
    for (int j = k; j <= hi; ++j) {
      const Complex upper = h[k][j], lower = h[k + 1][j];
      h[k][j] = std::conj(c) * upper + std::conj(s) * lower;
      h[k + 1][j] = -s * upper + c * lower;
    }
    rotations.emplace_back(c, s);
  }
  for (int k = lo; k < hi; ++k) {
    const auto [c, s] = rotations[k - lo];
    for (int i = lo; i <= std::min(k + 2, hi); ++i) {
      const Complex left = h[i][k], right = h[i][k + 1];
      h[i][k] = left * c + right * s;
      h[i][k + 1] = -left * std::conj(s) + right * std::conj(c);
    }
  }
  for (int k = lo; k <= hi; ++k) h[k][k] += mu;
}

Complex cleaned(Complex z) {
  if (std::abs(z.imag()) <= kRealTolerance * std::max(1.0, std::abs(z))) z.imag(0);
  if (std::abs(z.real()) <= kRealTolerance * std::max(1.0, std::abs(z))) z.real(0);
  return z;
}

/// A multiple eigenvalue of a matrix that has too few eigenvectors for it comes out of the QR steps spread into a
/// cluster as wide as the k-th root of the rounding, as a multiple root of a polynomial does. The computed values are
/// the exact eigenvalues of a matrix within rounding of the given one, so their product Π(x − λ) is its characteristic
/// polynomial as far as the doubles tell; each cluster that is a multiple root of it becomes one value, as often as it
/// counts. A cluster around 0 stays as it is: there the rounding of the matrix, which is that of its largest values,
/// is far wider than that of the polynomial's small coefficients.
std::vector<Complex> mergedClusters(const std::vector<Complex>& values) {
  std::vector<std::complex<extended>> product{1};  // the highest power first
  for (const Complex lambda : values) {
    product.push_back(0);
    for (std::size_t k = product.size() - 1; k > 0; --k) product[k] -= product[k - 1] * std::complex<extended>(lambda);
  }
  std::vector<extended> coefficients;
  for (const std::complex<extended> c : product) coefficients.push_back(c.real());
  std::vector<Complex> merged;
  for (const auto z : base::refinedRoots(coefficients, {values.begin(), values.end()})) merged.emplace_back(z);
  return merged;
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
  const int n = order(a);
  ComplexMatrix h(n, std::vector<Complex>(n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) h[i][j] = a[i][j];
  }
  balance(h);
  toHessenberg(h);
  const double scale = std::max(largestEntry(h), 1e-300);
  std::vector<Complex> values;
  int hi = n - 1;
  int steps = 0;
  while (hi >= 0) {
    if (hi == 0) {
      values.push_back(h[0][0]);
      break;
    }
    int lo = hi;
    while (lo > 0) {
      const double neighbours = std::abs(h[lo][lo]) + std::abs(h[lo - 1][lo - 1]);
      if (std::abs(h[lo][lo - 1]) <= 1e-15 * (neighbours == 0 ? scale : neighbours)) {
        h[lo][lo - 1] = 0;
        break;
      }
      --lo;
    }
    if (lo == hi) {
      values.push_back(h[hi][hi]);
      --hi;
      steps = 0;
      continue;
    }
    if (++steps > kStepsPerValue) return std::nullopt;
    // Now and then an exceptional shift breaks a cycle.
    const Complex shift = steps % 11 == 0 ? h[hi][hi] + Complex(std::abs(h[hi][hi - 1]), 0.75 * std::abs(h[hi][hi - 1]))
                                          : wilkinsonShift(h, hi);
    qrStep(h, lo, hi, shift);
  }
  values = mergedClusters(values);
  for (Complex& z : values) z = cleaned(z);
  std::stable_sort(values.begin(), values.end(), [](Complex x, Complex y) {
    if (std::abs(std::abs(x) - std::abs(y)) > 1e-12 * std::max(1.0, std::abs(x))) return std::abs(x) < std::abs(y);
    return x.real() != y.real() ? x.real() < y.real() : x.imag() < y.imag();
  });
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
  const std::optional<std::vector<Complex>> values = eigenvalues(a);
  if (!values) return {"Eigenwerte", "\tDas Verfahren konvergiert für diese Matrix nicht."};
  for (const Complex& lambda : *values) lines.push_back("\t" + complexText(lambda, 6));
  lines.push_back("Eigenvektoren ");
  for (const Complex& lambda : *values) {
    const std::optional<std::vector<Complex>> x = eigenvector(a, lambda);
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
