#include "numbers/bignum/proven_roots.h"

#if __has_include(<flint/arb.h>)
#include <flint/acb.h>
#include <flint/arb.h>
#include <flint/arb_fmpz_poly.h>
#else
#include <acb.h>
#include <arb.h>
#include <arb_fmpz_poly.h>
#endif
#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace numbers {
namespace {

/// The balls are narrowed from this precision, doubling it, up to the last. A root of degree six with typed
/// coefficients lies nowhere near so close to a break of a text that it is no break itself.
constexpr slong kFirstPrecision = 64;
constexpr slong kLastPrecision = slong{1} << 16;

/// A value of FLINT or Arb that owns its memory.
template <typename T, void (*Init)(T*), void (*Clear)(T*)>
class Owned {
 public:
  Owned() { Init(x_); }
  ~Owned() { Clear(x_); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  T* get() { return x_; }
  const T* get() const { return x_; }

 private:
  T x_[1];
};

using QPoly = Owned<fmpq_poly_struct, fmpq_poly_init, fmpq_poly_clear>;
using ZPoly = Owned<fmpz_poly_struct, fmpz_poly_init, fmpz_poly_clear>;
using Fraction = Owned<fmpq, fmpq_init, fmpq_clear>;
using Real = Owned<arb_struct, arb_init, arb_clear>;
using Point = Owned<acb_struct, acb_init, acb_clear>;
using Bound = Owned<arf_struct, arf_init, arf_clear>;

/// A row of complex balls that owns its memory.
class Balls {
 public:
  explicit Balls(slong n) : n_(n), v_(_acb_vec_init(n)) {}
  ~Balls() { _acb_vec_clear(v_, n_); }
  Balls(const Balls&) = delete;
  Balls& operator=(const Balls&) = delete;
  acb_ptr get() { return v_; }
  acb_srcptr operator[](slong i) const { return v_ + i; }
  slong size() const { return n_; }

 private:
  slong n_;
  acb_ptr v_;
};

void setExactly(fmpq* q, const Rational& x) {
  fmpz_set_str(fmpq_numref(q), x.numerator().toString().c_str(), 10);
  fmpz_set_str(fmpq_denref(q), x.denominator().toString().c_str(), 10);
}

Rational rationalOf(const fmpq* q) {
  const auto text = [](const fmpz* z) {
    char* digits = fmpz_get_str(nullptr, 10, z);
    mp_int value(digits);
    flint_free(digits);
    return value;
  };
  return {text(fmpq_numref(q)), text(fmpq_denref(q))};
}

/// A finite bound as the fraction it is.
void setExactly(fmpq* q, const arf_struct* x) {
  fmpz_t mantissa, exponent;
  fmpz_init(mantissa);
  fmpz_init(exponent);
  arf_get_fmpz_2exp(mantissa, exponent, x);
  fmpz_set(fmpq_numref(q), mantissa);
  fmpz_one(fmpq_denref(q));
  const slong e = fmpz_get_si(exponent);
  if (e >= 0) {
    fmpq_mul_2exp(q, q, static_cast<flint_bitcnt_t>(e));
  } else {
    fmpq_div_2exp(q, q, static_cast<flint_bitcnt_t>(-e));
  }
  fmpz_clear(mantissa);
  fmpz_clear(exponent);
}

void setExactly(fmpq_poly_struct* p, const std::vector<Rational>& c) {
  Fraction coefficient;
  fmpq_poly_zero(p);
  for (std::size_t k = 0; k < c.size(); ++k) {
    setExactly(coefficient.get(), c[k]);
    fmpq_poly_set_coeff_fmpq(p, static_cast<slong>(k), coefficient.get());
  }
}

/// The polynomial times the common denominator of its coefficients.
void integerPolynomial(fmpz_poly_struct* p, const std::vector<Rational>& c) {
  QPoly exact;
  setExactly(exact.get(), c);
  fmpq_poly_get_numerator(p, exact.get());
}

/// The ends of a ball, exactly; nothing for a ball without a finite end.
bool setEnds(fmpq* lo, fmpq* hi, const arb_struct* x, slong precision) {
  Bound low, high;
  arb_get_lbound_arf(low.get(), x, 2 * precision + 64);
  arb_get_ubound_arf(high.get(), x, 2 * precision + 64);
  if (!arf_is_finite(low.get()) || !arf_is_finite(high.get())) return false;
  setExactly(lo, low.get());
  setExactly(hi, high.get());
  return true;
}

/// The distinct real roots of a polynomial with rational coefficients.
class RealRoots {
 public:
  explicit RealRoots(const fmpq_poly_struct* g) {
    fmpq_poly_get_numerator(g_.get(), g);
    ZPoly slope, common;
    fmpz_poly_derivative(slope.get(), g_.get());
    fmpz_poly_gcd(common.get(), g_.get(), slope.get());
    fmpz_poly_div(g_.get(), g_.get(), common.get());
  }
  slong degree() const { return fmpz_poly_degree(g_.get()); }
  /// The balls of the real roots, at `precision` bits; those of other roots left out.
  std::vector<const acb_struct*> at(Balls& roots, slong precision) const {
    arb_fmpz_poly_complex_roots(roots.get(), g_.get(), 0, precision);
    std::vector<const acb_struct*> real;
    for (slong i = 0; i < roots.size(); ++i) {
      if (arb_is_zero(acb_imagref(roots[i]))) real.push_back(roots[i]);
    }
    return real;
  }

