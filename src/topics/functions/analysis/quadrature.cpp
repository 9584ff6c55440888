#include "topics/functions/analysis/quadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "base/number_text.h"
#include "platform/format.h"
#include "platform/random.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

/// The numbers of strips of the passes.
constexpr std::array<int, 15> kStrips = {2, 5, 10, 20, 50, 75, 100, 200, 500, 750, 1000, 2000, 3000, 5000, 10000};
/// Two passes that agree this closely end a rule.
constexpr double kAgreement = 5e-10;

enum Rule {
  kLowerSum,
  kUpperSum,
  kMidpointStrips,
  kTrapezoid,
  kMidpoint,
  kSimpson,
  kThreeEighths,
  kBoole,
  kSixPoint,
  kSevenPoint,
  kEightPoint,
  kOneExtrapolation,
  kMonteCarlo,
  kGauss1,
  kGauss2,
  kGauss3,
  kGauss4,
  kGauss5,
  kOpen3,
  kOpen4,
  kOpen5,
  kEndCorrections,
  kTwoExtrapolations,
  kChebyshev3,
  kChebyshev4,
  kChebyshev5,
  kRefinedTrapezoid,
};

/// The weights of the composite closed Newton-Cotes rule of order m (1 to 7): interior weights by i mod m, the end
/// weight, and the factor.
struct ClosedRule {
  std::array<double, 7> weights;
  double end;
  double factor;
};
constexpr std::array<ClosedRule, 8> kClosed = {{
    {},
    {{2}, 1, 1.0 / 2},
    {{2, 4}, 1, 1.0 / 3},
    {{2, 3, 3}, 1, 3.0 / 8},
    {{14, 32, 12, 32}, 7, 2.0 / 45},
    {{38, 75, 50, 50, 75}, 19, 5.0 / 288},
    {{82, 216, 27, 272, 27, 216}, 41, 1.0 / 140},
    {{1502, 3577, 1323, 2989, 2989, 1323, 3577}, 751, 7.0 / 17280},
}};

/// The open Newton-Cotes rules of orders 3 to 5: a panel of m strips uses its m - 1 inner points.
struct OpenRule {
  std::array<double, 4> weights;
  double factor;
};
constexpr std::array<OpenRule, 3> kOpen = {{
    {{1, 1}, 3.0 / 2},
    {{2, -1, 2}, 4.0 / 3},
    {{11, 1, 1, 11}, 5.0 / 24},
}};

/// Nodes on [-1, 1] and weights of the rules applied strip by strip; the weights of a rule add up to 2.
struct StripRule {
  std::vector<double> nodes, weights;
};

StripRule chebyshev(std::vector<double> positive, bool middle) {
  StripRule rule;
  if (middle) rule.nodes.push_back(0);
  for (double t : positive) {
    rule.nodes.push_back(-t);
    rule.nodes.push_back(t);
  }
  rule.weights.assign(rule.nodes.size(), 2.0 / static_cast<double>(rule.nodes.size()));
  return rule;
}

StripRule stripRule(int rule) {
  switch (rule) {
    case kGauss1: return {{0}, {2}};
    case kGauss2: return {{-0.5773502691896, 0.5773502691896}, {1, 1}};
    case kGauss3: return {{0, -0.7745966692415, 0.7745966692415}, {0.888888888889, 0.555555555556, 0.555555555556}};
    case kGauss4:
      return {{-0.8611363115940526, 0.8611363115940526, -0.33998104358485626, 0.33998104358485626},
              {0.34785484513745385, 0.34785484513745385, 0.6521451548625461, 0.6521451548625461}};
    case kGauss5:
      return {{0, -0.5384693101056831, 0.5384693101056831, -0.906179845938664, 0.906179845938664},
              {0.5688888888888889, 0.47862867049936647, 0.47862867049936647, 0.23692688505618908, 0.23692688505618908}};
    case kChebyshev3: return chebyshev({0.7071067811865476}, true);
    case kChebyshev4: return chebyshev({std::sqrt(0.03519093633336137), std::sqrt(0.6314757303333053)}, false);
    default:
      return chebyshev({std::sqrt(5.0 / 12 - std::sqrt(11.0) / 12), std::sqrt(5.0 / 12 + std::sqrt(11.0) / 12)}, true);
  }
}

