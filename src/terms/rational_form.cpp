#include "terms/rational_form.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_vec.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "terms/program.h"

namespace terms {
namespace {

/// Polynomials of higher degree are not followed, nor whole powers beyond these.
constexpr slong kHighestDegree = 256;
constexpr long kHighestPower = 64;
constexpr long kHighestPowerOfNumber = 1024;
/// Nor coefficients of more bits: a limit needs only the leading ones, and a power of a power of 10^1024 would take
/// gigabytes.
constexpr slong kMostBits = slong{1} << 16;

/// A polynomial with rational coefficients, owned.
class Polynomial {
 public:
  Polynomial() { fmpq_poly_init(p_); }
  explicit Polynomial(const fmpq_t constant) : Polynomial() { fmpq_poly_set_fmpq(p_, constant); }
  Polynomial(const Polynomial& other) : Polynomial() { fmpq_poly_set(p_, other.p_); }
  Polynomial(Polynomial&& other) noexcept : Polynomial() { fmpq_poly_swap(p_, other.p_); }
  Polynomial& operator=(const Polynomial& other) {
    fmpq_poly_set(p_, other.p_);
    return *this;
  }
  Polynomial& operator=(Polynomial&& other) noexcept {
    fmpq_poly_swap(p_, other.p_);
    return *this;
  }
  ~Polynomial() { fmpq_poly_clear(p_); }

  static Polynomial x() {
    Polynomial r;
    fmpq_poly_set_coeff_si(r.p_, 1, 1);
    return r;
  }

  fmpq_poly_struct* get() { return p_; }
  const fmpq_poly_struct* get() const { return p_; }
  slong degree() const { return fmpq_poly_degree(p_); }
  /// Of the largest numerator and the common denominator together.
  slong bits() const { return std::abs(_fmpz_vec_max_bits(p_->coeffs, p_->length)) + fmpz_bits(p_->den); }
  bool isZero() const { return fmpq_poly_is_zero(p_) != 0; }
  bool operator==(const Polynomial& other) const { return fmpq_poly_equal(p_, other.p_) != 0; }

 private:
  fmpq_poly_t p_;
};

/// A rational number, owned.
class Rational {
 public:
  Rational() { fmpq_init(q_); }
  Rational(const Rational&) = delete;
  Rational& operator=(const Rational&) = delete;
  ~Rational() { fmpq_clear(q_); }
  fmpq* get() { return q_; }

