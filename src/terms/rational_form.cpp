#include "terms/rational_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "terms/program.h"

namespace terms {
namespace {

/// Polynomials of higher degree are not followed.
constexpr std::size_t kHighestDegree = 256;
constexpr int kHighestPower = 64;
/// A coefficient below this share of the magnitudes that made it is what rounding left of a cancellation.
constexpr double kCancelled = 64 * std::numeric_limits<double>::epsilon();

/// A polynomial whose coefficients know the sum of the magnitudes they came from.
struct Polynomial {
  std::vector<double> c, size;

  static Polynomial constant(double v) { return {{v}, {std::abs(v)}}; }
  bool isZero() const { return c.empty(); }

  void trim() {
    while (!c.empty() && std::abs(c.back()) <= kCancelled * size.back()) {
      c.pop_back();
      size.pop_back();
    }
  }
};

Polynomial sum(const Polynomial& p, const Polynomial& q, double sign) {
  Polynomial r;
  const std::size_t n = std::max(p.c.size(), q.c.size());
  r.c.assign(n, 0);
  r.size.assign(n, 0);
  for (std::size_t k = 0; k < p.c.size(); ++k) {
    r.c[k] += p.c[k];
    r.size[k] += p.size[k];
  }
  for (std::size_t k = 0; k < q.c.size(); ++k) {
    r.c[k] += sign * q.c[k];
    r.size[k] += q.size[k];
  }
  r.trim();
  return r;
}

Polynomial product(const Polynomial& p, const Polynomial& q) {
  if (p.isZero() || q.isZero()) return {};
  Polynomial r;
  r.c.assign(p.c.size() + q.c.size() - 1, 0);
  r.size.assign(r.c.size(), 0);
  for (std::size_t i = 0; i < p.c.size(); ++i) {
    for (std::size_t j = 0; j < q.c.size(); ++j) {
      r.c[i + j] += p.c[i] * q.c[j];
      r.size[i + j] += p.size[i] * q.size[j];
    }
  }
  r.trim();
  return r;
}

struct Quotient {
  Polynomial numerator, denominator = Polynomial::constant(1);
};

Quotient constant(double v) { return {Polynomial::constant(v)}; }

std::optional<Quotient> combined(Code code, const Quotient& a, const Quotient& b) {
  switch (code) {
    case Code::kAdd:
    case Code::kSubtract: {
      const double sign = code == Code::kAdd ? 1 : -1;
      if (a.denominator.c == b.denominator.c) return Quotient{sum(a.numerator, b.numerator, sign), a.denominator};
      return Quotient{sum(product(a.numerator, b.denominator), product(b.numerator, a.denominator), sign),
                      product(a.denominator, b.denominator)};
    }
    case Code::kMultiply: return Quotient{product(a.numerator, b.numerator), product(a.denominator, b.denominator)};
    case Code::kDivide:
      if (b.numerator.isZero()) return std::nullopt;
      return Quotient{product(a.numerator, b.denominator), product(a.denominator, b.numerator)};
    case Code::kPower: {
      if (b.numerator.c.size() > 1 || b.denominator.c.size() != 1) return std::nullopt;
      const double e = b.numerator.isZero() ? 0 : b.numerator.c[0] / b.denominator.c[0];
      if (e != std::trunc(e) || std::abs(e) > kHighestPower) return std::nullopt;
      Quotient r = constant(1);
      for (int k = 0; k < std::abs(e); ++k) r = *combined(Code::kMultiply, r, a);
      if (e < 0) {
        if (r.numerator.isZero()) return std::nullopt;
        std::swap(r.numerator, r.denominator);
      }
      return r;
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<RationalForm> rationalForm(const Term& term) {
  std::vector<Quotient> stack;
  for (const Term::Instruction& step : term.program_) {
    switch (step.code) {
      case Code::kNumber: stack.push_back(constant(step.number)); break;
      case Code::kX: stack.push_back({Polynomial{{0, 1}, {0, 1}}}); break;
      case Code::kP: stack.push_back(constant(termspeicher.P)); break;
      case Code::kQ: stack.push_back(constant(termspeicher.Q)); break;
      case Code::kR: stack.push_back(constant(termspeicher.R)); break;
      case Code::kNegate:
        if (stack.empty()) return std::nullopt;
        for (double& c : stack.back().numerator.c) c = -c;
        break;
      default: {
        if (stack.size() < 2) return std::nullopt;
        const Quotient b = stack.back();
        stack.pop_back();
        const std::optional<Quotient> r = combined(step.code, stack.back(), b);
        if (!r || r->denominator.isZero()) return std::nullopt;
        if (r->numerator.c.size() > kHighestDegree || r->denominator.c.size() > kHighestDegree) return std::nullopt;
        stack.back() = *r;
      }
    }
  }
  if (stack.size() != 1) return std::nullopt;
  return RationalForm{stack.back().numerator.c, stack.back().denominator.c};
}

}  // namespace terms
