#include "terms/rational_form.h"

#if __has_include(<flint/arb.h>)
#include <flint/arb.h>
#else
#include <arb.h>
#endif
#include <flint/fmpq.h>
#include <flint/fmpq_mpoly.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_vec.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terms/program.h"
#include "terms/term.h"
#include "terms/term_part.h"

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

/// Whether the number is one of the constants π, e and φ, which the term's other readings take for themselves: no
/// decimal stands for them, so that PHI^2-PHI-1 is 0 and PI^2 is no rational.
bool namedConstant(double v) { return v == std::numbers::pi || v == std::numbers::e || v == std::numbers::phi; }

/// The number as the shortest decimal that reads back as it: what was typed, for a number typed with up to 15 digits.
/// Nothing for π, e and φ.
std::optional<Polynomial> decimal(double v) {
  if (!std::isfinite(v) || namedConstant(v)) return std::nullopt;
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

/// The double nearest to q, or an infinity of its sign beyond them.
double rounded(const fmpq_t q) {
  constexpr slong kDoubleBits = 53;
  arf_t n, d;
  arf_init(n);
  arf_init(d);
  arf_set_fmpz(n, fmpq_numref(q));
  arf_set_fmpz(d, fmpq_denref(q));
  arf_div(n, n, d, kDoubleBits, ARF_RND_NEAR);
  const double r = arf_get_d(n, ARF_RND_NEAR);
  arf_clear(n);
  arf_clear(d);
  return r;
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

// The formal reading: X and every other part that is no sum, difference, product, quotient or whole power, each an
// unknown of its own, one for each text.

/// Formal polynomials are not followed beyond so many terms, nor products of more pairs of terms.
constexpr slong kMostFormalTerms = 4096;
constexpr slong kMostFormalProducts = slong{1} << 16;

/// A polynomial in X and the unknowns, owned, in the context of the term's unknowns.
class FormalPolynomial {
 public:
  explicit FormalPolynomial(const fmpq_mpoly_ctx_struct* ctx) : ctx_(ctx) { fmpq_mpoly_init(p_, ctx_); }
  FormalPolynomial(const FormalPolynomial& other) : FormalPolynomial(other.ctx_) { fmpq_mpoly_set(p_, other.p_, ctx_); }
  FormalPolynomial& operator=(const FormalPolynomial& other) {
    fmpq_mpoly_set(p_, other.p_, ctx_);
    return *this;
  }
  FormalPolynomial(FormalPolynomial&& other) noexcept : FormalPolynomial(other.ctx_) {
    fmpq_mpoly_swap(p_, other.p_, ctx_);
  }
  FormalPolynomial& operator=(FormalPolynomial&& other) noexcept {
    fmpq_mpoly_swap(p_, other.p_, ctx_);
    return *this;
  }
  ~FormalPolynomial() { fmpq_mpoly_clear(p_, ctx_); }

  fmpq_mpoly_struct* get() { return p_; }
  const fmpq_mpoly_struct* get() const { return p_; }
  bool isZero() const { return fmpq_mpoly_is_zero(p_, ctx_) != 0; }
  bool operator==(const FormalPolynomial& other) const { return fmpq_mpoly_equal(p_, other.p_, ctx_) != 0; }
  slong length() const { return fmpq_mpoly_length(p_, ctx_); }
  bool tooLarge() const { return length() > kMostFormalTerms; }

 private:
  const fmpq_mpoly_ctx_struct* ctx_;
  fmpq_mpoly_t p_;
};

/// A quotient of formal polynomials, and the text of the part that it stands for, by which an unknown is known.
struct FormalQuotient {
  FormalPolynomial numerator, denominator;
  std::string text;
};

/// Functions whose values change from call to call, and the terms of the slots, which may set P: no unknowns.
bool formalUnknown(std::string_view keyword) {
  for (const std::string_view changing : {"MCARLO", "TIME", "F1", "F2", "F3", "F4", "F5"}) {
    if (keyword == changing) return false;
  }
  return true;
}

class FormalReading {
 public:
  explicit FormalReading(slong unknowns) { fmpq_mpoly_ctx_init(ctx_, unknowns, ORD_LEX); }
  FormalReading(const FormalReading&) = delete;
  FormalReading& operator=(const FormalReading&) = delete;
  ~FormalReading() {
    stack_.clear();
    fmpq_mpoly_ctx_clear(ctx_);
  }

  /// Whether the program reads as the quotient 0.
  bool vanishes(const std::vector<Term::Instruction>& program) {
    return readAll(program) && reduced(stack_.back().numerator).isZero();
  }

  /// The quotient of polynomials in X alone that the program reads as, where it does: sin²u + cos²u is 1, and
  /// (3-3*COS(X)^2)/SIN(X)^2 is 3.
  std::optional<RationalForm> rationalFunction(const std::vector<Term::Instruction>& program) {
    if (!readAll(program)) return std::nullopt;
    FormalPolynomial above = reduced(stack_.back().numerator), below = reduced(stack_.back().denominator);
    if (below.isZero()) return std::nullopt;
    if (FormalPolynomial q(ctx_);
        !fmpq_mpoly_is_fmpq(below.get(), ctx_) && fmpq_mpoly_divides(q.get(), above.get(), below.get(), ctx_)) {
      above = reduced(q);
      below = one();
    }
    const std::optional<Coefficients> n = inXAlone(above), d = inXAlone(below);
    if (!n || !d || d->empty()) return std::nullopt;
    Rational a, b;
    if (!n->empty()) {
      std::vector<ulong> exponents(static_cast<std::size_t>(fmpq_mpoly_ctx_nvars(ctx_)));
      exponents[0] = n->size() - 1;
      fmpq_mpoly_get_coeff_fmpq_ui(a.get(), above.get(), exponents.data(), ctx_);
      exponents[0] = d->size() - 1;
      fmpq_mpoly_get_coeff_fmpq_ui(b.get(), below.get(), exponents.data(), ctx_);
      fmpq_div(a.get(), a.get(), b.get());
    }
    return RationalForm{*n, *d, n->empty() ? 0 : rounded(a.get())};
  }

  /// The coefficients of X^0, X^1, … that the program reads as, where it is a polynomial in X whose coefficients hold
  /// no other unknowns than π, e and φ, each enclosed with those constants themselves.
  std::optional<std::vector<std::pair<double, double>>> polynomialBounds(
      const std::vector<Term::Instruction>& program) {
    if (!readAll(program)) return std::nullopt;
    const FormalPolynomial& above = stack_.back().numerator;
    const FormalPolynomial& below = stack_.back().denominator;
    if (!fmpq_mpoly_is_fmpq(below.get(), ctx_) || below.isZero()) return std::nullopt;
    Rational d;
    fmpq_mpoly_get_fmpq(d.get(), below.get(), ctx_);
    constexpr slong kBits = 256;
    std::vector<ulong> exponents(static_cast<std::size_t>(fmpq_mpoly_ctx_nvars(ctx_)));
    std::vector<arb_struct> sums;
    const auto clear = [&] {
      for (arb_struct& b : sums) arb_clear(&b);
    };
    Rational q;
    arb_t term, factor;
    arb_init(term);
    arb_init(factor);
    bool known = true;
    for (slong k = 0; k < above.length() && known; ++k) {
      fmpq_mpoly_get_term_exp_ui(exponents.data(), above.get(), k, ctx_);
      if (exponents[0] > static_cast<ulong>(kHighestDegree)) known = false;
      fmpq_mpoly_get_term_coeff_fmpq(q.get(), above.get(), k, ctx_);
      fmpq_div(q.get(), q.get(), d.get());
      arb_set_fmpq(term, q.get(), kBits);
      for (std::size_t u = 1; u < exponents.size() && known; ++u) {
        if (exponents[u] == 0) continue;
        const auto constant = constants_.find(static_cast<slong>(u));
        if (constant == constants_.end()) {
          known = false;
          break;
        }
        setConstant(factor, constant->second, kBits);
        arb_pow_ui(factor, factor, exponents[u], kBits);
        arb_mul(term, term, factor, kBits);
      }
      if (!known) break;
      while (sums.size() <= exponents[0]) {
        sums.emplace_back();
        arb_init(&sums.back());
      }
      arb_add(&sums[exponents[0]], &sums[exponents[0]], term, kBits);
    }
    arb_clear(term);
    arb_clear(factor);
    if (!known) {
      clear();
      return std::nullopt;
    }
    std::vector<std::pair<double, double>> bounds;
    for (arb_struct& b : sums) {
      arf_t lo, hi;
      arf_init(lo);
      arf_init(hi);
      arb_get_lbound_arf(lo, &b, kBits);
      arb_get_ubound_arf(hi, &b, kBits);
      bounds.emplace_back(arf_get_d(lo, ARF_RND_FLOOR), arf_get_d(hi, ARF_RND_CEIL));
      arf_clear(lo);
      arf_clear(hi);
    }
    clear();
    while (!bounds.empty() && bounds.back() == std::pair{0.0, 0.0}) bounds.pop_back();
    return bounds;
  }

 private:
  /// π, e or φ as a ball.
  static void setConstant(arb_t a, double v, slong bits) {
    if (v == std::numbers::pi) return arb_const_pi(a, bits);
    if (v == std::numbers::e) return arb_const_e(a, bits);
    arb_sqrt_ui(a, 5, bits);
    arb_add_ui(a, a, 1, bits);
    arb_mul_2exp_si(a, a, -1);
  }

  bool readAll(const std::vector<Term::Instruction>& program) {
    for (const Term::Instruction& step : program) {
      if (!read(step)) return false;
      if (stack_.back().numerator.tooLarge() || stack_.back().denominator.tooLarge()) return false;
    }
    return stack_.size() == 1;
  }

  /// The coefficients of a polynomial in X alone, of X^0, X^1, …; nothing where another unknown occurs.
  std::optional<Coefficients> inXAlone(const FormalPolynomial& p) const {
    const slong unknowns = fmpq_mpoly_ctx_nvars(ctx_);
    std::vector<ulong> exponents(static_cast<std::size_t>(unknowns));
    Coefficients c;
    Rational q;
    for (slong k = 0; k < p.length(); ++k) {
      fmpq_mpoly_get_term_exp_ui(exponents.data(), p.get(), k, ctx_);
      if (std::any_of(exponents.begin() + 1, exponents.end(), [](ulong e) { return e != 0; })) return std::nullopt;
      if (exponents[0] > static_cast<ulong>(kHighestDegree)) return std::nullopt;
      if (c.size() <= exponents[0]) c.resize(exponents[0] + 1);
      fmpq_mpoly_get_term_coeff_fmpq(q.get(), p.get(), k, ctx_);
      c[exponents[0]] = rounded(q.get());
    }
    return c;
  }

  /// The polynomial reduced by sin²u + cos²u − 1 for each u whose sine and cosine are both unknowns: a remainder
  /// that is 0 wherever the polynomial is. The relations share no unknowns, so that they reduce to one remainder.
  FormalPolynomial reduced(const FormalPolynomial& p) {
    std::vector<FormalPolynomial> relations;
    for (const auto& [argument, pair] : circles_) {
      if (pair.first < 0 || pair.second < 0) continue;
      FormalPolynomial r = generator(pair.first);
      fmpq_mpoly_mul(r.get(), r.get(), r.get(), ctx_);
      FormalPolynomial c = generator(pair.second);
      fmpq_mpoly_mul(c.get(), c.get(), c.get(), ctx_);
      fmpq_mpoly_add(r.get(), r.get(), c.get(), ctx_);
      fmpq_mpoly_sub(r.get(), r.get(), one().get(), ctx_);
      relations.push_back(std::move(r));
    }
    if (relations.empty()) return p;
    std::vector<FormalPolynomial> quotients(relations.size(), FormalPolynomial(ctx_));
    std::vector<fmpq_mpoly_struct*> q, b;
    for (std::size_t k = 0; k < relations.size(); ++k) {
      q.push_back(quotients[k].get());
      b.push_back(relations[k].get());
    }
    FormalPolynomial r(ctx_);
    fmpq_mpoly_divrem_ideal(q.data(), r.get(), p.get(), b.data(), static_cast<slong>(b.size()), ctx_);
    return r;
  }

  bool read(const Term::Instruction& step) {
    switch (step.code) {
      case Code::kNumber: return number(step.number, step.code);
      case Code::kP: return number(termspeicher.P, step.code);
      case Code::kQ: return number(termspeicher.Q, step.code);
      case Code::kR: return number(termspeicher.R, step.code);
      case Code::kX: return push(generator(0), "X");
      case Code::kUnreadable:
      case Code::kSetP: return false;
      default: break;
    }
    if (step.code == Code::kCall && !formalUnknown(keywordName(step.keyword))) return false;
    if (step.code == Code::kNegate || step.code == Code::kAbsolute || step.code == Code::kFloor ||
        step.code == Code::kCall) {
      return unary(step);
    }
    return binary(step.code);
  }

  bool number(double v, Code code) {
    char text[40];
    std::snprintf(text, sizeof text, "%d:%a", static_cast<int>(code), v);
    // π, e and φ are unknowns of their own; PHI^2-PHI-1 is then no formal 0, but it is never a false one.
    if (namedConstant(v)) {
      if (!unknown(text)) return false;
      constants_[unknowns_.at(text)] = v;
      return true;
    }
    const std::optional<Polynomial> exact = decimal(v);
    if (!exact) return false;
    Rational q;
    fmpq_poly_get_coeff_fmpq(q.get(), exact->get(), 0);
    FormalPolynomial p(ctx_);
    fmpq_mpoly_set_fmpq(p.get(), q.get(), ctx_);
    return push(std::move(p), text);
  }

  FormalPolynomial generator(slong index) {
    FormalPolynomial p(ctx_);
    fmpq_mpoly_gen(p.get(), index, ctx_);
    return p;
  }

  FormalPolynomial one() {
    FormalPolynomial p(ctx_);
    fmpq_mpoly_one(p.get(), ctx_);
    return p;
  }

  bool push(FormalPolynomial p, std::string text) {
    stack_.push_back({std::move(p), one(), std::move(text)});
    return true;
  }

  /// The part of this text as an unknown: the same one wherever the text recurs.
  bool unknown(std::string text) {
    const auto [known, added] = unknowns_.try_emplace(text, static_cast<slong>(unknowns_.size()) + 1);
    if (known->second >= fmpq_mpoly_ctx_nvars(ctx_)) return false;
    return push(generator(known->second), std::move(text));
  }

  bool unary(const Term::Instruction& step) {
    if (stack_.empty()) return false;
    FormalQuotient a = std::move(stack_.back());
    stack_.pop_back();
    if (step.code == Code::kNegate) {
      fmpq_mpoly_scalar_mul_si(a.numerator.get(), a.numerator.get(), -1, ctx_);
      a.text = "-(" + a.text + ")";
      stack_.push_back(std::move(a));
      return true;
    }
    const std::string text =
        std::to_string(static_cast<int>(step.code)) + "." + std::to_string(step.keyword) + "(" + a.text + ")";
    if (!unknown(text)) return false;
    if (step.code == Code::kCall) {
      const std::string_view name = keywordName(step.keyword);
      auto& circle = circles_.try_emplace(a.text, -1, -1).first->second;
      if (name == "SIN") circle.first = unknowns_.at(text);
      if (name == "COS") circle.second = unknowns_.at(text);
    }
    return true;
  }

  bool binary(Code code) {
    if (stack_.size() < 2) return false;
    FormalQuotient b = std::move(stack_.back());
    stack_.pop_back();
    FormalQuotient a = std::move(stack_.back());
    stack_.pop_back();
    std::string text = "(" + a.text + ")" + std::to_string(static_cast<int>(code)) + "(" + b.text + ")";
    std::optional<FormalQuotient> r;
    switch (code) {
      case Code::kAdd:
      case Code::kSubtract: r = sum(a, b, code == Code::kSubtract); break;
      case Code::kMultiply: r = product(a, b.numerator, b.denominator); break;
      case Code::kDivide:
        if (b.numerator.isZero()) return false;
        r = product(a, b.denominator, b.numerator);
        break;
      case Code::kPower:
        if (!wholeExponentOf(b)) return unknown(std::move(text));
        r = power(a, *wholeExponentOf(b));
        break;
      default: return unknown(std::move(text));
    }
    if (!r) return false;
    r->text = std::move(text);
    stack_.push_back(std::move(*r));
    return true;
  }

  /// a·b, where the product has not too many terms to be formed.
  std::optional<FormalPolynomial> times(const FormalPolynomial& a, const FormalPolynomial& b) {
    if (a.length() * b.length() > kMostFormalProducts) return std::nullopt;
    FormalPolynomial r(ctx_);
    fmpq_mpoly_mul(r.get(), a.get(), b.get(), ctx_);
    return r;
  }

  std::optional<FormalQuotient> sum(const FormalQuotient& a, const FormalQuotient& b, bool subtract) {
    const auto add = subtract ? fmpq_mpoly_sub : fmpq_mpoly_add;
    FormalQuotient r{FormalPolynomial(ctx_), a.denominator, {}};
    if (a.denominator == b.denominator) {
      add(r.numerator.get(), a.numerator.get(), b.numerator.get(), ctx_);
      return r;
    }
    std::optional<FormalPolynomial> left = times(a.numerator, b.denominator), right = times(b.numerator, a.denominator),
                                    below = times(a.denominator, b.denominator);
    if (!left || !right || !below) return std::nullopt;
    add(r.numerator.get(), left->get(), right->get(), ctx_);
    r.denominator = std::move(*below);
    return r;
  }

  std::optional<FormalQuotient> product(const FormalQuotient& a, const FormalPolynomial& numerator,
                                        const FormalPolynomial& denominator) {
    std::optional<FormalPolynomial> above = times(a.numerator, numerator), below = times(a.denominator, denominator);
    if (!above || !below) return std::nullopt;
    return FormalQuotient{std::move(*above), std::move(*below), {}};
  }

  /// The whole exponent up to the highest that a constant quotient stands for.
  std::optional<long> wholeExponentOf(const FormalQuotient& b) const {
    if (!fmpq_mpoly_is_fmpq(b.numerator.get(), ctx_) || !fmpq_mpoly_is_fmpq(b.denominator.get(), ctx_)) {
      return std::nullopt;
    }
    Rational e, d;
    fmpq_mpoly_get_fmpq(e.get(), b.numerator.get(), ctx_);
    fmpq_mpoly_get_fmpq(d.get(), b.denominator.get(), ctx_);
    fmpq_div(e.get(), e.get(), d.get());
    if (!fmpz_is_one(fmpq_denref(e.get())) || !fmpz_fits_si(fmpq_numref(e.get()))) return std::nullopt;
    const long whole = fmpz_get_si(fmpq_numref(e.get()));
    if (std::abs(whole) > kHighestPower) return std::nullopt;
    return whole;
  }

  /// a^n by factors, each kept within the bound; nothing for a negative power of 0, which has no value.
  std::optional<FormalQuotient> power(const FormalQuotient& a, long n) {
    if (n < 0 && a.numerator.isZero()) return std::nullopt;
    FormalQuotient r{one(), one(), {}};
    for (long k = 0; k < std::abs(n); ++k) {
      std::optional<FormalQuotient> next = product(r, a.numerator, a.denominator);
      if (!next) return std::nullopt;
      r = std::move(*next);
    }
    if (n < 0) std::swap(r.numerator, r.denominator);
    return r;
  }

  fmpq_mpoly_ctx_t ctx_;
  std::vector<FormalQuotient> stack_;
  std::map<std::string, slong> unknowns_;
  /// The unknowns that stand for π, e and φ, with the double of each.
  std::map<slong, double> constants_;
  /// For the text of each argument of SIN or COS, the unknowns of its sine and its cosine, or -1.
  std::map<std::string, std::pair<slong, slong>> circles_;
};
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

namespace {

/// A finite double as the exact rational it is.
void exactly(fmpq_t q, double x) {
  int exponent = 0;
  const double mantissa = std::frexp(x, &exponent);
  fmpz_set_d(fmpq_numref(q), std::ldexp(mantissa, 53));
  fmpz_one(fmpq_denref(q));
  const int shift = exponent - 53;
  if (shift >= 0) {
    fmpz_mul_2exp(fmpq_numref(q), fmpq_numref(q), static_cast<ulong>(shift));
  } else {
    fmpz_mul_2exp(fmpq_denref(q), fmpq_denref(q), static_cast<ulong>(-shift));
  }
  fmpq_canonicalise(q);
}

}  // namespace

std::optional<std::pair<std::int64_t, std::int64_t>> simplestBetween(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b) || a > b) return std::nullopt;
  Rational l, r, mid;
  exactly(l.get(), a);
  exactly(r.get(), b);
  fmpq_simplest_between(mid.get(), l.get(), r.get());
  if (!fmpz_fits_si(fmpq_numref(mid.get())) || !fmpz_fits_si(fmpq_denref(mid.get()))) return std::nullopt;
  return std::pair{fmpz_get_si(fmpq_numref(mid.get())), fmpz_get_si(fmpq_denref(mid.get()))};
}

