#include "topics/algebra/workbench/diophantine.h"

#include <numeric>
#include <optional>
#include <utility>

#include "numbers/word/arithmetic.h"
#include "platform/checked.h"
#include "platform/format.h"

namespace topics::algebra {
namespace {

using Equation = std::vector<std::int64_t>;  ///< [0] right-hand side, [j] coefficient of Xj
using Solution = std::vector<std::int64_t>;  ///< [j], j = 1..n

/// The attempts run through t = 0, 1, -1, 2, -2, … up to this |t|.
constexpr std::int64_t kLargestParameter = 10000;

std::int64_t magnitude(std::int64_t x) { return x < 0 ? platform::subtract(std::int64_t{0}, x) : x; }

void divideByCommonFactor(Equation& equation) {
  std::int64_t g = 0;
  for (const std::int64_t entry : equation) g = std::gcd(g, magnitude(entry));
  if (g > 1) {
    for (std::int64_t& entry : equation) entry /= g;
  }
}

/// Cross-multiplies the equations below `k` with equation k, so that Xa drops out of them.
void eliminate(std::vector<Equation>& eq, int k, int a) {
  for (int i = k + 1; i < static_cast<int>(eq.size()); ++i) {
    const std::int64_t mine = eq[i][a];
    const std::int64_t theirs = eq[k][a];
    for (int j = 0; j <= a; ++j) {
      eq[i][j] = platform::add(platform::multiply(-theirs, eq[i][j]), platform::multiply(mine, eq[k][j]));
    }
    divideByCommonFactor(eq[i]);
  }
}

/// Brings an equation with a coefficient of Xa into row k; false if no equation from k on has one.
bool choosePivot(std::vector<Equation>& eq, int k, int a) {
  for (int i = k; i < static_cast<int>(eq.size()); ++i) {
    if (eq[i][a] != 0) {
      std::swap(eq[k], eq[i]);
      return true;
    }
  }
  return false;
}

/// The solutions of a·X1 + b·X2 = c (a, b coprime) are X1 = x0 - b·t, X2 = y0 + a·t.
struct LastEquation {
  std::int64_t a, b, x0, y0;
};

std::int64_t residual(const Equation& equation, const Solution& x, int upTo) {
  std::int64_t r = equation[0];
  for (int j = 1; j < upTo; ++j) r = platform::subtract(r, platform::multiply(equation[j], x[j]));
  return r;
}

/// X1 and X2 from the parameter, the others by back substitution; nothing where one of them is not whole.
std::optional<Solution> attempt(const std::vector<Equation>& eq, const LastEquation& last, std::int64_t t, int n) {
  Solution x(n + 1, 0);
  x[1] = platform::subtract(last.x0, platform::multiply(last.b, t));
  x[2] = platform::add(last.y0, platform::multiply(last.a, t));
  for (int v = 3; v <= n; ++v) {
    const Equation& equation = eq[n - v];  // the equation in X1..Xv
    const std::int64_t r = residual(equation, x, v);
    if (equation[v] == 0 || r % equation[v] != 0) return std::nullopt;
    x[v] = r / equation[v];
  }
  return x;
}

bool satisfies(const IntegerRows& rows, const Solution& x) {
  const int n = static_cast<int>(rows[0].size()) - 1;
  for (const auto& row : rows) {
    std::int64_t sum = 0;
    for (int j = 1; j <= n; ++j) sum = platform::add(sum, platform::multiply(row[j - 1], x[j]));
    if (sum != row[n]) return false;
  }
  return true;
}

std::string familyText(std::int64_t value, std::int64_t step) {
  std::string text = value == 0 ? "" : std::to_string(value);
  if (step != 0) {
    std::string factor = (step > 0 ? "+" : "") + std::to_string(step);
    text += factor == "+1" || factor == "-1" ? factor.substr(0, 1) + "k" : factor + "·k";
  }
  return text.empty() ? "0" : text;
}

void showSolutions(const Solution& first, const Solution& second, int n, platform::Lines& lines) {
  Solution step(n + 1, 0);
  for (int j = 1; j <= n; ++j) step[j] = platform::subtract(second[j], first[j]);
  for (int j = n; j >= 1; --j) lines.push_back(fmt::format("    X{} = {}", j, familyText(first[j], step[j])));
  for (int k = -4; k <= 4; ++k) {
    lines.push_back(fmt::format(" spezielle Lösung für k = {}", k));
    std::string line = "    ";
    for (int j = 1; j <= n; ++j) {
      line += fmt::format("X{} = {} ; ", j, platform::add(first[j], platform::multiply(k, step[j])));
    }
    lines.push_back(line);
  }
}

/// The x in [0, |b|) for which b divides a·x + c, a and b coprime: x = -c / a modulo |b|, found by the inverse of a
/// rather than by trying, since |b| may be close to 2^63.
std::int64_t smallestMultipleShift(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t m = magnitude(b);
  const auto um = static_cast<std::uint64_t>(m);
  const auto minusC = static_cast<std::uint64_t>((m - platform::floorMod(c, m)) % m);
  const std::uint64_t inverse = numbers::invMod64(static_cast<std::uint64_t>(platform::floorMod(a, m)), um);
  return static_cast<std::int64_t>(numbers::mulMod64(minusC, inverse, um));
}

SystemReport solveWithin64Bits(const IntegerRows& rows) {
  SystemReport report;
  report.lines.push_back(" Lösung des Diophantischen Gleichungssystems");
  const int n = static_cast<int>(rows.size()) + 1;
  std::vector<Equation> eq;
  for (const auto& row : rows) {
    Equation equation(n + 1);
    equation[0] = row[n];
    for (int j = 1; j <= n; ++j) equation[j] = row[j - 1];
    divideByCommonFactor(equation);
    eq.push_back(std::move(equation));
  }
  for (int k = 0; k + 1 < static_cast<int>(eq.size()); ++k) {
    const int a = n - k;
    if (!choosePivot(eq, k, a)) {
      report.error = 6;
      return report;
    }
    eliminate(eq, k, a);
  }
  const Equation& final = eq.back();
  std::int64_t a = final[1], b = final[2], c = final[0];
  if (a == 0 && b == 0) {
    report.error = c == 0 ? 6 : 7;
    return report;
  }
  const std::int64_t g = std::gcd(magnitude(a), magnitude(b));
  if (c % g != 0) {
    report.error = 7;
    return report;
  }
  a /= g, b /= g, c /= g;
  LastEquation last{.a = a, .b = b, .x0 = 0, .y0 = 0};
  if (b == 0) {
    last.x0 = c / a;
  } else {
    const std::int64_t x = smallestMultipleShift(a, b, c);
    last.x0 = -x;
    last.y0 = platform::add(platform::multiply(a, x), c) / b;
  }
  std::vector<Solution> found;
  for (std::int64_t t = 0; found.size() < 2 && t <= kLargestParameter; t = t > 0 ? -t : -t + 1) {
    if (auto solution = attempt(eq, last, t, n)) found.push_back(std::move(*solution));
  }
  if (found.size() < 2) {
    report.error = 7;
    return report;
  }
  if (!satisfies(rows, found[0]) || !satisfies(rows, found[1])) report.error = 6;
  showSolutions(found[0], found[1], n, report.lines);
  return report;
}

}  // namespace

SystemReport solveDiophantineSystem(const IntegerRows& rows) {
  try {
    return solveWithin64Bits(rows);
  } catch (const platform::MathError&) {
    throw platform::Error("Die Zahlen werden bei der Rechnung zu groß: Bitte kleinere Koeffizienten wählen.");
  }
}

}  // namespace topics::algebra
