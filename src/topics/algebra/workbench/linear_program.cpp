#include "topics/algebra/workbench/linear_program.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/text.h"

namespace topics::algebra {
namespace {

constexpr double kEpsilon = 1e-9;
/// Bland's rule ends after finitely many steps; this bounds them all the same.
constexpr int kMostSteps = 5000;

[[noreturn]] void refuse(std::string_view text, std::string_view why) {
  throw platform::Error("Die Nebenbedingung " + base::quoted(text) + " " + std::string(why));
}

double number(std::string_view text, std::string_view line) {
  const std::optional<double> value = base::feldzahlgeprueft(base::kommazupunkt(text));
  if (!value || std::abs(*value) > 1e12) refuse(line, "enthält keine gültige Zahl.");
  return *value;
}

/// Adds the terms of one side to the coefficients and the constant, each with the sign.
void readSide(std::string_view side, double sign, std::string_view line, std::array<double, 3>& a, double& constant) {
  std::size_t i = 0;
  while (i < side.size()) {
    std::size_t end = i + 1;
    while (end < side.size() && side[end] != '+' && side[end] != '-') ++end;
    std::string_view term = side.substr(i, end - i);
    i = end;
    double termSign = sign;
    if (term.front() == '+' || term.front() == '-') {
      if (term.front() == '-') termSign = -termSign;
      term.remove_prefix(1);
    }
    if (term.empty()) refuse(line, "hat ein Vorzeichen ohne Zahl.");
    const char last = term.back();
    if (last == 'X' || last == 'Y' || last == 'Z') {
      const std::string_view factor = term.substr(0, term.size() - 1);
      a[last - 'X'] += termSign * (factor.empty() ? 1 : number(factor, line));
    } else {
      constant += termSign * number(term, line);
    }
  }
}

struct Tableau {
  std::vector<std::vector<double>> rows;  ///< coefficients, the right side last
  std::vector<int> basis;
  int columns = 0;  ///< without the right side

  double& rhs(int r) { return rows[r][columns]; }

  void pivot(int r, int q, std::vector<double>& cost, double& constant) {
    const double p = rows[r][q];
    for (double& x : rows[r]) x /= p;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      if (i == r || rows[i][q] == 0) continue;
      const double f = rows[i][q];
      for (int j = 0; j <= columns; ++j) rows[i][j] -= f * rows[r][j];
    }
    const double f = cost[q];
    for (int j = 0; j < columns; ++j) cost[j] -= f * rows[r][j];
    constant += f * rhs(r);
    basis[r] = q;
  }

  /// Minimises constant + cost·x over the columns below `usable`; false when it is unbounded.
  bool minimise(std::vector<double>& cost, double& constant, int usable) {
    for (int step = 0; step < kMostSteps; ++step) {
      int q = -1;
      for (int j = 0; j < usable && q < 0; ++j) {
        if (cost[j] < -kEpsilon) q = j;
      }
      if (q < 0) return true;
      int p = -1;
      for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        if (rows[r][q] <= kEpsilon) continue;
        const double ratio = rhs(r) / rows[r][q];
        const double best = p < 0 ? 0 : rhs(p) / rows[p][q];
        if (p < 0 || ratio < best - kEpsilon || (std::abs(ratio - best) <= kEpsilon && basis[r] < basis[p])) p = r;
      }
      if (p < 0) return false;
      pivot(p, q, cost, constant);
    }
    throw platform::Error("Das Simplexverfahren kommt nach 5000 Schritten zu keinem Ende.");
  }
};

}  // namespace

