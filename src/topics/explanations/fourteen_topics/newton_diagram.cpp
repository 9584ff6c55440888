#include "topics/explanations/fourteen_topics/newton_diagram.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "terms/derivative.h"
#include "terms/solvers.h"
#include "terms/term_state.h"

namespace topics::explanations {
namespace {

constexpr int kScanSteps = 500;
constexpr int kBrentSlot = 5;
constexpr std::size_t kSignChangeLimit = 190;
/// A sign change where |f(x) f(x + dx)| reaches this is taken for a pole.
constexpr double kPoleProduct = 100;

/// A zero of `term` in each interval of the grid where it changes sign, in ascending order.
void scan(const terms::Term& term, const std::string& text, double xmin, double xmax, std::size_t limit,
          const std::function<void(double)>& found) {
  const double dx = (xmax - xmin) / kScanSteps;
  double x = xmin;
  terms::TermValue y1 = term.evaluate(x);
  // Skip where the term is undefined, but not beyond the end of the range.
  while (y1.status == terms::kOutOfDomain && x <= xmax) y1 = term.evaluate(x += dx);
  x += dx;
  std::string& slot = terms::termspeicher.terme[kBrentSlot];
  const std::string kept = slot;
  slot = text.starts_with("-") ? "0" + text : text;
  std::size_t count = 0;
  for (; x <= xmax && count < limit; x += dx) {
    const terms::TermValue y2 = term.evaluate(x + dx);
    if (y1.usable() && y2.usable() && y1.value * y2.value < 0) {
      y1 = term.evaluate(x);
      if (std::abs(y1.value * y2.value) < kPoleProduct) {
        found(terms::nullstellebrent(kBrentSlot, 100, x, x + dx, std::abs(x + (x + dx)) / 2 * 1e-6));
        ++count;
      }
      y1 = y2;
    } else if (!y1.usable()) {
      y1 = y2;
    }
  }
  slot = kept;
}

bool listed(const std::vector<double>& roots, double x) {
  return std::any_of(roots.begin(), roots.end(),
                     [&](double r) { return std::abs(r - x) <= 1e-6 * std::max(1.0, std::abs(x)); });
}

}  // namespace

NewtonFunction::NewtonFunction(const std::string& text)
    : text(text), derivativeText(text.empty() ? "" : terms::ableitung(text)), f(text), derivative(derivativeText) {}

std::vector<double> newtonRoots(const NewtonFunction& function, double xmin, double xmax) {
  std::vector<double> roots;
  if (function.text.empty() || !(xmax > xmin)) return roots;
  scan(function.f, function.text, xmin, xmax, kSignChangeLimit, [&](double x) { roots.push_back(x); });
  if (function.derivativeText.empty()) return roots;
  // A root where the curve only touches the axis: f' changes sign and f vanishes to the size of rounding errors.
  double size = 1;
  for (int i = 0; i <= kScanSteps; ++i) {
    const terms::TermValue y = function.f.evaluate(xmin + (xmax - xmin) * i / kScanSteps);
    if (y.usable()) size = std::max(size, std::abs(y.value));
  }
  scan(function.derivative, function.derivativeText, xmin, xmax, kMaxRoots, [&](double x) {
    const terms::TermValue y = function.f.evaluate(x);
    if (roots.size() < kMaxRoots && y.usable() && std::abs(y.value) < 1e-8 * size && !listed(roots, x)) {
      roots.push_back(x);
    }
  });
  std::sort(roots.begin(), roots.end(), std::greater<>());
  return roots;
}

std::optional<NewtonRun> newtonschritte(const NewtonFunction& function, const std::vector<double>& roots, double x) {
  int k = 1;
  terms::TermValue y = function.f.evaluate(x), d = function.derivative.evaluate(x);
  do {
    if (!y.usable() || !d.usable() || d.value == 0 || std::abs(y.value) >= 10000) return std::nullopt;
    x -= y.value / d.value;
    ++k;
    y = function.f.evaluate(x);
    d = function.derivative.evaluate(x);
  } while (!(y.usable() && std::abs(y.value) < 0.0001) && k <= 20);
  if (k > 20) return std::nullopt;
  NewtonRun run{k - 1, 0};
  for (std::size_t r = 0; r < roots.size(); ++r) {
    if (std::abs(x - roots[r]) < 0.08) run.root = static_cast<int>(r) + 1;
  }
  return run;
}

std::vector<std::pair<double, double>> newtonPath(const NewtonFunction& function, double x,
                                                  const std::function<bool(double)>& inPicture) {
  std::vector<std::pair<double, double>> path;
  terms::TermValue y = function.f.evaluate(x), d = function.derivative.evaluate(x);
  if (!y.usable() || !inPicture(y.value)) return path;
  path.push_back({x, 0});
  path.push_back({x, y.value});
  for (int steps = 0; steps < 10 && std::abs(y.value) >= 0.001; ++steps) {
    if (!d.usable() || d.value == 0 || std::abs(y.value) >= 10000) break;
    x -= y.value / d.value;
    y = function.f.evaluate(x);
    if (!y.usable() || !inPicture(y.value)) break;
    path.push_back({x, 0});
    path.push_back({x, y.value});
    d = function.derivative.evaluate(x);
  }
  return path;
}

}  // namespace topics::explanations
