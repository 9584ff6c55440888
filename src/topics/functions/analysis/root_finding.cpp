#include "topics/functions/analysis/root_finding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"
#include "platform/random.h"
#include "terms/derivative.h"
#include "terms/solvers.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

enum Method {
  kBisection,
  kTrisection,
  kChord,
  kSecant,
  kNewton,
  kSimplifiedNewton,
  kRandomPoint,
  kFoldedRandomPoint,
  kFixedPoint,
  kFixedPointOne,
  kFixedPointSmall,
  kAitken,
  kAcceleratedFixedPoint,
  kBrent,
  kWeightedRegulaFalsi,
  kRegulaFalsi,
  kMuller,
  kHalley,
  kChebyshev,
};

constexpr int kMinEntries = 20;
/// A derivative longer than this is not worth iterating with.
constexpr std::size_t kLongestDerivative = 75;
/// Beyond these the chord methods, Newton's kind and the fixed-point steps count as diverging.
constexpr double kChordRange = 100;
constexpr double kNewtonRange = 10000;
constexpr double kFixedPointRange = 1000;

constexpr const char* kDivisionByZero = "Division mit Null";

/// One run of one method. Its members are the iteration record that every method works on.
class Iteration {
 public:
  explicit Iteration(const IterationInput& input)
      : in_(input), eps_(std::pow(0.1, input.decimals)), nmax_(std::max(input.maxEntries, kMinEntries)) {
    result_.lines.push_back("\tIterationspunkt");
  }

  MethodResult run(int method);

 private:
  static double f(double x) { return terms::termwert(terms::termspeicher.terme[1], x); }
  static double slot(int k, double x) { return terms::termwert(terms::termspeicher.terme[k], x); }
  std::string z(double v) const { return base::zahlzutext(v, 2, in_.decimals); }

  void point(double x, double y) {
    result_.lines.push_back(fmt::format(" P{:>3}\t ({} | {})", n_, z(x), z(y)));
    x_ = x;
  }
  MethodResult found() {
    result_.value = x_;
    return std::move(result_);
  }
  MethodResult failed(std::string_view line = {}) {
    if (!line.empty()) result_.lines.emplace_back(line);
    result_.lines.emplace_back("Abbruch");
    return std::move(result_);
  }
  MethodResult refused(std::string_view line) {
    result_.lines.emplace_back(line);
    return std::move(result_);
  }
  bool outOfEntries() const { return n_ > nmax_; }

  MethodResult bracketing(int method);
  MethodResult chord(int method);
  MethodResult weightedRegulaFalsi();
  MethodResult newton(int method);
  MethodResult fixedPoint(int method);
  MethodResult brent();
  MethodResult muller();
  bool derivative(int from, int into);
  double foldedDraw();

  const IterationInput& in_;
  const double eps_;
  const int nmax_;
  int n_ = 1;
  double x_ = 0;
  double u_ = 0;  ///< of the folded draw, drawn once for a run
  MethodResult result_;
};

MethodResult Iteration::run(int method) {
  terms::termspeicher.terme[1] = in_.term;
  switch (method) {
    case kBisection:
    case kTrisection:
    case kRandomPoint:
    case kFoldedRandomPoint: return bracketing(method);
    case kChord:
    case kSecant:
    case kRegulaFalsi: return chord(method);
    case kWeightedRegulaFalsi: return weightedRegulaFalsi();
    case kNewton:
    case kSimplifiedNewton:
    case kHalley:
    case kChebyshev: return newton(method);
    case kBrent: return brent();
    case kMuller: return muller();
    default: return fixedPoint(method);
  }
}

/// A point of [0, 1] drawn so that values near its ends are rarer than in the middle.
double Iteration::foldedDraw() {
  double s = 1;
  while (s >= 1) {
    const double v = 2 * platform::randomReal() - 1;
    s = u_ * u_ + v * v;
  }
  return platform::randomReal() >= 0.5 ? 1 - s / 2 : s / 2;
}

