#include "support/exact_product.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace support {
namespace {

/// Bits of every number: the coefficients of a product of five factors of doubles need about 300.
constexpr mpfr_prec_t kBits = 4096;
/// Halvings of the bracket of a root of f' or f'': its place to 2^-700 of the distance of the doubles about it.
constexpr int kHalvings = 700;
/// Digits of a place written in decimal.
constexpr int kDigits = 300;

class Big {
 public:
  Big() {
    mpfr_init2(v_, kBits);
    mpfr_set_zero(v_, 1);
  }
  explicit Big(double d) : Big() { mpfr_set_d(v_, d, MPFR_RNDN); }
  explicit Big(const std::string& decimal) : Big() {
    if (mpfr_set_str(v_, decimal.c_str(), 10, MPFR_RNDN) != 0) throw std::invalid_argument("no number: " + decimal);
  }
  Big(const Big& other) : Big() { mpfr_set(v_, other.v_, MPFR_RNDN); }
  Big& operator=(const Big& other) {
    mpfr_set(v_, other.v_, MPFR_RNDN);
    return *this;
  }
  ~Big() { mpfr_clear(v_); }
  operator mpfr_ptr() { return v_; }
  operator mpfr_srcptr() const { return v_; }

 private:
  mpfr_t v_;
};

std::string decimal(const Big& x, int digits = kDigits) {
  char* text = nullptr;
  mpfr_asprintf(&text, "%.*Re", digits, static_cast<mpfr_srcptr>(x));
  std::string s(text);
  mpfr_free_str(text);
  return s;
}

using Polynomial = std::vector<Big>;  // from the constant up

Polynomial derived(Polynomial p, int order) {
  for (int k = 0; k < order && !p.empty(); ++k) {
    Polynomial d;
    for (std::size_t i = 1; i < p.size(); ++i) {
      d.emplace_back();
      mpfr_mul_ui(d.back(), p[i], static_cast<unsigned long>(i), MPFR_RNDN);
    }
    p = std::move(d);
  }
  return p;
}

Big valueOf(const Polynomial& p, const Big& x) {
  Big sum;
  for (std::size_t i = p.size(); i-- > 0;) {
    mpfr_mul(sum, sum, x, MPFR_RNDN);
    mpfr_add(sum, sum, p[i], MPFR_RNDN);
  }
  return sum;
}

/// The one root of p strictly between lo and hi, where p has one there and changes its sign.
Big rootBetween(const Polynomial& p, const Big& lo, const Big& hi) {
  // Beside an end where p vanishes too, as f' at a double root, its sign just inside.
  Big width, left, right, mid;
  mpfr_sub(width, hi, lo, MPFR_RNDN);
  mpfr_mul_2si(width, width, -2000, MPFR_RNDN);
  mpfr_add(left, lo, width, MPFR_RNDN);
  mpfr_sub(right, hi, width, MPFR_RNDN);
  const int atLeft = mpfr_sgn(static_cast<mpfr_srcptr>(valueOf(p, left)));
  if (atLeft == 0 || atLeft == mpfr_sgn(static_cast<mpfr_srcptr>(valueOf(p, right))))
    throw std::logic_error("no sign change between the roots");
  for (int step = 0; step < kHalvings; ++step) {
    mpfr_add(mid, left, right, MPFR_RNDN);
    mpfr_mul_2si(mid, mid, -1, MPFR_RNDN);
    const int s = mpfr_sgn(static_cast<mpfr_srcptr>(valueOf(p, mid)));
    if (s == 0) return mid;
    (s == atLeft ? left : right) = mid;
  }
  // A root on a double, as the middle one of three roots on neighbouring doubles, is that double.
  const Big nearest(mpfr_get_d(left, MPFR_RNDN));
  if (mpfr_zero_p(static_cast<mpfr_srcptr>(valueOf(p, nearest)))) return nearest;
  return left;
}

bool within(const Big& x, double from, double to) { return mpfr_cmp_d(x, from) >= 0 && mpfr_cmp_d(x, to) <= 0; }

/// The number a window wrote, and half the unit of its last digit.
std::pair<Big, Big> readShown(std::string_view shown) {
  std::string text(shown);
  std::replace(text.begin(), text.end(), ',', '.');
  const std::size_t e = text.find_first_of("Ee");
  const std::string mantissa = text.substr(0, e);
  const long power = e == std::string::npos ? 0 : std::strtol(text.c_str() + e + 1, nullptr, 10);
  const std::size_t point = mantissa.find('.');
  const long decimals = point == std::string::npos ? 0 : static_cast<long>(mantissa.size() - point - 1);
  Big ten(10.0), exponent, half;
  mpfr_set_si(exponent, power - decimals, MPFR_RNDN);
  mpfr_pow(half, ten, exponent, MPFR_RNDN);
  mpfr_mul_2si(half, half, -1, MPFR_RNDN);
  return {Big(text), half};
}

std::string wrongNumber(std::string_view shown, const Big& truth, std::string_view what) {
  const auto [value, half] = readShown(shown);
  if (mpfr_zero_p(static_cast<mpfr_srcptr>(value))) {
    if (mpfr_zero_p(static_cast<mpfr_srcptr>(truth))) return {};
    return std::string(what) + " shown as 0, where it is " + decimal(truth, 12);
  }
  Big off;
  mpfr_sub(off, value, truth, MPFR_RNDN);
  mpfr_abs(off, off, MPFR_RNDN);
  // The place is known to 2^-700 of the doubles' distance, far below any digit shown.
  Big slack;
  mpfr_mul_2si(slack, half, -200, MPFR_RNDN);
  mpfr_add(slack, slack, half, MPFR_RNDN);
  if (mpfr_cmp(off, slack) <= 0) return {};
  return std::string(what) + " shown as " + std::string(shown) + ", where it is " + decimal(truth, 12);
}

}  // namespace

