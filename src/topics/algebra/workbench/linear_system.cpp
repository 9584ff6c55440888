#include "topics/algebra/workbench/linear_system.h"

#include <cmath>
#include <optional>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/solvers.h"

namespace topics::algebra {
namespace {

/// A coefficient below this counts as 0 when the general solution chooses its pivots, relative to the largest
/// coefficient of the system; a right-hand side below it, relative to the largest right-hand side, when it judges
/// whether the system is consistent.
constexpr double kTolerance = 1e-9;
/// The elimination shown step by step sets smaller values to 0.
constexpr double kStepZero = 1e-7;

int size(const SystemRows& rows) { return static_cast<int>(rows.size()); }

std::string variableLine(int j, const std::string& value) { return fmt::format("    X{} = {}", j, value); }

double largestOf(const SystemRows& rows, int first, int last) {
  double largest = 0;
  for (const auto& row : rows) {
    for (int c = first; c <= last; ++c) largest = std::max(largest, std::abs(row[c]));
  }
  return largest;
}

/// x_j := [0][j] by elimination with pivot search; nothing when the coefficients are singular.
std::optional<terms::LinearSolution> solveSquare(const SystemRows& rows, int n, terms::LinearSystem& system) {
  for (int r = 1; r <= n; ++r) {
    system[r][0] = rows[r - 1][n];
    for (int c = 1; c <= n; ++c) system[r][c] = rows[r - 1][c - 1];
  }
  const terms::LinearSolution solution = terms::lgsloesen(system, n);
  if (solution.singular) return std::nullopt;
  return solution;
}

/// Echelon form by columns, the largest coefficient of the unused rows as pivot. Its result is the particular
/// solution and the coefficients of the free parameters.
struct GeneralSolution {
  std::vector<double> x;                   ///< [j], j = 1..n
  std::vector<std::vector<double>> terms;  ///< [j][t]: coefficient of parameter t in x_j
  int parameters = 0;
  bool consistent = true;
};

GeneralSolution generalSolution(const SystemRows& rows, int n) {
  const int m = size(rows);
  // M[r][0] right-hand side, M[r][c] coefficient of Xc, rows 1..m.
  std::vector<std::vector<double>> M(m + 1, std::vector<double>(n + 1, 0.0));
  for (int r = 1; r <= m; ++r) {
    M[r][0] = rows[r - 1][n];
    for (int c = 1; c <= n; ++c) M[r][c] = rows[r - 1][c - 1];
  }
  const double zero = kTolerance * std::max(1.0, largestOf(rows, 0, n - 1));
  std::vector<int> piv(n + 1, 0);
  std::vector<bool> used(m + 1, false);
  GeneralSolution result;
  for (int j = 1; j <= n; ++j) {
    int p = 0;
    for (int r = 1; r <= m; ++r) {
      if (!used[r] && (p == 0 || std::abs(M[r][j]) > std::abs(M[p][j]))) p = r;
    }
    if (p == 0 || std::abs(M[p][j]) <= zero) {
      ++result.parameters;
      continue;
    }
    piv[j] = p;
    used[p] = true;
    for (int r = 1; r <= m; ++r) {
      if (used[r]) continue;
      const double f = M[r][j] / M[p][j];
      for (int c = j; c <= n; ++c) M[r][c] -= f * M[p][c];
      M[r][0] -= f * M[p][0];
    }
  }
  const double rightZero = kTolerance * std::max(1.0, largestOf(rows, 0, n));
  for (int r = 1; r <= m; ++r) {
    if (!used[r] && std::abs(M[r][0]) > rightZero) result.consistent = false;
  }
  if (!result.consistent) return result;

  // The free variables get the parameters 1, 2, … in the order of their index; back substitution from Xn.
  std::vector<int> parameterOf(n + 1, 0);
  for (int j = 1, t = 0; j <= n; ++j) {
    if (piv[j] == 0) parameterOf[j] = ++t;
  }
  result.x.assign(n + 1, 0.0);
  result.terms.assign(n + 1, std::vector<double>(result.parameters + 1, 0.0));
  for (int j = n; j >= 1; --j) {
    if (piv[j] == 0) {
      result.terms[j][parameterOf[j]] = 1;
      continue;
    }
    const auto& row = M[piv[j]];
    double value = row[0];
    std::vector<double> coefficients(result.parameters + 1, 0.0);
    for (int c = j + 1; c <= n; ++c) {
      value -= row[c] * result.x[c];
      for (int t = 1; t <= result.parameters; ++t) coefficients[t] -= row[c] * result.terms[c][t];
    }
    result.x[j] = value / row[j];
    for (int t = 1; t <= result.parameters; ++t) result.terms[j][t] = coefficients[t] / row[j];
  }
  return result;
}

void showGeneralSolution(const GeneralSolution& solution, int n, platform::Lines& lines) {
  for (int j = 1; j <= n; ++j) {
    std::string line = variableLine(j, base::zahlzutext(solution.x[j], 2, 4)) + " ";
    for (int t = 1; t <= solution.parameters; ++t) {
      line += base::zahlmitvorzeichen(solution.terms[j][t], 2, 4) + "·" + static_cast<char>('d' + t);
    }
    lines.push_back(line);
  }
  lines.push_back(" ");
  if (solution.parameters != 1) return;
  for (int e = 0; e <= 20; ++e) {
    lines.push_back(fmt::format("Spezielle Lösung für e = {}", e));
    for (int j = 1; j <= n; ++j) {
      lines.push_back(variableLine(j, base::zahlzutext(solution.x[j] + e * solution.terms[j][1], 2, 4)) + " ");
    }
  }
}

/// Least squares by Householder reflections; false when a column is (nearly) zero.
bool pseudoSolution(const SystemRows& rows, int n, platform::Lines& lines) {
  const int m = size(rows);
  if (m < n) return false;
  std::vector<std::vector<double>> M(m + 1, std::vector<double>(n + 2, 0.0));
  for (int r = 1; r <= m; ++r) {
    for (int c = 1; c <= n; ++c) M[r][c] = rows[r - 1][c - 1];
    M[r][n + 1] = rows[r - 1][n];
  }
  const double zero = kTolerance * std::max(1.0, largestOf(rows, 0, n - 1));
  for (int j = 1; j <= n; ++j) {
    double s = 0;
    for (int i = j; i <= m; ++i) s += M[i][j] * M[i][j];
    if (std::sqrt(s) <= zero) return false;
    const double sigma = M[j][j] > 0 ? -1 : 1;
    const double alpha = sigma * std::sqrt(s);
    for (int c = j + 1; c <= n + 1; ++c) {
      double d = 0;
      for (int i = j; i <= m; ++i) d += M[i][j] * M[i][c];
      const double t = alpha * d / s;
      const double h = (t - M[j][c]) / (M[j][j] - alpha);
      for (int i = j + 1; i <= m; ++i) M[i][c] += h * M[i][j];
      M[j][c] = t;
    }
    M[j][j] = alpha;
  }
  std::vector<double> x(n + 1, 0.0);
  for (int j = n; j >= 1; --j) {
    x[j] = M[j][n + 1] / M[j][j];
    for (int i = 1; i < j; ++i) M[i][n + 1] -= M[i][j] * x[j];
  }
  for (int j = 1; j <= n; ++j) lines.push_back(fmt::format("    x{} ~ {} ; Näherung", j, base::zahlzutext(x[j], 2, 6)));
  double residual = 0;
  for (int i = n + 1; i <= m; ++i) residual += M[i][n + 1] * M[i][n + 1];
  lines.push_back("Pseudolösung mit Eulerscher Norm " + base::zahlzutext(std::sqrt(residual), 2, 6));
  return true;
}

/// Gauss-Jordan elimination of a square system, one block of lines per step.
class GaussSteps {
 public:
  GaussSteps(const SystemRows& rows, int n) : n_(n), M_(n + 1, std::vector<double>(n + 2, 0.0)) {
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) M_[r][c] = rows[r - 1][c - 1];
      M_[r][n + 1] = rows[r - 1][n];
    }
  }

