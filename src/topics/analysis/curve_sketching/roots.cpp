#include "topics/analysis/curve_sketching/roots.h"

#include <algorithm>
#include <cmath>

namespace topics::analysis {
namespace {

/// Enough halvings to reach the spacing of doubles from any interval.
constexpr int kBisections = 1100;
/// A value below this share of the samples' values counts as 0 at the end of the bisection.
constexpr double kVanishing = 1e-6;
constexpr double kTiny = 1e-12;
/// So many sample steps without a value between two valid samples still count as one point where g is undefined.
constexpr int kShortGap = 3;

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

int signOf(double v) { return (v > 0) - (v < 0); }

}  // namespace

Function functionOf(const terms::Term& term) {
  return [&term](double x) { return term.evaluate(x); };
}

Root refineSignChange(const Function& g, double lo, double hi) {
  const terms::TermValue start = g(lo), end = g(hi);
  const double scale = std::max(std::abs(start.value), std::abs(end.value));
  const int signLo = signOf(start.value);
  Root root{.rising = signLo < 0};
  double vLo = start.value, vHi = end.value;
  for (int step = 0; step < kBisections; ++step) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) break;
    const terms::TermValue v = g(mid);
    if (!usable(v)) {
      root.x = mid;
      root.kind = Crossing::Pole;
      return root;
    }
    if (v.value == 0) {
      root.x = mid;
      return root;
    }
    if (signOf(v.value) == signLo) {
      lo = mid;
      vLo = v.value;
    } else {
      hi = mid;
      vHi = v.value;
    }
  }
  const bool nearerLo = std::abs(vLo) <= std::abs(vHi);
  root.x = nearerLo ? lo : hi;
  const double least = std::min(std::abs(vLo), std::abs(vHi));
  if (least <= kVanishing * scale || least < kTiny) {
    root.kind = Crossing::Zero;
  } else if (least > scale) {
    root.kind = Crossing::Pole;
  } else {
    root.kind = Crossing::Jump;
  }
  return root;
}

std::optional<std::vector<Root>> findRoots(const Function& g, double a, double b, int steps,
                                           const std::function<bool(double done)>& keepGoing) {
  const auto place = [&](int i) { return i == steps ? b : a + (b - a) * i / steps; };
  std::vector<Root> roots;
  // The last valid sample that was not 0, to see whether a zero or a gap lies between it and the next.
  std::optional<int> last;
  double lastValue = 0;
  bool anyValid = false, previousZero = false;
  for (int i = 0; i <= steps; ++i) {
    if (i % 256 == 255 && keepGoing && !keepGoing(static_cast<double>(i) / steps)) break;
    const double x = place(i);
    const terms::TermValue current = g(x);
    if (!usable(current)) {
      previousZero = false;
      continue;
    }
    anyValid = true;
    if (current.value == 0) {
      const terms::TermValue after = g(i == steps ? b + (b - a) / steps : place(i + 1));
      // Where g vanishes on a whole stretch, as the derivative 0 does, no single zero is meant.
      if (previousZero || (usable(after) && after.value == 0)) {
        previousZero = true;
        last.reset();
        continue;
      }
      const int left = last && *last == i - 1 ? signOf(lastValue) : 0;
      const int right = usable(after) ? signOf(after.value) : 0;
      roots.push_back({.x = x, .signChange = left * right < 0, .rising = left < 0});
      last.reset();
      continue;
    }
    if (last && *last == i - 1 && lastValue * current.value < 0) {
      roots.push_back(refineSignChange(g, place(i - 1), x));
    } else if (last && *last < i - 1 && i - *last <= kShortGap) {
      // Undefined at a few samples between valid ones, as 1/x at 0: a pole, whatever the signs.
      roots.push_back({.x = (place(*last) + x) / 2,
                       .kind = Crossing::Pole,
                       .signChange = lastValue * current.value < 0,
                       .rising = lastValue < 0});
    }
    last = i;
    lastValue = current.value;
    previousZero = false;
  }
  if (!anyValid) return std::nullopt;
  return roots;
}

bool continuousAt(const Function& f, double x, double lo, double hi) {
  const terms::TermValue v = f(x);
  if (!usable(v) || v.status == terms::kClamped) return false;
  const terms::TermValue left = f(lo), right = f(hi);
  double bound = 1;
  for (const terms::TermValue& side : {left, right}) {
    if (usable(side)) bound = std::max(bound, 4 * std::abs(side.value));
  }
  return std::abs(v.value) <= bound;
}

}  // namespace topics::analysis
