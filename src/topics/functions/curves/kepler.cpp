#include "topics/functions/curves/kepler.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/error.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr int kSteps = 2000;
constexpr int kSlot = 5;
constexpr int kIterations = 200;
/// A refined sign change is a zero only where the term is this close to 0, relative to the size of x; at a pole it is
/// far from it.
constexpr double kZeroTolerance = 1e-6;

bool usable(const terms::TermValue& v) { return v.status == terms::kValid && std::isfinite(v.value); }

/// The sign change in [a, b] narrowed down by bisection to the last bit, where a pole stays a pole.
double refined(const terms::Term& g, double a, double valueAtA, double b) {
  for (int i = 0; i < kIterations && b - a > 0; ++i) {
    const double middle = a + (b - a) / 2;
    if (middle <= a || middle >= b) break;
    const terms::TermValue v = g.evaluate(middle);
    if (!usable(v) || v.value == 0) return middle;
    if ((v.value < 0) == (valueAtA < 0)) {
      a = middle;
      valueAtA = v.value;
    } else {
      b = middle;
    }
  }
  return a + (b - a) / 2;
}

}  // namespace

std::string keplerTerm(double a, double b, std::string_view function) {
  return base::zahlzutextp(a, 1, 6) + base::zahlmitvorzeichenp(b, 1, 6) + "*" + std::string(function) + "(X)-X";
}

std::vector<double> keplerSolutions(const std::string& term, double r) {
  if (!(r > 0 && r <= kLargestKeplerInterval)) {
    throw platform::Error("Das Intervall muss eine Halbbreite größer als 0 und höchstens 1000000 haben.");
  }
  terms::termspeicher.terme[kSlot] = term;
  const terms::Term g(term);
  const double h = 2 * r / kSteps;
  std::vector<double> roots;
  const auto add = [&roots, h](double x) {
    if (roots.empty() || x - roots.back() > h / 4) roots.push_back(x);
  };
  terms::TermValue previous = g.evaluate(-r);
  double previousX = -r;
  if (usable(previous) && previous.value == 0) add(-r);
  for (int i = 1; i <= kSteps; ++i) {
    const double x = i == kSteps ? r : -r + i * h;
    const terms::TermValue next = g.evaluate(x);
    if (usable(previous) && usable(next) && previous.value * next.value < 0) {
      const double root = refined(g, previousX, previous.value, x);
      const terms::TermValue there = g.evaluate(root);
      if (usable(there) && std::abs(there.value) < kZeroTolerance * (1 + std::abs(root))) add(root);
    }
    if (usable(next) && next.value == 0) add(x);
    previous = next;
    previousX = x;
  }
  return roots;
}

}  // namespace topics::functions