/// One run of one rule.
class Quadrature {
 public:
  Quadrature(int rule, const IterationInput& input) : rule_(rule), in_(input), term_(input.term) {
    result_.lines.push_back("\tFlächeninhalt");
  }

  MethodResult run();

 private:
  /// The function, with undefined points counting as 0.
  double lenient(double x) const {
    const terms::TermValue y = term_.evaluate(x);
    return y.usable() ? y.value : 0;
  }
  /// The function where the rule needs its true value; an undefined point spoils the rule.
  double strict(double x) {
    const terms::TermValue y = term_.evaluate(x);
    if (!y.usable() && !undefinedAt_) undefinedAt_ = x;
    return y.value;
  }
  double node(int i, double h) const { return in_.a + i * h; }

  /// The value of one pass with `strips` strips, and the count it shows.
  struct Pass {
    double value;
    int count;
  };
  std::optional<Pass> pass(int strips);
  double strips(int n, double h);
  double closed(int order, int m, double h);
  double open(int order, int m, double h);
  double trapezoidSum(int n);
  double midpoints(int n, double h);
  double perStrip(int n, double h);
  double endCorrected(int n, double h);
  double monteCarlo(int n);
  bool shownPadded() const {
    return (rule_ >= kTrapezoid && rule_ <= kEightPoint && rule_ != kMidpoint) || rule_ == kRefinedTrapezoid;
  }

  const int rule_;
  const IterationInput& in_;
  const terms::Term term_;
  std::optional<double> undefinedAt_;
  double mean_ = 0;  ///< of the Monte Carlo rule, over all its passes
  int points_ = 0;
  MethodResult result_;
};

double Quadrature::strips(int n, double h) {
  double sum = 0, p = lenient(in_.a);
  for (int i = 1; i <= n; ++i) {
    if (rule_ == kMidpointStrips) {
      sum += lenient(node(i, h) - h / 2);
      continue;
    }
    const double q = lenient(node(i, h));
    sum += rule_ == kLowerSum ? std::min(p, q) : std::max(p, q);
    p = q;
  }
  return sum * h;
}

double Quadrature::closed(int order, int m, double h) {
  const ClosedRule& c = kClosed[order];
  double sum = c.end * (lenient(in_.a) + lenient(in_.b));
  for (int i = 1; i < m; ++i) sum += c.weights[i % order] * lenient(node(i, h));
  return h * c.factor * sum;
}

double Quadrature::open(int order, int m, double h) {
  const OpenRule& o = kOpen[order - 3];
  double sum = 0;
  for (int panel = 0; panel < m; panel += order) {
    for (int i = 1; i < order; ++i) sum += o.weights[i - 1] * lenient(node(panel + i, h));
  }
  return h * o.factor * sum;
}

/// The midpoint sum on n strips of width h.
double Quadrature::midpoints(int n, double h) {
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += lenient(node(i, h) - h / 2);
  return h * sum;
}

/// The trapezoid sum on n strips.
double Quadrature::trapezoidSum(int n) {
  const double h = (in_.b - in_.a) / n;
  double sum = (lenient(in_.a) + lenient(in_.b)) / 2;
  for (int i = 1; i < n; ++i) sum += lenient(node(i, h));
  return h * sum;
}

double Quadrature::perStrip(int n, double h) {
  const StripRule nodes = stripRule(rule_);
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double c = node(i, h) + h / 2;
    for (std::size_t j = 0; j < nodes.nodes.size(); ++j) sum += nodes.weights[j] * strict(c + nodes.nodes[j] * h / 2);
  }
  return sum * h / 2;
}

