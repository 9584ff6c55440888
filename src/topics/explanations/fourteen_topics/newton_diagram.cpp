#include "topics/explanations/fourteen_topics/newton_diagram.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "search/range_search.h"
#include "terms/derivative.h"
#include "terms/term_state.h"

namespace topics::explanations {
namespace {

/// How near a root the iteration must end to have reached it.
constexpr double kReached = 0.08;

}  // namespace

NewtonFunction::NewtonFunction(const std::string& text)
    : text(text), derivativeText(text.empty() ? "" : terms::ableitung(text)), f(text), derivative(derivativeText) {}

NewtonRoots newtonRoots(const NewtonFunction& function, double xmin, double xmax,
                        const std::function<bool(double done)>& keepGoing) {
  if (function.text.empty() || !(xmax > xmin)) return {};
  const search::RangeSearch search = search::searchRange(function.text, xmin, xmax, {.keepGoing = keepGoing});
  NewtonRoots found{search::rootsOf(search)};
  found.missing = search::mayBeMissing("Nullstellen", search);
  found.vanishes = search.vanishes;
  found.withoutValues = search.withoutValues();
  // Roots that no double between them tells apart are listed each, as 1 twice for (X-1)^2-EXP(0-280).
  found.roots = search::everyRoot(found);
  std::vector<double>& roots = found.roots;
  found.count = roots.size();
  if (roots.size() > kMaxRoots) roots.resize(kMaxRoots);
  if (!function.derivativeText.empty()) std::sort(roots.begin(), roots.end(), std::greater<>());
  return found;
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
  // The root reached is the nearest within 0.08: of two roots closer than that, the last listed would take the bars
  // of both, as 0 those of 0.05 for X*(X-0.05)*(X+3).
  NewtonRun run{k - 1, 0};
  double nearest = kReached;
  for (std::size_t r = 0; r < roots.size(); ++r) {
    if (const double apart = std::abs(x - roots[r]); apart < nearest) {
      nearest = apart;
      run.root = static_cast<int>(r) + 1;
    }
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