MethodResult Iteration::bracketing(int method) {
  double a = in_.a, b = in_.b, fa = f(a);
  point(a, fa);
  if (method == kFoldedRandomPoint) {
    do u_ = 2 * platform::randomReal() - 1;
    while (std::abs(u_) >= 1);
  }
  while (true) {
    double m = 0;
    switch (method) {
      case kBisection: m = (a + b) / 2; break;
      case kTrisection:
        m = a + (b - a) / 3;
        if (f(m) * fa > 0) m += (b - a) / 3;
        break;
      case kRandomPoint: m = a + (b - a) * platform::randomReal(); break;
      default: m = a + (b - a) * foldedDraw();
    }
    ++n_;
    const double fm = f(m);
    point(m, fm);
    if (fm * fa >= 0) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
    if (std::abs(fm) < eps_) return found();
    if (outOfEntries()) return failed();
  }
}

MethodResult Iteration::chord(int method) {
  double a = in_.a, b = in_.b, fa = f(a), fb = f(b);
  point(a, fa);
  while (true) {
    if (fa - fb == 0) return failed(kDivisionByZero);
    const double m = (fa * b - fb * a) / (fa - fb);
    ++n_;
    const double fm = f(m);
    if (method == kSecant) {
      a = b;
      fa = fb;
    }
    if (method == kRegulaFalsi && fm * fa >= 0) {
      a = m;
      fa = fm;
    } else {
      b = m;
      fb = fm;
    }
    point(m, fm);
    if (std::abs(fm) < eps_) return found();
    if (outOfEntries() || std::abs(m) > kChordRange) return failed();
  }
}

MethodResult Iteration::weightedRegulaFalsi() {
  double a = in_.a, b = in_.b, fa = f(a), fb = f(b);
  point(a, fa);
  double c = 1;
  while (true) {
    if (fa - c * fb == 0) return failed(kDivisionByZero);
    const double m = (b * fa - a * c * fb) / (fa - c * fb);
    ++n_;
    const double fm = f(m);
    if (fm * fa < 0) {
      b = a;
      fb = fa;
      c = 2;
    }
    a = m;
    fa = fm;
    c /= 2;
    point(m, fm);
    if (std::abs(fm) < eps_) return found();
    if (outOfEntries()) return failed();
  }
}

/// Forms the derivative of the term in slot `from` into slot `into`; false if it has none worth iterating with.
bool Iteration::derivative(int from, int into) {
  std::string& text = terms::termspeicher.terme[into];
  text = terms::ableitung(terms::termspeicher.terme[from]);
  if (text.empty() || text.size() > kLongestDerivative) return false;
  slot(into, 1.0001);
  return terms::termspeicher.termstatus != terms::kMalformed;
}

MethodResult Iteration::newton(int method) {
  if (!derivative(1, 8)) return refused("f(x) nicht differenzierbar");
  const bool second = method == kHalley || method == kChebyshev;
  if (second && !derivative(8, 9)) return refused("f\"(x) nicht bestimmbar");
  double x = in_.a, fx = f(x), d1 = slot(8, x), d2 = second ? slot(9, x) : 0;
  point(x, fx);
  while (true) {
    if (std::abs(fx) >= kNewtonRange) return failed();
    switch (method) {
      case kNewton:
      case kSimplifiedNewton:
        if (d1 == 0) return failed("f'(x)=0");
        x -= fx / d1;
        break;
      case kHalley: {
        const double denominator = 2 * d1 * d1 - fx * d2;
        if (denominator == 0) return failed("Quotient=0");
        x -= 2 * fx * d1 / denominator;
        break;
      }
      default: {
        if (d1 == 0) return failed("f'(x)=0");
        const double s = -fx / d1;
        x += s - 0.5 * d2 * s * s / d1;
      }
    }
    if (!std::isfinite(x)) return failed(kDivisionByZero);
    ++n_;
    fx = f(x);
    if (method != kSimplifiedNewton) d1 = slot(8, x);
    if (second) d2 = slot(9, x);
    point(x, fx);
    if (std::abs(fx) < eps_) return found();
    if (outOfEntries()) return failed();
  }
}