  /// Whether a pivot was found in every step.
  bool run(platform::Lines& lines) {
    for (int s = 1; s <= n_; ++s) {
      showStep(s, lines);
      const int p = pivotRow(s);
      if (p == 0) return false;
      M_[p][0] = s;
      eliminateWith(p, s);
    }
    showStep(n_ + 1, lines);
    return true;
  }

 private:
  int pivotRow(int s) const {
    for (int r = 1; r <= n_; ++r) {
      if (M_[r][0] == 0 && M_[r][s] != 0) return r;
    }
    return 0;
  }

  void eliminateWith(int p, int s) {
    const std::vector<double> pivot = M_[p];
    for (int r = 1; r <= n_; ++r) {
      const double f = M_[r][s] / pivot[s];
      for (int c = 1; c <= n_ + 1; ++c) {
        M_[r][c] -= pivot[c] * f;
        if (std::abs(M_[r][c]) < kStepZero) M_[r][c] = 0;
      }
    }
    for (int c = 1; c <= n_ + 1; ++c) M_[p][c] = pivot[c] / pivot[s];
  }

  void showStep(int step, platform::Lines& lines) const {
    const std::string rule(170, '-');
    lines.push_back(fmt::format("Schritt{}", step));
    lines.push_back("X1\tX2\tX3\tX4\tX5\tX6\tX7\tX8\tX9\tX10\tB");
    lines.push_back(rule);
    for (int r = 1; r <= n_; ++r) {
      std::string line;
      for (int c = 1; c <= n_; ++c) line += base::zahlzutext(M_[r][c], 1, 4) + "\t";
      for (int c = n_ + 1; c <= kMaxSystemSize; ++c) line += "-\t";
      lines.push_back(line + base::zahlzutext(M_[r][n_ + 1], 1, 4));
    }
    lines.push_back(rule);
  }