bool vanishesFormally(const Term& term) {
  // X and at most one unknown for each step of the program.
  FormalReading reading(static_cast<slong>(term.program_.size()) + 1);
  return reading.vanishes(term.program_);
}

std::optional<std::vector<std::pair<double, double>>> polynomialCoefficientBounds(const Term& term) {
  FormalReading reading(static_cast<slong>(term.program_.size()) + 1);
  return reading.polynomialBounds(term.program_);
}

std::optional<RationalForm> formalRationalForm(const Term& term) {
  FormalReading reading(static_cast<slong>(term.program_.size()) + 1);
  return reading.rationalFunction(term.program_);
}

std::string withInPlaceOfX(std::string_view f, std::string_view inner) {
  std::string typed;
  for (const char c : f) {
    if (c != ' ') typed += c;
  }
  for (std::size_t at = typed.find("(-X^"); at != std::string::npos; at = typed.find("(-X^", at))
    typed.insert(++at, "0");
  std::string text;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    const bool variable = typed[at] == 'X' && (at == 0 || !std::isalpha(static_cast<unsigned char>(typed[at - 1])));
    if (variable) {
      text += asPart(inner);
    } else {
      text += typed[at];
    }
  }
  return text;
}

bool withoutValueAtFraction(std::string_view term, std::int64_t p, std::int64_t q) {
  if (q <= 0 || !rationalForm(Term(term))) return false;
  const std::string place =
      p < 0 ? "0-" + std::to_string(-p) + "/" + std::to_string(q) : std::to_string(p) + "/" + std::to_string(q);
  return !rationalForm(Term(withInPlaceOfX(term, place)));
}

}  // namespace terms