 private:
  ZPoly g_;
};

/// Which part of a root a text writes.
enum class Part { realRoot, realPart, imaginaryPart };

/// A square-free factor of the polynomial and the balls that isolate its roots.
class Factor {
 public:
  Factor(const fmpz_poly_struct* f, std::size_t multiplicity, const fmpq_poly_struct* valueOf)
      : multiplicity_(multiplicity), roots_(fmpz_poly_degree(f)), valueOf_(valueOf) {
    fmpz_poly_set(f_.get(), f);
    fmpq_poly_set_fmpz_poly(exact_.get(), f);
  }

  /// The roots, each pair once, with the texts that `text` writes of them, where every number of their balls at
  /// some precision up to the last has the same text.
  std::vector<ProvenRoot> roots(const NumberText& text) {
    std::vector<ProvenRoot> found;
    for (slong precision = kFirstPrecision; precision <= kLastPrecision; precision *= 2) {
      narrow(precision);
      found = rootsAtThisPrecision(text);
      if (std::ranges::all_of(found, [this](const ProvenRoot& r) { return decided(r); })) break;
    }
    return found;
  }

 private:
  bool decided(const ProvenRoot& r) const {
    return r.realText && (r.real ? !valueOf_ || r.valueText : r.imaginaryText.has_value());
  }

  void narrow(slong precision) {
    precision_ = precision;
    arb_fmpz_poly_complex_roots(roots_.get(), f_.get(), 0, precision);
  }

  std::vector<ProvenRoot> rootsAtThisPrecision(const NumberText& text) {
    std::vector<ProvenRoot> found;
    for (slong k = 0; k < roots_.size(); ++k) {
      const acb_struct* z = roots_[k];
      const bool real = arb_is_zero(acb_imagref(z));
      if (!real && !arb_is_positive(acb_imagref(z))) continue;  // the lower member of a pair
      ProvenRoot root{.z = {arf_get_d(arb_midref(acb_realref(z)), ARF_RND_NEAR),
                            arf_get_d(arb_midref(acb_imagref(z)), ARF_RND_NEAR)},
                      .multiplicity = multiplicity_,
                      .real = real};
      if (roots_.size() == 1) root.z = linearRoot();
      root.realText = partText(k, real ? Part::realRoot : Part::realPart, text);
      if (!real) root.imaginaryText = partText(k, Part::imaginaryPart, text);
      if (real && valueOf_) root.valueText = valueText(k, text);
      found.push_back(std::move(root));
    }
    return found;
  }

  /// The root -c0/c1 of a factor c1·x + c0, as the double nearest to it.
  double linearRoot() const {
    Fraction root;
    fmpq_set_fmpz_frac(root.get(), fmpz_poly_get_coeff_ptr(f_.get(), 0), fmpz_poly_get_coeff_ptr(f_.get(), 1));
    fmpq_neg(root.get(), root.get());
    return fmpq_get_d(root.get());
  }

  /// The text of one part of root k, where both ends of its ball have one text, or where the part is proven to be
  /// the simplest fraction between them, which is each break of the text that the ball holds once it is narrow.
  std::optional<std::string> partText(slong k, Part part, const NumberText& text) {
    const arb_struct* x = part == Part::imaginaryPart ? acb_imagref(roots_[k]) : acb_realref(roots_[k]);
    Fraction lo, hi;
    if (!setEnds(lo.get(), hi.get(), x, precision_)) return std::nullopt;
    const std::string low = text(rationalOf(lo.get()));
    if (low == text(rationalOf(hi.get()))) return low;
    Fraction b;
    fmpq_simplest_between(b.get(), lo.get(), hi.get());
    if (isExactly(k, part, b.get())) return text(rationalOf(b.get()));
    return std::nullopt;
  }