 private:
  fmpq_t q_;
};

/// The number as the shortest decimal that reads back as it: what was typed, for a number typed with up to 15 digits.
std::optional<Polynomial> decimal(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
  if (error != std::errc{}) return std::nullopt;
  // d.ddddde±x: the digits without the point, and the power of ten that scales them.
  const std::string written(text, end);
  const std::size_t e = written.find('e');
  std::string digits = written.substr(0, e);
  long exponent = std::stol(written.substr(e + 1));
  if (const std::size_t point = digits.find('.'); point != std::string::npos) {
    exponent -= static_cast<long>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  Rational q;
  fmpz_set_str(fmpq_numref(q.get()), digits.c_str(), 10);
  fmpz_one(fmpq_denref(q.get()));
  fmpz_t power;
  fmpz_init(power);
  fmpz_set_ui(power, 10);
  fmpz_pow_ui(power, power, static_cast<ulong>(std::abs(exponent)));
  if (exponent >= 0) {
    fmpz_mul(fmpq_numref(q.get()), fmpq_numref(q.get()), power);
  } else {
    fmpz_set(fmpq_denref(q.get()), power);
    fmpq_canonicalise(q.get());
  }
  fmpz_clear(power);
  return Polynomial(q.get());
}

struct Quotient {
  Polynomial numerator, denominator;
};

Quotient over1(Polynomial p) {
  Polynomial one;
  fmpq_poly_one(one.get());
  return {std::move(p), std::move(one)};
}

/// A sum or difference; over a common denominator only where the two differ.
Quotient sum(const Quotient& a, const Quotient& b, bool subtract) {
  const auto add = subtract ? fmpq_poly_sub : fmpq_poly_add;
  Quotient r;
  if (a.denominator == b.denominator) {
    add(r.numerator.get(), a.numerator.get(), b.numerator.get());
    r.denominator = a.denominator;
    return r;
  }
  Polynomial left, right;
  fmpq_poly_mul(left.get(), a.numerator.get(), b.denominator.get());
  fmpq_poly_mul(right.get(), b.numerator.get(), a.denominator.get());
  add(r.numerator.get(), left.get(), right.get());
  fmpq_poly_mul(r.denominator.get(), a.denominator.get(), b.denominator.get());
  return r;
}

Quotient product(const Quotient& a, const Quotient& b) {
  Quotient r;
  fmpq_poly_mul(r.numerator.get(), a.numerator.get(), b.numerator.get());
  fmpq_poly_mul(r.denominator.get(), a.denominator.get(), b.denominator.get());
  return r;
}

/// The whole exponent a constant quotient stands for, within the bound for the degree of the base.
std::optional<long> wholeExponent(const Quotient& b, slong baseDegree) {
  if (b.numerator.degree() > 0 || b.denominator.degree() != 0) return std::nullopt;
  if (b.numerator.isZero()) return 0;
  Rational e, d;
  fmpq_poly_get_coeff_fmpq(e.get(), b.numerator.get(), 0);
  fmpq_poly_get_coeff_fmpq(d.get(), b.denominator.get(), 0);
  fmpq_div(e.get(), e.get(), d.get());
  const long highest = baseDegree > 0 ? kHighestPower : kHighestPowerOfNumber;
  if (!fmpz_is_one(fmpq_denref(e.get())) || !fmpz_fits_si(fmpq_numref(e.get()))) return std::nullopt;
  const long whole = fmpz_get_si(fmpq_numref(e.get()));
  if (std::abs(whole) > highest) return std::nullopt;
  return whole;
}

std::optional<Quotient> power(const Quotient& a, const Quotient& b) {
  const std::optional<long> e = wholeExponent(b, std::max(a.numerator.degree(), a.denominator.degree()));
  if (!e) return std::nullopt;
  const auto n = static_cast<ulong>(std::abs(*e));
  if (std::max(a.numerator.bits(), a.denominator.bits()) * static_cast<slong>(n) > kMostBits ||
      std::max(a.numerator.degree(), a.denominator.degree()) * static_cast<slong>(n) > kHighestDegree) {
    return std::nullopt;
  }
  Quotient r;
  fmpq_poly_pow(r.numerator.get(), a.numerator.get(), n);
  fmpq_poly_pow(r.denominator.get(), a.denominator.get(), n);
  if (*e < 0) {
    if (r.numerator.isZero()) return std::nullopt;
    std::swap(r.numerator, r.denominator);
  }
  return r;
}

std::optional<Quotient> combined(Code code, const Quotient& a, const Quotient& b) {
  switch (code) {
    case Code::kAdd: return sum(a, b, false);
    case Code::kSubtract: return sum(a, b, true);
    case Code::kMultiply: return product(a, b);
    case Code::kDivide:
      if (b.numerator.isZero()) return std::nullopt;
      return product(a, Quotient{b.denominator, b.numerator});
    case Code::kPower: return power(a, b);
    default: return std::nullopt;
  }
}

std::optional<Quotient> leaf(const Term::Instruction& step) {
  std::optional<Polynomial> p;
  switch (step.code) {
    case Code::kNumber: p = decimal(step.number); break;
    case Code::kX: p = Polynomial::x(); break;
    case Code::kP: p = decimal(termspeicher.P); break;
    case Code::kQ: p = decimal(termspeicher.Q); break;
    case Code::kR: p = decimal(termspeicher.R); break;
    default: break;
  }
  if (!p) return std::nullopt;
  return over1(std::move(*p));
}

double rounded(const fmpq_t q) {
  slong top = 0, bottom = 0;
  const double n = fmpz_get_d_2exp(&top, fmpq_numref(q));
  const double d = fmpz_get_d_2exp(&bottom, fmpq_denref(q));
  return std::ldexp(n / d, static_cast<int>(std::clamp<slong>(top - bottom, -4000, 4000)));
}

Coefficients coefficientsOf(const Polynomial& p) {
  Coefficients c;
  Rational q;
  for (slong k = 0; k <= p.degree(); ++k) {
    fmpq_poly_get_coeff_fmpq(q.get(), p.get(), k);
    c.push_back(rounded(q.get()));
  }
  return c;
}

double leadingRatioOf(const Quotient& r) {
  if (r.numerator.isZero()) return 0;
  Rational a, b;
  fmpq_poly_get_coeff_fmpq(a.get(), r.numerator.get(), r.numerator.degree());
  fmpq_poly_get_coeff_fmpq(b.get(), r.denominator.get(), r.denominator.degree());
  fmpq_div(a.get(), a.get(), b.get());
  return rounded(a.get());
}

}  // namespace

std::optional<RationalForm> rationalForm(const Term& term) {
  std::vector<Quotient> stack;
  for (const Term::Instruction& step : term.program_) {
    if (std::optional<Quotient> q = leaf(step)) {
      stack.push_back(std::move(*q));
      continue;
    }
    if (step.code == Code::kNegate && !stack.empty()) {
      fmpq_poly_neg(stack.back().numerator.get(), stack.back().numerator.get());
      continue;
    }
    if (stack.size() < 2) return std::nullopt;
    const Quotient b = std::move(stack.back());
    stack.pop_back();
    std::optional<Quotient> r = combined(step.code, stack.back(), b);
    if (!r || r->denominator.isZero()) return std::nullopt;
    if (r->numerator.degree() > kHighestDegree || r->denominator.degree() > kHighestDegree) return std::nullopt;
    if (r->numerator.bits() > kMostBits || r->denominator.bits() > kMostBits) return std::nullopt;
    stack.back() = std::move(*r);
  }
  if (stack.size() != 1) return std::nullopt;
  const Quotient& r = stack.back();
  return RationalForm{coefficientsOf(r.numerator), coefficientsOf(r.denominator), leadingRatioOf(r)};
}

}  // namespace terms