  int n_;
  std::vector<std::vector<double>> M_;  ///< [r][0]: the step in which row r became a pivot row
};

}  // namespace

std::string fractionForm(double x) {
  const double whole = std::trunc(x);
  if (x == whole) return "";
  base::Fraction fraction;
  try {
    fraction = base::bruchnaeherung(std::abs(x - whole));
  } catch (const platform::Error&) {
    return "";
  }
  if (fraction.p == 0 || fraction.p == fraction.q) return "";
  if (whole == 0) return fmt::format(" = {}{}/{}", x < 0 ? "-" : "", fraction.p, fraction.q);
  return fmt::format(" = {} {}/{}", base::zahlzutextp0(whole), fraction.p, fraction.q);
}

SystemReport solveLinearSystem(const SystemRows& rows, int n) {
  SystemReport report;
  platform::Lines& lines = report.lines;
  lines.push_back(" Lösung des Gleichungssystems");
  const bool square = size(rows) == n;
  terms::LinearSystem system{};
  const std::optional<terms::LinearSolution> regular = square ? solveSquare(rows, n, system) : std::nullopt;
  GeneralSolution general;
  if (regular) {
    for (int j = 1; j <= n; ++j) {
      const double x = system[0][j];
      lines.push_back(variableLine(j, base::zahlzutext(x, 2, 6)) + fractionForm(x));
    }
    lines.push_back(" Determinante der Koeffizientenmatrix " + base::zahlzutext(regular->det, 2, 5));
  } else {
    general = generalSolution(rows, n);
    if (general.consistent) {
      showGeneralSolution(general, n, lines);
    } else if (!pseudoSolution(rows, n, lines)) {
      report.error = 6;
    }
  }
  if (!square) return report;
  lines.insert(lines.end(), {" ", "Konstruktion der Diagonalmatrix", "Lösung mit dem Gauß-Verfahren"});
  if (!GaussSteps(rows, n).run(lines)) {
    lines.push_back(general.consistent ? "System nicht eindeutig lösbar!" : "System nicht lösbar!");
  }
  return report;
}

}  // namespace topics::algebra