Constraint parseConstraint(std::string_view text) {
  std::string line;
  for (const char c : text) {
    if (c != ' ' && c != '*') line += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  line = platform::replaceAll(platform::replaceAll(line, "≤", "<"), "≥", ">");
  Constraint constraint;
  const std::size_t at = line.find_first_of("<>=");
  std::string_view left = line, right;
  if (at != std::string::npos) {
    std::size_t after = at + 1;
    constraint.relation = line[at] == '<' ? -1 : line[at] == '>' ? 1 : 0;
    if (after < line.size() && line[after] == '=' && constraint.relation != 0) ++after;
    if (constraint.relation == 0 && after < line.size() && (line[after] == '<' || line[after] == '>')) {
      constraint.relation = line[after] == '<' ? -1 : 1;
      ++after;
    }
    left = std::string_view(line).substr(0, at);
    right = std::string_view(line).substr(after);
    if (right.find_first_of("<>=") != std::string_view::npos) refuse(text, "hat mehr als ein Vergleichszeichen.");
    if (right.empty()) refuse(text, "hat keine rechte Seite.");
  }
  if (left.empty()) refuse(text, "hat keine linke Seite.");
  double constant = 0;
  readSide(left, 1, text, constraint.a, constant);
  std::array<double, 3> rightVariables{};
  double rightConstant = 0;
  if (!right.empty()) readSide(right, 1, text, rightVariables, rightConstant);
  for (int v = 0; v < 3; ++v) constraint.a[v] -= rightVariables[v];
  constraint.rhs = rightConstant - constant;
  return constraint;
}

LinearProgramResult solveLinearProgram(const LinearProgram& program) {
  const int k = program.variables;
  const int m = static_cast<int>(program.constraints.size());
  // Columns: the variables, one slack or surplus for each inequality, one artificial for each row that needs one.
  std::vector<Constraint> rows = program.constraints;
  int extra = 0, artificial = 0;
  for (Constraint& row : rows) {
    if (row.rhs < 0) {
      for (double& a : row.a) a = -a;
      row.rhs = -row.rhs;
      row.relation = -row.relation;
    }
    if (row.relation != 0) ++extra;
    if (row.relation >= 0) ++artificial;
  }
  Tableau t;
  t.columns = k + extra + artificial;
  t.rows.assign(m, std::vector<double>(t.columns + 1, 0.0));
  t.basis.assign(m, -1);
  std::vector<double> phase1(t.columns, 0.0);
  double infeasibility = 0;
  for (int r = 0, slack = k, art = k + extra; r < m; ++r) {
    for (int v = 0; v < k; ++v) t.rows[r][v] = rows[r].a[v];
    t.rhs(r) = rows[r].rhs;
    if (rows[r].relation != 0) {
      t.rows[r][slack] = rows[r].relation < 0 ? 1 : -1;
      if (rows[r].relation < 0) t.basis[r] = slack;
      ++slack;
    }
    if (rows[r].relation >= 0) {
      t.rows[r][art] = 1;
      t.basis[r] = art++;
      // The sum of the artificial variables, written in the columns that are not basic.
      for (int j = 0; j < k + extra; ++j) phase1[j] -= t.rows[r][j];
      infeasibility += t.rhs(r);
    }
  }
  LinearProgramResult result;
  if (artificial > 0) {
    t.minimise(phase1, infeasibility, t.columns);
    if (infeasibility > 1e-7 * std::max(1.0, infeasibility)) return result;
    // Artificial variables left in the basis at 0 leave it wherever another column can take their place.
    for (int r = 0; r < m; ++r) {
      if (t.basis[r] < k + extra) continue;
      for (int j = 0; j < k + extra; ++j) {
        if (std::abs(t.rows[r][j]) > kEpsilon) {
          t.pivot(r, j, phase1, infeasibility);
          break;
        }
      }
    }
  }
  std::vector<double> cost(t.columns, 0.0);
  for (int v = 0; v < k; ++v) cost[v] = program.maximise ? -program.objective[v] : program.objective[v];
  double value = 0;
  for (int r = 0; r < m; ++r) {
    const double c = cost[t.basis[r]];
    if (c == 0) continue;
    for (int j = 0; j < t.columns; ++j) cost[j] -= c * t.rows[r][j];
    value += c * t.rhs(r);
  }
  if (!t.minimise(cost, value, k + extra)) {
    result.outcome = LinearProgramResult::Outcome::Unbounded;
    return result;
  }
  result.outcome = LinearProgramResult::Outcome::Optimal;
  for (int r = 0; r < m; ++r) {
    if (t.basis[r] < k) result.x[t.basis[r]] = t.rhs(r);
  }
  result.value = 0;
  for (int v = 0; v < k; ++v) result.value += program.objective[v] * result.x[v];
  return result;
}

std::vector<ui::Vec2> feasibleRegion(const std::vector<Constraint>& constraints, ui::Vec2 low, ui::Vec2 high) {
  std::vector<ui::Vec2> polygon{{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
  // Each half-plane a·p ≤ c cuts the polygon; X ≥ 0 and Y ≥ 0 among them.
  std::vector<std::pair<std::array<double, 2>, double>> halfPlanes{{{-1, 0}, 0}, {{0, -1}, 0}};
  for (const Constraint& c : constraints) {
    if (c.relation <= 0) halfPlanes.push_back({{c.a[0], c.a[1]}, c.rhs});
    if (c.relation >= 0) halfPlanes.push_back({{-c.a[0], -c.a[1]}, -c.rhs});
  }
  for (const auto& [a, c] : halfPlanes) {
    std::vector<ui::Vec2> cut;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const ui::Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
      const double fp = a[0] * p.x + a[1] * p.y - c, fq = a[0] * q.x + a[1] * q.y - c;
      if (fp <= 0) cut.push_back(p);
      if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
        const double t = fp / (fp - fq);
        cut.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
      }
    }
    polygon = std::move(cut);
    if (polygon.size() < 3) return {};
  }
  double area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ui::Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    area += p.x * q.y - q.x * p.y;
  }
  if (std::abs(area) < 1e-12) return {};
  return polygon;
}

}  // namespace topics::algebra