  /// Whether the part of root k is b.
  bool isExactly(slong k, Part part, const fmpq* b) {
    const acb_struct* z = roots_[k];
    if (part == Part::realRoot) {
      Fraction value;
      fmpq_poly_evaluate_fmpq(value.get(), exact_.get(), b);
      return fmpq_is_zero(value.get()) && arb_contains_fmpq(acb_realref(z), b);
    }
    const bool vertical = part == Part::realPart;
    if (!arb_contains_fmpq(vertical ? acb_realref(z) : acb_imagref(z), b)) return false;
    QPoly g;
    commonPart(g.get(), b, vertical);
    if (fmpq_poly_degree(g.get()) < 1) return false;
    // Each real root t of g gives a root of f on the line, b + i·t or t + i·b.
    return isAmong(RealRoots(g.get()), k, [&](acb_struct* w, const arb_struct* t, slong precision) {
      arb_set_fmpq(vertical ? acb_realref(w) : acb_imagref(w), b, precision);
      arb_set(vertical ? acb_imagref(w) : acb_realref(w), t);
    });
  }

  /// Whether root k of f is the place of one of the real roots t of a polynomial whose real roots give roots of f
  /// there: where the ball of the place meets the ball of root k and no other.
  bool isAmong(const RealRoots& places, slong k,
               const std::function<void(acb_struct* w, const arb_struct* t, slong precision)>& place) const {
    Balls balls(places.degree());
    for (std::size_t r = 0;; ++r) {
      for (slong precision = precision_;; precision *= 2) {
        if (precision > kLastPrecision) return false;
        const std::vector<const acb_struct*> real = places.at(balls, precision);
        if (r >= real.size()) return false;
        Point w;
        place(w.get(), acb_realref(real[r]), precision);
        if (!acb_overlaps(w.get(), roots_[k])) break;  // another root
        if (meets(w.get()) == 1) return true;
      }
    }
  }

  /// The text of q = `valueOf_` at the real root k, where both ends of its ball have one text, or where q is proven to
  /// be the simplest fraction b between them there: root k is a root of gcd(f, q - b).
  std::optional<std::string> valueText(slong k, const NumberText& text) const {
    Real value;
    valueAt(value.get(), acb_realref(roots_[k]));
    Fraction lo, hi;
    if (!setEnds(lo.get(), hi.get(), value.get(), precision_)) return std::nullopt;
    const std::string low = text(rationalOf(lo.get()));
    if (low == text(rationalOf(hi.get()))) return low;
    Fraction b;
    fmpq_simplest_between(b.get(), lo.get(), hi.get());
    QPoly shifted, common;
    fmpq_poly_set(shifted.get(), valueOf_);
    Fraction constant;
    fmpq_poly_get_coeff_fmpq(constant.get(), shifted.get(), 0);
    fmpq_sub(constant.get(), constant.get(), b.get());
    fmpq_poly_set_coeff_fmpq(shifted.get(), 0, constant.get());
    fmpq_poly_gcd(common.get(), exact_.get(), shifted.get());
    if (fmpq_poly_degree(common.get()) < 1) return std::nullopt;
    const bool exact =
        isAmong(RealRoots(common.get()), k, [](acb_struct* w, const arb_struct* t, slong) { acb_set_arb(w, t); });
    return exact ? std::optional(text(rationalOf(b.get()))) : std::nullopt;
  }

  void valueAt(arb_struct* value, const arb_struct* x) const {
    Real term;
    Fraction coefficient;
    arb_zero(value);
    for (slong i = fmpq_poly_degree(valueOf_); i >= 0; --i) {
      arb_mul(value, value, x, precision_);
      fmpq_poly_get_coeff_fmpq(coefficient.get(), valueOf_, i);
      arb_set_fmpq(term.get(), coefficient.get(), precision_);
      arb_add(value, value, term.get(), precision_);
    }
  }

  /// How many of the balls of the roots meet w.
  int meets(const acb_struct* w) const {
    int count = 0;
    for (slong i = 0; i < roots_.size(); ++i) count += acb_overlaps(w, roots_[i]);
    return count;
  }

