#include "topics/analysis/workbench/ode_solvers.h"

#include <algorithm>
#include <cmath>

namespace topics::analysis {
namespace {

/// A value that leaves the bound, or a slope that does not exist, ends the solution.
struct Rejected {};

/// The solution as it grows, with the slopes of its accepted points.
class Run {
 public:
  const double h;  ///< the step

  Run(const OdeProblem& problem, double bound)
      : h(problem.n > 0 ? (problem.b - problem.a) / problem.n : 0), problem_(problem), bound_(bound) {
    solution_.x = {problem.a};
    solution_.y = {problem.y0};
  }

  const double& y(int i) const { return solution_.y[i]; }
  /// From the index, not by summing steps.
  double x(int i) const { return problem_.a + i * h; }
  int steps() const { return problem_.n; }

  /// The value itself, unless it leaves the bound (or is no number).
  double tested(double value) const {
    if (!(std::abs(value) <= bound_)) throw Rejected();
    return value;
  }
  double F(double x, double y) const {
    const std::optional<double> slope = problem_.slope(x, y);
    if (!slope || !std::isfinite(*slope)) throw Rejected();
    return *slope;
  }
  /// f_i, the slope at the accepted point i.
  double f(int i) {
    while (std::ssize(slopes_) <= i) {
      const int j = static_cast<int>(slopes_.size());
      slopes_.push_back(F(x(j), y(j)));
    }
    return slopes_[i];
  }

  /// Runs `step(i)` for the points i + 1 = first .. n, each giving y[i+1]; stops at the first rejected one.
  template <class Step>
  void steps(int first, Step step) {
    try {
      for (int i = first - 1; i < problem_.n; ++i) {
        const double next = tested(step(i));
        solution_.x.push_back(x(i + 1));
        solution_.y.push_back(next);
      }
    } catch (const Rejected&) {
      solution_.complete = false;
    }
  }
  bool complete() const { return solution_.complete; }
  OdeSolution result() { return std::move(solution_); }

 private:
  const OdeProblem& problem_;
  double bound_;
  OdeSolution solution_;
  std::vector<double> slopes_;
};

double eulerStep(Run& r, int i) { return r.y(i) + r.h * r.f(i); }

double rungeKuttaStep(Run& r, int i) {
  const double h = r.h, xm = r.x(i) + h / 2;
  const double k1 = h * r.f(i);
  const double k2 = h * r.F(xm, r.tested(r.y(i) + k1 / 2));
  const double k3 = h * r.F(xm, r.tested(r.y(i) + k2 / 2));
  const double k4 = h * r.F(r.x(i) + h, r.tested(r.y(i) + k3));
  return r.y(i) + (k1 + 2 * k2 + 2 * k3 + k4) / 6;
}

template <double (*step)(Run&, int)>
OdeSolution oneStep(const OdeProblem& problem) {
  Run r(problem, kOneStepBound);
  r.steps(1, [&](int i) { return step(r, i); });
  return r.result();
}

double eulerCauchyStep(Run& r, int i) {
  const double ym = r.tested(r.y(i) + r.h / 2 * r.f(i));
  return r.y(i) + r.h * r.F(r.x(i) + r.h / 2, ym);
}

double heunStep(Run& r, int i) {
  const double yp = r.tested(r.y(i) + r.h * r.f(i));
  return r.y(i) + r.h / 2 * (r.f(i) + r.F(r.x(i + 1), yp));
}

OdeSolution adamsBashforth2(const OdeProblem& problem) {
  Run r(problem, kOneStepBound);
  r.steps(1, [&](int i) { return i < 1 ? eulerStep(r, i) : r.y(i) + r.h / 2 * (3 * r.f(i) - r.f(i - 1)); });
  return r.result();
}

OdeSolution adamsBashforth3(const OdeProblem& problem) {
  Run r(problem, kOneStepBound);
  r.steps(1, [&](int i) {
    return i < 2 ? eulerStep(r, i) : r.y(i) + r.h / 12 * (23 * r.f(i) - 16 * r.f(i - 1) + 5 * r.f(i - 2));
  });
  return r.result();
}

/// Points 1 to 3 by Runge-Kutta, then the corrector's steps; where n < 4 only the Runge-Kutta points up to n.
template <class Corrector>
OdeSolution predictorCorrector(const OdeProblem& problem, Corrector corrector) {
  Run r(problem, kPredictorCorrectorBound);
  constexpr int kStartPoints = 3;
  r.steps(1, [&](int i) { return i < kStartPoints ? rungeKuttaStep(r, i) : corrector(r, i); });
  return r.result();
}

OdeSolution adamsMoulton(const OdeProblem& problem) {
  return predictorCorrector(problem, [](Run& r, int i) {
    const double h = r.h;
    const double p = r.tested(r.y(i) + h / 24 * (55 * r.f(i) - 59 * r.f(i - 1) + 37 * r.f(i - 2) - 9 * r.f(i - 3)));
    return r.y(i) + h / 24 * (9 * r.F(r.x(i + 1), p) + 19 * r.f(i) - 5 * r.f(i - 1) + r.f(i - 2));
  });
}

/// Milne's predictor from the points i - 3 to i.
double milnePredictor(Run& r, int i) { return r.y(i - 3) + 4 * r.h / 3 * (2 * r.f(i) - r.f(i - 1) + 2 * r.f(i - 2)); }

OdeSolution milneSimpson(const OdeProblem& problem) {
  double lastPredictor = 0, lastValue = 0;
  return predictorCorrector(problem, [&](Run& r, int i) {
    const double p = milnePredictor(r, i);
    const double m = r.tested(p + 28.0 / 29 * (lastValue - lastPredictor));
    const double value = r.tested(r.y(i - 1) + r.h / 3 * (r.F(r.x(i + 1), m) + 4 * r.f(i) + r.f(i - 1)));
    lastPredictor = p;
    lastValue = value;
    return value;
  });
}

OdeSolution hamming(const OdeProblem& problem) {
  double lastPredictor = 0, lastCorrector = 0;
  return predictorCorrector(problem, [&](Run& r, int i) {
    const double p = milnePredictor(r, i);
    const double m = r.tested(p + 112.0 / 121 * (lastCorrector - lastPredictor));
    const double c = (9 * r.y(i) - r.y(i - 2) + 3 * r.h * (r.F(r.x(i + 1), m) + 2 * r.f(i) - r.f(i - 1))) / 8;
    lastPredictor = p;
    lastCorrector = c;
    return c + 9.0 / 121 * (p - c);
  });
}

}  // namespace

const std::vector<OdeMethod> kOdeMethods = {
    {"Euler-Verfahren", oneStep<eulerStep>},
    {"Euler-Cauchy-Verfahren", oneStep<eulerCauchyStep>},
    {"Heun-Verfahren", oneStep<heunStep>},
    {"Runge-Kutta-Verfahren 4.Ordnung", oneStep<rungeKuttaStep>},
    {"Adams-Bashforth-Verfahren 2.Ordnung", adamsBashforth2},
    {"Adams-Bashforth-Verfahren 3.Ordnung", adamsBashforth3},
    {"Adams-Moulton-Verfahren", adamsMoulton},
    {"Milne-Simpson-Verfahren", milneSimpson},
    {"Hamming-Verfahren", hamming},
};

}  // namespace topics::analysis
