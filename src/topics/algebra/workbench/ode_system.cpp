#include "topics/algebra/workbench/ode_system.h"

#include <cmath>
#include <optional>

#include "base/number_text.h"
#include "platform/checked.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::algebra {
namespace {

/// Two passes agree when no component differs by more than half a unit of the fourth decimal.
constexpr double kTolerance = 5e-5;
/// The step is halved at most until a row takes this many steps.
constexpr int kMostSteps = 1 << 16;
/// A value beyond this ends the table.
constexpr double kLargest = 50;
/// The table has at most this many rows, whatever the step.
constexpr double kSmallestStep = 0.005;

using State = std::array<double, 3>;

class RightSides {
 public:
  RightSides(const OdeInput& input, int n) : n_(n) {
    for (int i = 0; i < n; ++i) terms_.emplace_back(odeTerm(input.equations[i]));
  }

  State operator()(double x, const State& y) const {
    auto& slots = terms::termspeicher;
    slots.P = y[0];
    slots.Q = y[1];
    slots.R = y[2];
    State f{};
    for (int i = 0; i < n_; ++i) f[i] = terms_[i].evaluate(x).value;
    return f;
  }

 private:
  int n_;
  std::vector<terms::Term> terms_;
};

State plus(const State& y, const State& k, double factor) {
  return {y[0] + factor * k[0], y[1] + factor * k[1], y[2] + factor * k[2]};
}

/// N classical Runge-Kutta steps from (a, y0) to x; nothing when stopped.
std::optional<State> rungeKutta(const RightSides& f, State y, double a, double x, int steps, const OdePoll& poll) {
  const double h = (x - a) / steps;
  for (int i = 0; i < steps; ++i) {
    const double t = a + i * h;
    const State k1 = f(t, y), k2 = f(t + h / 2, plus(y, k1, h / 2)), k3 = f(t + h / 2, plus(y, k2, h / 2)),
                k4 = f(t + h, plus(y, k3, h));
    for (int c = 0; c < 3; ++c) y[c] += h * (k1[c] + 2 * k2[c] + 2 * k3[c] + k4[c]) / 6;
    if (!poll()) return std::nullopt;
  }
  return y;
}

struct Row {
  State y;
  double h = 0;
  bool settled = true;
};

/// The solution at x, halving the step until two passes agree.
std::optional<Row> solutionAt(const RightSides& f, const OdeInput& input, double x, int n, const OdePoll& poll) {
  std::optional<State> previous = rungeKutta(f, input.start, input.from, x, 4, poll);
  if (!previous) return std::nullopt;
  for (int steps = 8; steps <= kMostSteps; steps *= 2) {
    const std::optional<State> y = rungeKutta(f, input.start, input.from, x, steps, poll);
    if (!y) return std::nullopt;
    bool agree = true;
    for (int c = 0; c < n; ++c) agree &= std::abs((*y)[c] - (*previous)[c]) <= kTolerance;
    if (agree) return Row{*y, std::abs(x - input.from) / steps};
    previous = y;
  }
  return Row{*previous, std::abs(x - input.from) / kMostSteps, false};
}

bool finite(const State& y) { return std::isfinite(y[0]) && std::isfinite(y[1]) && std::isfinite(y[2]); }

}  // namespace

std::string odeTerm(std::string_view equation) {
  std::string text = platform::replaceAll(equation, "Y1", "P");
  text = platform::replaceAll(text, "Y2", "Q");
  return platform::replaceAll(text, "Y3", "R");
}

OdeTable solveOdeSystem(const OdeInput& input, const OdePoll& poll) {
  OdeTable table;
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    if (!platform::trim(input.equations[i]).empty()) n = i + 1;
  }
  table.values.push_back(n);
  if (n == 0) return table;
  const terms::TTermspeicher kept = terms::termspeicher;
  const RightSides f(input, n);
  table.values.push_back(input.from);
  for (int c = 0; c < n; ++c) table.values.push_back(input.start[c]);
  const double b = input.to > input.from ? input.to : input.from + 10;
  const int rows = input.rows < 2 ? 10 : input.rows;
  const double dx = std::max((b - input.from) / rows, kSmallestStep);
  for (int row = 0;; ++row) {
    const double x = input.from + row * dx;
    if (x > b + dx * 1e-9) break;
    const std::optional<Row> solution = solutionAt(f, input, x, n, poll);
    if (!solution) {
      table.stopped = true;
      break;
    }
    if (!finite(solution->y)) break;
    std::string line = base::zahlzutext(x, 1, 5);
    table.values.push_back(x);
    for (int c = 0; c < n; ++c) {
      line += "\t" + base::zahlzutext(solution->y[c], 1, 4);
      table.values.push_back(solution->y[c]);
    }
    line += std::string(3 - n, '\t') + "\t" + base::zahlzutext(solution->h, 1, 5);
    table.lines.push_back(line);
    if (!solution->settled) {
      table.unsettled = true;
      break;
    }
    bool large = false;
    for (int c = 0; c < n; ++c) large |= std::abs(solution->y[c]) > kLargest;
    if (large) break;
  }
  terms::termspeicher.P = kept.P;
  terms::termspeicher.Q = kept.Q;
  terms::termspeicher.R = kept.R;
  return table;
}

}  // namespace topics::algebra