  /// The greatest common divisor of the real and the imaginary part of f on the line x = b (vertical: f(b + i·t)) or
  /// y = b (f(t + i·b)), a polynomial in t. With D_j = f^(j)/j!, f(s + i·u) = Σ D_j(s)·(i·u)^j.
  void commonPart(fmpq_poly_struct* g, const fmpq* b, bool vertical) const {
    QPoly parts[2], d, term;
    fmpq_poly_set(d.get(), exact_.get());
    Fraction scale, value, power;
    fmpq_one(power.get());  // b^j for the horizontal line
    for (slong j = 0; fmpq_poly_degree(d.get()) >= 0; ++j) {
      // i^j: real for even j, with the sign (-1)^(j/2); imaginary for odd j, with (-1)^((j-1)/2).
      const int sign = (j / 2) % 2 == 0 ? 1 : -1;
      QPoly& part = parts[j % 2];
      if (vertical) {
        fmpq_poly_evaluate_fmpq(value.get(), d.get(), b);
        fmpq_poly_zero(term.get());
        fmpq_poly_set_coeff_fmpq(term.get(), j, value.get());
      } else {
        fmpq_poly_scalar_mul_fmpq(term.get(), d.get(), power.get());
        fmpq_mul(power.get(), power.get(), b);
      }
      if (sign < 0) fmpq_poly_neg(term.get(), term.get());
      fmpq_poly_add(part.get(), part.get(), term.get());
      fmpq_poly_derivative(d.get(), d.get());
      fmpq_set_si(scale.get(), 1, static_cast<ulong>(j + 1));
      fmpq_poly_scalar_mul_fmpq(d.get(), d.get(), scale.get());
    }
    fmpq_poly_gcd(g, parts[0].get(), parts[1].get());
  }

  ZPoly f_;
  QPoly exact_;
  std::size_t multiplicity_;
  Balls roots_;
  slong precision_ = kFirstPrecision;
  const fmpq_poly_struct* valueOf_;
};

/// Real roots first, ascending; then the pairs by their real parts, and those of one real part by their imaginary
/// parts. The centres of the balls lie within 2^-64 of a root's size of it.
bool rootOrder(const ProvenRoot& x, const ProvenRoot& y) {
  if (x.real != y.real) return x.real;
  const double apart = 0x1p-50 * std::max(std::abs(x.z), std::abs(y.z));
  return std::abs(x.z.real() - y.z.real()) > apart ? x.z.real() < y.z.real() : x.z.imag() < y.z.imag();
}

}  // namespace

std::vector<ProvenRoot> provenRoots(const std::vector<Rational>& c, const NumberText& text,
                                    const std::vector<Rational>& valueOf) {
  QPoly q;
  setExactly(q.get(), valueOf);
  ZPoly p;
  integerPolynomial(p.get(), c);
  std::vector<ProvenRoot> roots;
  if (fmpz_poly_degree(p.get()) < 1) return roots;
  fmpz_poly_factor_t factors;
  fmpz_poly_factor_init(factors);
  fmpz_poly_factor_squarefree(factors, p.get());
  for (slong i = 0; i < factors->num; ++i) {
    Factor factor(factors->p + i, static_cast<std::size_t>(factors->exp[i]), valueOf.empty() ? nullptr : q.get());
    for (ProvenRoot& root : factor.roots(text)) roots.push_back(std::move(root));
  }
  fmpz_poly_factor_clear(factors);
  std::ranges::sort(roots, rootOrder);
  return roots;
}

std::vector<Rational> characteristicPolynomial(const std::vector<std::vector<Rational>>& a) {
  const auto n = static_cast<slong>(a.size());
  fmpq_mat_t matrix;
  fmpq_mat_init(matrix, n, n);
  for (slong i = 0; i < n; ++i) {
    for (slong j = 0; j < n; ++j) setExactly(fmpq_mat_entry(matrix, i, j), a[i][j]);
  }
  QPoly p;
  fmpq_mat_charpoly(p.get(), matrix);
  fmpq_mat_clear(matrix);
  std::vector<Rational> c;
  Fraction coefficient;
  for (slong k = 0; k <= fmpq_poly_degree(p.get()); ++k) {
    fmpq_poly_get_coeff_fmpq(coefficient.get(), p.get(), k);
    c.push_back(rationalOf(coefficient.get()));
  }
  return c;
}

}  // namespace numbers