double Quadrature::endCorrected(int n, double h) {
  double sum = 0;
  for (int i = 2; i <= n - 2; ++i) sum += strict(node(i, h));
  sum += 25.0 / 24 * (strict(in_.a + h) + strict(in_.b - h)) + (strict(in_.a) + strict(in_.b)) / 2 -
         (strict(in_.a - h) + strict(in_.b + h)) / 24;
  return sum * h;
}

double Quadrature::monteCarlo(int n) {
  while (points_ < 2 * n) {
    const double x = in_.a + (in_.b - in_.a) * platform::randomReal();
    ++points_;
    mean_ += (strict(x) - mean_) / points_;
  }
  return (in_.b - in_.a) * mean_;
}

std::optional<Quadrature::Pass> Quadrature::pass(int n) {
  const double width = in_.b - in_.a;
  switch (rule_) {
    case kLowerSum:
    case kUpperSum:
    case kMidpointStrips: return Pass{strips(n, width / n), n};
    case kMidpoint: return Pass{midpoints(2 * n, width / (2 * n)), 2 * n};
    case kOneExtrapolation:
    case kTwoExtrapolations: {
      // Trapezoid sums on an even number of strips, so that the coarser one halves it exactly.
      const int m = n + n % 2;
      const double t1 = trapezoidSum(m), t2 = trapezoidSum(m / 2), r1 = (4 * t1 - t2) / 3;
      if (rule_ == kOneExtrapolation) return Pass{r1, m};
      const double r2 = (4 * trapezoidSum(2 * m) - t1) / 3;
      return Pass{(16 * r2 - r1) / 15, m};
    }
    case kMonteCarlo: return Pass{monteCarlo(n), n};
    case kEndCorrections: return Pass{endCorrected(n, width / n), n};
    case kRefinedTrapezoid: return Pass{(midpoints(n, width / n) + trapezoidSum(n)) / 2, n};
    case kOpen3:
    case kOpen4:
    case kOpen5: {
      const int order = rule_ - kOpen3 + 3;
      if (n < order) return std::nullopt;
      const int m = n - n % order;
      return Pass{open(order, m, width / m), m};
    }
    default: break;
  }
  if (rule_ >= kTrapezoid && rule_ <= kEightPoint) {
    const int order = rule_ == kTrapezoid ? 1 : rule_ - kSimpson + 2;
    if (n < order) return std::nullopt;
    const int m = n - n % order;
    return Pass{closed(order, m, width / m), m};
  }
  return Pass{perStrip(n, width / n), n};
}

MethodResult Quadrature::run() {
  const std::size_t first = rule_ == kEndCorrections ? 1 : 0;
  const std::size_t last = rule_ <= kMidpointStrips ? kStrips.size() : kStrips.size() - 1;
  std::string shown;
  std::optional<double> previous;
  for (std::size_t n = first; n < last; ++n) {
    const std::optional<Pass> p = pass(kStrips[n]);
    if (!p) continue;
    if (undefinedAt_) {
      result_.lines.push_back("nicht definiert bei x = " + base::zahlzutext(*undefinedAt_, 1, in_.decimals));
      result_.lines.push_back("Ende");
      return std::move(result_);
    }
    if (!std::isfinite(p->value)) {
      result_.lines.push_back("Zahlen zu groß");
      result_.lines.push_back("Ende");
      return std::move(result_);
    }
    const std::string text = base::zahlzutext(p->value, 2, in_.decimals);
    if (text != shown) {
      result_.lines.push_back(fmt::format(fmt::runtime(shownPadded() ? "{:>5}\t{}" : "{}\t{}"), p->count, text));
    }
    shown = text;
    result_.value = p->value;
    if (rule_ != kMonteCarlo && previous && std::abs(*previous - p->value) < kAgreement) break;
    previous = p->value;
  }
  result_.lines.push_back("Ende");
  return std::move(result_);
}

}  // namespace

MethodResult integrate(int rule, const IterationInput& input) {
  return Quadrature(std::clamp(rule, 0, kQuadratureRules - 1), input).run();
}

}  // namespace topics::functions