ExactProduct::ExactProduct(const FactorTerm& term) {
  for (const KnownPlace& r : term.roots) roots_.emplace_back(r.x, r.order);
  std::sort(roots_.begin(), roots_.end());
}

namespace {

Polynomial productOf(const std::vector<std::pair<double, int>>& roots) {
  Polynomial p{Big(1.0)};
  for (const auto& [r, order] : roots) {
    for (int k = 0; k < order; ++k) {
      // p·(x - r)
      Polynomial next(p.size() + 1);
      for (std::size_t i = 0; i < p.size(); ++i) {
        mpfr_add(next[i + 1], next[i + 1], p[i], MPFR_RNDN);
        Big t;
        mpfr_mul_d(t, p[i], r, MPFR_RNDN);
        mpfr_sub(next[i], next[i], t, MPFR_RNDN);
      }
      p = std::move(next);
    }
  }
  return p;
}

/// The roots of q between each two neighbouring places of `between`, and `also`, ascending.
std::vector<Big> rootsBetween(const Polynomial& q, const std::vector<Big>& between, std::vector<Big> also) {
  for (std::size_t i = 1; i < between.size(); ++i) also.push_back(rootBetween(q, between[i - 1], between[i]));
  std::sort(also.begin(), also.end(), [](const Big& a, const Big& b) { return mpfr_cmp(a, b) < 0; });
  return also;
}

}  // namespace

std::vector<std::string> ExactProduct::roots(double from, double to) const {
  std::vector<std::string> found;
  double last = std::nan("");
  for (const auto& [r, order] : roots_) {
    if (r >= from && r <= to && r != last) found.push_back(decimal(Big(r)));
    last = r;
  }
  return found;
}

std::vector<ExactProduct::Turn> ExactProduct::extrema(double from, double to) const {
  const Polynomial p = productOf(roots_);
  std::vector<Big> distinct, doubled;
  for (const auto& [r, order] : roots_) {
    if (order > 2) throw std::logic_error("roots of order 3 and more are not judged");
    distinct.emplace_back(r);
    if (order == 2) doubled.emplace_back(r);
  }
  std::vector<Turn> turns;
  const Polynomial second = derived(p, 2);
  for (const Big& e : rootsBetween(derived(p, 1), distinct, doubled)) {
    if (within(e, from, to)) turns.push_back({decimal(e), mpfr_sgn(static_cast<mpfr_srcptr>(valueOf(second, e))) < 0});
  }
  return turns;
}

std::vector<ExactProduct::Turn> ExactProduct::inflections(double from, double to) const {
  std::vector<Big> turns;
  for (const Turn& t : extrema(-HUGE_VAL, HUGE_VAL)) turns.emplace_back(t.x);
  const Polynomial p = productOf(roots_);
  const Polynomial third = derived(p, 3);
  std::vector<Turn> found;
  for (const Big& w : rootsBetween(derived(p, 2), turns, {})) {
    if (within(w, from, to)) found.push_back({decimal(w), mpfr_sgn(static_cast<mpfr_srcptr>(valueOf(third, w))) < 0});
  }
  return found;
}

std::string ExactProduct::wrongValue(std::string_view shown, const std::string& x, int order) const {
  const Big truth = valueOf(derived(productOf(roots_), order), Big(x));
  return wrongNumber(shown, truth, order == 0 ? "f" : order == 1 ? "f'" : "f''");
}

std::string ExactProduct::wrongPlace(std::string_view shown, const std::string& x) {
  return wrongNumber(shown, Big(x), "the place");
}

std::string ExactProduct::wrongIntercept(std::string_view shown, const std::string& x) const {
  const Polynomial p = productOf(roots_);
  const Big at(x);
  Big c = valueOf(p, at), t = valueOf(derived(p, 1), at);
  mpfr_mul(t, t, at, MPFR_RNDN);
  mpfr_sub(c, c, t, MPFR_RNDN);
  return wrongNumber(shown, c, "the tangent's intercept");
}

std::string ExactProduct::wrongAngle(std::string_view shown, const std::string& x) const {
  Big angle = valueOf(derived(productOf(roots_), 1), Big(x)), pi;
  mpfr_atan(angle, angle, MPFR_RNDN);
  mpfr_const_pi(pi, MPFR_RNDN);
  mpfr_mul_ui(angle, angle, 180, MPFR_RNDN);
  mpfr_div(angle, angle, pi, MPFR_RNDN);
  return wrongNumber(shown, angle, "the slope angle");
}

std::string wrongShown(std::string_view shown, const std::string& truth, std::string_view what) {
  return wrongNumber(shown, Big(truth), what);
}

}  // namespace support