MethodResult Iteration::fixedPoint(int method) {
  const double c = method == kFixedPointOne ? 1 : method == kFixedPointSmall ? 0.3 : in_.factorC;
  std::array<double, 3> h{in_.a, in_.a, in_.a};
  double x = in_.a, g = c * f(x);
  point(x, g);
  while (true) {
    if (method == kAitken && n_ % 3 == 2) {
      const double denominator = h[2] - 2 * h[1] + h[0];
      if (denominator == 0) return failed(kDivisionByZero);
      x = h[0] - (h[1] - h[0]) * (h[1] - h[0]) / denominator;
    } else if (method == kAcceleratedFixedPoint) {
      const double y = x - g, t = y - f(y), denominator = 2 * y - x - t;
      if (denominator == 0) return failed(kDivisionByZero);
      x = (y * y - x * t) / denominator;
    } else {
      x -= g;
    }
    if (!std::isfinite(x)) return failed(kDivisionByZero);
    ++n_;
    h[n_ % 3] = x;
    g = c * f(x);
    point(x, g);
    if (std::abs(g) < eps_) return found();
    if (std::abs(g) > kFixedPointRange || outOfEntries()) return failed();
  }
}

/// The list shows one and the same search by Brent's method stopped after 1, 2, 3, ... of its steps.
MethodResult Iteration::brent() {
  while (true) {
    const double x = terms::nullstellebrent(1, n_, in_.a, in_.b, 5e-8 * (in_.a + in_.b));
    const double fx = f(x);
    point(x, fx);
    ++n_;
    if (std::abs(fx) < eps_) return found();
    if (outOfEntries()) return failed();
  }
}

MethodResult Iteration::muller() {
  double x0 = in_.a, x2 = in_.b, x1 = (x0 + x2) / 2;
  double f0 = f(x0), f1 = f(x1), f2 = f(x2);
  for (int i = 1; i <= nmax_; ++i) {
    const double h0 = x0 - x2, h1 = x1 - x2, d0 = f0 - f2, d1 = f1 - f2;
    const double denominator = (h0 - h1) * h0 * h1;
    if (denominator == 0) return failed(kDivisionByZero);
    const double p = (d0 * h1 - h0 * d1) / denominator, q = (h0 * h0 * d1 - h1 * h1 * d0) / denominator;
    double r = q * q > 4 * p * f2 ? std::sqrt(q * q - 4 * p * f2) : 0;
    if (q < 0) r = -r;
    const double delta = q + r == 0 ? 0 : -2 * f2 / (q + r);
    const double x3 = x2 + delta;
    if (!std::isfinite(x3)) return failed(kDivisionByZero);
    if (std::abs(x3 - x1) < std::abs(x3 - x0)) {
      std::swap(x0, x1);
      std::swap(f0, f1);
    }
    if (std::abs(x3 - x2) < std::abs(x3 - x1)) {
      x1 = x2;
      f1 = f2;
    }
    x2 = x3;
    f2 = f(x3);
    x_ = x3;
    result_.lines.push_back(
        fmt::format("{}\t({} ; {})", i, base::zahlzutext(x3, 1, in_.decimals), base::zahlzutext(f2, 1, in_.decimals)));
    const bool small = std::abs(f2) < eps_;
    if (small && std::abs(delta) / (1e-20 + std::abs(x3)) <= eps_) return found();
    // A step that lands on a point it already had goes no further: a root only if the value is small.
    if (x3 == x1 || x3 == x0) return small ? found() : failed();
  }
  return failed();
}

}  // namespace

std::optional<int> rootIntervalError(const IterationInput& input) {
  if (!(input.b > input.a)) return 39;
  if (terms::termwert(input.term, input.a) * terms::termwert(input.term, input.b) >= 0) return 40;
  return std::nullopt;
}

MethodResult findRoot(int method, const IterationInput& input) {
  return Iteration(input).run(std::clamp(method, 0, kRootFinders - 1));
}

}  // namespace topics::functions
