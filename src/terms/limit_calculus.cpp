#include "terms/limit_calculus.h"

#if __has_include(<flint/arb_hypgeom.h>)
#include <flint/arb_hypgeom.h>
#else
#include <arb_hypgeom.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terms/arb_ball.h"
#include "terms/program.h"
#include "terms/special_functions.h"

// Far out every part of a term is written as an asymptotic expansion in t = sign·x → +∞: a sum of terms
// c·t^p·(ln t)^q·(ln ln t)^r·e^G, G itself a sum of growing c·t^a·(ln t)^b, dominant first, and a remainder that is
// o(t^tail). Comparing two terms compares G first, then p, q and r, which is the order of growth: logarithms ≪ powers ≪
// exponentials. Near a finite value a function is its Taylor series in the vanishing rest, far out its known
// behaviour (arctan t = π/2 − arctan(1/t), ln of a term is the sum of the logarithms of its factors). The
// coefficients are doubles with a bound on their error; where a cancellation leaves a coefficient or an exponent in
// doubt, the rules give up rather than guess.
namespace terms {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
/// Exponents closer than this share of their size are not told apart: rounding may have moved them.
constexpr double kExponentDoubt = 1e-12;
/// An exponent known to within this share of its size still makes a scale, its error kept for every comparison: the
/// ln 1.0001 of 1.0001^x, which the typed decimal leaves in doubt by 10^-12 of itself, outgrows every power of x.
constexpr double kExponentError = 1e-6;
/// At most so many terms of an expansion are followed.
constexpr std::size_t kMostTerms = 8;
/// A value is given where its error is below this share of its size, or of 1.
constexpr double kAccuracy = 1e-10;
/// Bounds of an oscillation closer to 0 than this share of their spread have no certain sign.
constexpr double kBoundDoubt = 1e-9;
/// Whole exponents, as the language takes them, also of a negative base.
constexpr double kWholeExponents = 2147483647;

/// The rounding errors of a·b and a + b, exactly: 0 where the double is the exact result.
double productRounding(double a, double b, double product) { return std::abs(std::fma(a, b, -product)); }
double sumRounding(double a, double b, double sum) {
  const double back = sum - a;
  return std::abs((a - (sum - back)) + (b - back));
}

/// The sign of a difference of exponents, nothing where rounding may have made it.
std::optional<int> signOf(double difference, double size) {
  if (difference == 0) return 0;
  if (!(std::abs(difference) > kExponentDoubt * std::max(1.0, size))) return std::nullopt;
  return difference > 0 ? 1 : -1;
}

struct Monomial;

/// The iterated logarithms that a scale has powers of: t, ln t, ln ln t, ln ln ln t.
constexpr std::size_t kLevels = 4;

/// t^p0·(ln t)^p1·(ln ln t)^p2·(ln ln ln t)^p3·e^(sum of exponent), each term of the exponent growing faster than ln t,
/// so that e^(exponent) outgrows every power of t; where `opaque`, growth beyond every bound of a kind that these
/// cannot write, such as ln ln ln ln t.
struct Scale {
  std::array<double, kLevels> powers{};
  /// How far each power may lie from its double, as that of x^(1 + 10^-20), which rounds to 1.
  std::array<double, kLevels> powerErrors{};
  /// Where a power has an error, it is exactly powerTimes times a real that its key names, which only its copies and
  /// exact multiples share; 0 for none. Two powers of one key and multiple are the same.
  std::array<double, kLevels> powerKeys{}, powerTimes{};
  std::vector<Monomial> exponent;  ///< dominant first
  bool opaque = false;
};

/// Whether the powers of a scale are exact, so that they are what their doubles say.
bool exactPowers(const Scale& s) {
  return std::ranges::all_of(s.powerErrors, [](double e) { return e == 0; });
}

/// c·scale, c known to within `error`. Where c is a multiple of π, as π/2 − arccos u and arctan t − π/2 leave it, that
/// multiple is kept exactly in `pi`, so that multiples which cancel leave exactly 0 and what follows them decides.
struct Monomial {
  double c = 0, error = 0;
  Scale scale;
  double pi = std::numeric_limits<double>::quiet_NaN();  ///< c is exactly pi·π; NaN where it is not known to be
  /// c is exactly keyTimes times the real that `key` names: ln(key) for a positive key, an exact base, as the ln 3
  /// of 3^x; for a negative one a value that only copies of it share. NaN where it is not known to be. Two terms of
  /// one key cancel exactly, where their rounded doubles alone cannot tell 3^x from (3 + 10^-20)^x.
  double key = std::numeric_limits<double>::quiet_NaN(), keyTimes = std::numeric_limits<double>::quiet_NaN();

  bool certain() const { return std::abs(c) > error; }
};

/// A key of its own for a value known only within its error, so that its copies are told to be the same.
thread_local double lastKey = 0;
double freshKey() { return --lastKey; }

/// The keys of the constant subterms of the term being decided, by their instructions: the same subterm, as the 1/3
/// of x^(1/3) in x^(1/3) + 1 and in the x^(1/3) it is divided by, is the same real, which its rounded value with an
/// error does not show.
thread_local std::map<std::string, double> constantKeys;

double keyOf(std::string text) {
  const auto [at, fresh] = constantKeys.try_emplace(std::move(text), 0.0);
  if (fresh) at->second = freshKey();
  return at->second;
}

/// The quotients a/b that keys name, by their key.
thread_local std::map<double, std::pair<double, double>> ratios;

/// The key of the quotient of two exact numbers, which the rules share with the same quotient typed in the term.
double ratioKey(double a, double b) {
  std::string text = "ratio";
  for (const double v : {a, b}) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    text.append(reinterpret_cast<const char*>(&bits), sizeof bits);
  }
  const double key = keyOf(std::move(text));
  ratios[key] = {a, b};
  return key;
}

/// times·a/b for a key that names a/b, where that is a double exactly, as 3·(1/3) = 1.
std::optional<double> exactMultiple(double key, double times) {
  const auto at = ratios.find(key);
  if (at == ratios.end() || !(at->second.second != 0)) return std::nullopt;
  const auto [a, b] = at->second;
  const double numerator = times * a;
  if (std::fma(times, a, -numerator) != 0) return std::nullopt;
  const double q = numerator / b;
  if (std::fma(q, b, -numerator) != 0) return std::nullopt;
  return q;
}

/// Gives a term known only within its error a key of its own where it has none.
void keyed(Monomial& m) {
  if (m.error > 0 && std::isnan(m.key) && std::isnan(m.pi)) {
    m.key = freshKey();
    m.keyTimes = 1;
  }
}

/// Gives a power known only within its error a key of its own where it has none.
void keyedPower(Scale& s, std::size_t level) {
  if (s.powerKeys[level] != 0) {
    if (const std::optional<double> exact = exactMultiple(s.powerKeys[level], s.powerTimes[level])) {
      s.powers[level] = *exact;
      s.powerErrors[level] = 0;
    }
  }
  if (s.powerErrors[level] == 0) {
    s.powerKeys[level] = s.powerTimes[level] = 0;
  } else if (s.powerKeys[level] == 0) {
    s.powerKeys[level] = freshKey();
    s.powerTimes[level] = 1;
  }
}

/// Adds the coefficient of a term, within its error, to a power of a scale. The key stays where the sum is an exact
/// multiple of the real it names.
void addPower(Scale& s, std::size_t level, const Monomial& m) {
  if (m.c == 0 && m.error == 0) return;
  double& power = s.powers[level];
  const double joined = power + m.c, rounding = sumRounding(power, m.c, joined);
  const bool keyed = !std::isnan(m.key) && !std::isnan(m.keyTimes);
  double& key = s.powerKeys[level];
  double& times = s.powerTimes[level];
  if (power == 0 && s.powerErrors[level] == 0) {
    key = keyed ? m.key : 0;
    times = keyed ? m.keyTimes : 0;
  } else if (keyed && key == m.key && sumRounding(times, m.keyTimes, times + m.keyTimes) == 0) {
    times += m.keyTimes;
    if (times == 0) {  // x^(1/3)·x^(-1/3): exactly no power
      power = s.powerErrors[level] = key = 0;
      return;
    }
  } else {
    key = times = 0;
  }
  s.powerErrors[level] += m.error + rounding;
  power = joined;
  keyedPower(s, level);
}

/// The multiple of ln(base) that the sum of two coefficients is, or NaN.
double keyTimesOfSum(const Monomial& a, const Monomial& b) {
  if (!(a.key == b.key)) return std::numeric_limits<double>::quiet_NaN();
  const double sum = a.keyTimes + b.keyTimes;
  return sumRounding(a.keyTimes, b.keyTimes, sum) == 0 ? sum : std::numeric_limits<double>::quiet_NaN();
}

/// The multiple of π that the sum of two coefficients is, or NaN.
double piOfSum(const Monomial& a, const Monomial& b) {
  const double sum = a.pi + b.pi;
  return sumRounding(a.pi, b.pi, sum) == 0 ? sum : std::numeric_limits<double>::quiet_NaN();
}

/// Whether two coefficients are proven to cancel: exact doubles, or the same multiple of π or of one logarithm.
bool cancelsExactly(const Monomial& a, const Monomial& b) {
  if (keyTimesOfSum(a, b) == 0 || piOfSum(a, b) == 0) return true;
  return a.c + b.c == 0 && a.error == 0 && b.error == 0;
}

/// Joins a term to one of the same scale: their coefficients add, exactly 0 where their multiples of π cancel.
void joinTerm(Monomial& at, const Monomial& m) {
  const double joined = at.c + m.c;
  at.pi = piOfSum(at, m);
  const double keyTimes = keyTimesOfSum(at, m);
  at.keyTimes = keyTimes;
  if (std::isnan(keyTimes)) at.key = std::numeric_limits<double>::quiet_NaN();
  if (at.pi == 0 || keyTimes == 0) {
    at.c = at.error = 0;
    return;
  }
  at.error += m.error + sumRounding(at.c, m.c, joined);
  at.c = joined;
}

/// The scale of the `level`-th iterated logarithm of t, the 0-th being t.
Scale iterated(std::size_t level, double power = 1) {
  Scale s;
  s.powers[level] = power;
  return s;
}

std::optional<int> compare(const Scale& x, const Scale& y);

/// The real that a coefficient is exactly, as a text that only the same real shares: its multiple of a key or of π, or
/// its double where that is exact. Nothing where it is known only within its error.
std::optional<std::string> realOf(const Monomial& m) {
  const auto bits = [](double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)); };
  if (!std::isnan(m.key) && !std::isnan(m.keyTimes)) return "k" + bits(m.key) + "*" + bits(m.keyTimes);
  if (!std::isnan(m.pi)) return "p" + bits(m.pi);
  if (m.error == 0) return "c" + bits(m.c);
  return std::nullopt;
}

/// A real that the rules know as q + ln(numerator/denominator), for an exact double q and a fraction in lowest terms,
/// as 1 + ln 2 − ln 3 of e^x·2^x/3^x. The real is 0 only where q is 0 and the fraction 1, as e^q is no fraction for a
/// fraction q other than 0.
struct LogForm {
  double q = 0;
  std::uint64_t numerator = 1, denominator = 1;
};

/// The forms that keys of sums name, by their key.
thread_local std::map<double, LogForm> logForms;

/// Fractions stay below this, so that products of two of them are reckoned exactly.
constexpr std::uint64_t kLargestFraction = std::uint64_t{1} << 62;

/// a·b where that stays below the bound.
std::optional<std::uint64_t> fractionProduct(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  if (p >= kLargestFraction) return std::nullopt;
  return static_cast<std::uint64_t>(p);
}

/// n/d in lowest terms, or nothing where a part is too large.
std::optional<LogForm> reduced(double q, unsigned __int128 n, unsigned __int128 d) {
  if (n == 0 || d == 0 || n >= kLargestFraction || d >= kLargestFraction) return std::nullopt;
  const std::uint64_t g = std::gcd(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(d));
  return LogForm{q, static_cast<std::uint64_t>(n / g), static_cast<std::uint64_t>(d / g)};
}

/// ln(base^times) as a form, for a positive double base and a whole `times`.
std::optional<LogForm> powerForm(double base, double times) {
  constexpr double kMostTimes = 64;
  if (!(base > 0) || times != std::trunc(times) || std::abs(times) > kMostTimes) return std::nullopt;
  int exponent = 0;
  const double mantissa = std::frexp(base, &exponent);  // base = mantissa·2^exponent, mantissa in [1/2, 1)
  const auto whole = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const int shift = exponent - 53;
  if (shift > 8 || shift < -61) return std::nullopt;
  std::optional<LogForm> form =
      reduced(0, shift >= 0 ? whole << shift : whole, shift >= 0 ? 1 : std::uint64_t{1} << -shift);
  LogForm power;
  for (double i = 0; form && i < std::abs(times); ++i) {
    const std::optional<std::uint64_t> n = fractionProduct(power.numerator, form->numerator),
                                       d = fractionProduct(power.denominator, form->denominator);
    if (!n || !d) return std::nullopt;
    power.numerator = *n;
    power.denominator = *d;
  }
  if (!form) return std::nullopt;
  if (times < 0) std::swap(power.numerator, power.denominator);
  return power;
}

/// The form of a coefficient: a multiple of the logarithm of an exact base or of a form, or an exact double.
std::optional<LogForm> logFormOf(const Monomial& m) {
  if (!std::isnan(m.key) && !std::isnan(m.keyTimes)) {
    if (m.key > 0) return powerForm(m.key, m.keyTimes);
    const auto at = logForms.find(m.key);
    if (at == logForms.end() || std::abs(m.keyTimes) != 1) return std::nullopt;
    LogForm form = at->second;
    if (m.keyTimes < 0) {
      form.q = -form.q;
      std::swap(form.numerator, form.denominator);
    }
    return form;
  }
  if (!std::isnan(m.pi) || m.error != 0) return std::nullopt;
  return LogForm{m.c};
}

/// The form of the sum of two coefficients, where both have one and the sum of their q is a double exactly.
std::optional<LogForm> joinedForm(const Monomial& a, const Monomial& b) {
  const std::optional<LogForm> x = logFormOf(a), y = logFormOf(b);
  if (!x || !y) return std::nullopt;
  const double q = x->q + y->q;
  if (sumRounding(x->q, y->q, q) != 0) return std::nullopt;
  const std::optional<LogForm> n = reduced(q, x->numerator, y->denominator),
                               m = reduced(q, y->numerator, x->denominator);
  if (!n || !m) return std::nullopt;
  const std::optional<std::uint64_t> numerator = fractionProduct(n->numerator, m->numerator),
                                     denominator = fractionProduct(n->denominator, m->denominator);
  if (!numerator || !denominator) return std::nullopt;
  return LogForm{q, *numerator, *denominator};
}

/// The fraction as a double, where it is one exactly.
std::optional<double> exactFraction(const LogForm& form) {
  const auto n = static_cast<double>(form.numerator), d = static_cast<double>(form.denominator);
  if (static_cast<std::uint64_t>(n) != form.numerator || static_cast<std::uint64_t>(d) != form.denominator)
    return std::nullopt;
  const double r = n / d;
  if (std::fma(r, d, -n) != 0) return std::nullopt;
  return r;
}

/// Writes a form into a coefficient that is not 0: as an exact double, a multiple of the logarithm of an exact base,
/// or a key of its own that names the form.
void applyForm(Monomial& m, const LogForm& form) {
  m.pi = std::numeric_limits<double>::quiet_NaN();
  if (form.numerator == form.denominator) {
    m.c = form.q;
    m.error = 0;
    m.key = m.keyTimes = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  m.keyTimes = 1;
  if (const std::optional<double> base = exactFraction(form); base && form.q == 0) {
    m.key = *base;
    return;
  }
  m.key = keyOf("form" + std::to_string(std::bit_cast<std::uint64_t>(form.q)) + ":" + std::to_string(form.numerator) +
                "/" + std::to_string(form.denominator));
  logForms[m.key] = form;
}

/// Gives the sum of two coefficients that no key shares, as 1 − ln 2 of e^x/2^x, a key that names that sum, so that
/// the same sum made again, as in x·e^x/2^x beside e^x/2^x, is told to be the same real and cancels exactly against
/// it. Leaves the key as it is where either real is known only within its error.
void keySum(Monomial& sum, const Monomial& a, const Monomial& b) {
  if (!std::isnan(sum.key) && !std::isnan(sum.keyTimes)) return;
  if (!std::isnan(sum.pi) || (sum.c == 0 && sum.error == 0)) return;
  std::optional<std::string> x = realOf(a), y = realOf(b);
  if (!x || !y) return;
  if (*y < *x) std::swap(x, y);
  sum.key = keyOf("sum" + *x + "+" + *y);
  sum.keyTimes = 1;
}

/// The terms of two exponents, the second times `ySign`, joined where they are of one scale, dominant first; nothing
/// where their order or a cancellation is in doubt. Where `lenient`, a cancellation in doubt leaves its term, with an
/// error without bound, for a comparison that a more dominant term may still decide.
std::optional<std::vector<Monomial>> exponentSum(const std::vector<Monomial>& x, const std::vector<Monomial>& y,
                                                 double ySign, bool lenient = false) {
  std::vector<Monomial> joined;
  const auto place = [&](Monomial m) {
    if (!std::isfinite(m.c)) return false;
    for (auto at = joined.begin(); at != joined.end(); ++at) {
      const std::optional<int> c = compare(m.scale, at->scale);
      if (!c) return false;
      if (*c > 0) {
        joined.insert(at, std::move(m));
        return true;
      }
      if (*c == 0) {
        // A sum of 0 is a cancellation only where it is proven: x·1 and x·(1 + 10^-20) give one double.
        const double sum = at->c + m.c;
        const std::optional<LogForm> form = joinedForm(*at, m);
        const bool exact = cancelsExactly(*at, m) || (form && form->q == 0 && form->numerator == form->denominator);
        const bool doubt = !exact && (sum == 0 || std::abs(sum) <= kExponentDoubt * (std::abs(at->c) + std::abs(m.c)));
        if (!std::isfinite(sum) || (doubt && !lenient)) return false;
        const Monomial before = *at;
        at->error = exact ? 0 : doubt ? HUGE_VAL : at->error + m.error + sumRounding(at->c, m.c, sum);
        at->c = exact ? 0 : sum;
        at->pi = piOfSum(*at, m);
        at->keyTimes = keyTimesOfSum(*at, m);
        if (std::isnan(at->keyTimes)) at->key = std::numeric_limits<double>::quiet_NaN();
        if (!exact && form) {
          applyForm(*at, *form);
        } else if (!exact && !doubt) {
          keySum(*at, before, m);
        }
        return true;
      }
    }
    joined.push_back(std::move(m));
    return true;
  };
  for (const Monomial& m : x) {
    if (!place(m)) return std::nullopt;
  }
  for (Monomial m : y) {
    m.c *= ySign;
    m.pi *= ySign;
    m.keyTimes *= ySign;
    if (!place(std::move(m))) return std::nullopt;
  }
  std::erase_if(joined, [](const Monomial& m) { return m.c == 0 && m.error == 0; });
  for (Monomial& m : joined) {
    if (std::isfinite(m.error)) keyed(m);
  }
  return joined;
}

std::optional<int> growth(const Scale& s);

/// Comparisons of scales left to the term being decided. Exponentials nested in exponentials compare their exponents
/// term by term, which a term of thousands of characters could make take minutes; beyond this many the rules give up,
/// within a tenth of a second, and leave the term to the enclosures.
constexpr long kMostComparisons = 1000000;
thread_local long comparisonsLeft = kMostComparisons;

/// The sign of the difference of two powers of one level, nothing where their errors or rounding leave it in doubt:
/// powers are the same only where both are exact.
std::optional<int> comparePowers(const Scale& x, const Scale& y, std::size_t level) {
  const double u = x.powers[level], v = y.powers[level];
  const double error = x.powerErrors[level] + y.powerErrors[level];
  if (x.powerKeys[level] != 0 && x.powerKeys[level] == y.powerKeys[level] && x.powerTimes[level] == y.powerTimes[level])
    return 0;
  const std::optional<int> s = signOf(u - v, std::max(std::abs(u), std::abs(v)));
  if (error == 0 || !s) return s;
  if (*s == 0 || !(std::abs(u - v) > 2 * error)) return std::nullopt;
  return s;
}

/// Which of two scales grows faster: 1, 0 where they are the same, -1; nothing where that is in doubt.
std::optional<int> compare(const Scale& x, const Scale& y) {
  if (--comparisonsLeft < 0) return std::nullopt;
  if (x.opaque || y.opaque) {
    if (x.opaque && y.opaque) return std::nullopt;
    const std::optional<int> other = growth(x.opaque ? y : x);
    if (!other || *other > 0) return std::nullopt;
    return x.opaque ? 1 : -1;
  }
  // The most dominant term of the difference decides, whatever rounding leaves in doubt below it.
  const std::optional<std::vector<Monomial>> e = exponentSum(x.exponent, y.exponent, -1, true);
  if (!e) return std::nullopt;
  if (!e->empty()) {
    if (!e->front().certain()) return std::nullopt;
    return e->front().c > 0 ? 1 : -1;
  }
  for (std::size_t level = 0; level < kLevels; ++level) {
    const std::optional<int> s = comparePowers(x, y, level);
    if (!s || *s != 0) return s;
  }
  return 0;
}

/// 1 for a growing scale, 0 for a constant, -1 for a vanishing one.
std::optional<int> growth(const Scale& s) { return compare(s, Scale{}); }

std::optional<Scale> times(const Scale& x, const Scale& y) {
  if (x.opaque || y.opaque) return std::nullopt;
  std::optional<std::vector<Monomial>> e = exponentSum(x.exponent, y.exponent, 1);
  if (!e) return std::nullopt;
  Scale r{x.powers, x.powerErrors, x.powerKeys, x.powerTimes, std::move(*e)};
  for (std::size_t level = 0; level < kLevels; ++level)
    addPower(r, level,
             {y.powers[level],
              y.powerErrors[level],
              {},
              std::numeric_limits<double>::quiet_NaN(),
              y.powerKeys[level] == 0 ? std::numeric_limits<double>::quiet_NaN() : y.powerKeys[level],
              y.powerTimes[level]});
  return r;
}

/// The scale to the power w: each exponent times w, within its error times |w| and the rounding of the product.
Scale raised(Scale s, double w) {
  for (std::size_t level = 0; level < kLevels; ++level) {
    const double p = s.powers[level] * w, rounding = productRounding(s.powers[level], w, p);
    s.powerErrors[level] = s.powerErrors[level] * std::abs(w) + rounding;
    const double times = s.powerTimes[level] * w;
    const bool exactTimes = productRounding(s.powerTimes[level], w, times) == 0;
    s.powerTimes[level] = exactTimes ? times : 0;
    if (!exactTimes) s.powerKeys[level] = 0;
    s.powers[level] = p;
    keyedPower(s, level);
  }
  for (Monomial& m : s.exponent) {
    const double c = m.c * w, rounding = productRounding(m.c, w, c);
    const double keyTimes = m.keyTimes * w;
    m.keyTimes = productRounding(m.keyTimes, w, keyTimes) == 0 ? keyTimes : std::numeric_limits<double>::quiet_NaN();
    m.error = m.error * std::abs(w) + rounding;
    m.c = c;
    const double pi = m.pi * w;
    m.pi = productRounding(m.pi, w, pi) == 0 ? pi : std::numeric_limits<double>::quiet_NaN();
    if (std::isnan(m.keyTimes)) m.key = std::numeric_limits<double>::quiet_NaN();
    keyed(m);
  }
  return s;
}

Monomial constant(double c, double error = 0) { return {c, error, {}}; }
/// q·π for an exact q, within a unit of its last place.
Monomial piTimes(double q) {
  const double c = q * std::numbers::pi;
  return {c, kEpsilon * std::abs(c), {}, q};
}

/// The multiple of π that a product is, where one factor is one and the other an exact number; or NaN.
double piOfProduct(const Monomial& x, const Monomial& y) {
  const bool xExact = std::isnan(x.pi) && x.error == 0, yExact = std::isnan(y.pi) && y.error == 0;
  const double p = xExact ? y.pi * x.c : yExact ? x.pi * y.c : std::numeric_limits<double>::quiet_NaN();
  const double factor = xExact ? x.c : y.c, multiple = xExact ? y.pi : x.pi;
  return productRounding(multiple, factor, p) == 0 ? p : std::numeric_limits<double>::quiet_NaN();
}

/// The multiple of a logarithm that a product is, where one factor is one and the other an exact number; or NaN.
double keyTimesOfProduct(const Monomial& x, const Monomial& y) {
  const bool xExact = std::isnan(x.key) && std::isnan(x.pi) && x.error == 0;
  const bool yExact = std::isnan(y.key) && std::isnan(y.pi) && y.error == 0;
  if (xExact == yExact) return std::numeric_limits<double>::quiet_NaN();
  const double factor = xExact ? x.c : y.c, multiple = xExact ? y.keyTimes : x.keyTimes;
  const double p = multiple * factor;
  return productRounding(multiple, factor, p) == 0 ? p : std::numeric_limits<double>::quiet_NaN();
}

/// Whether a coefficient of nonzero factors fell below the normal doubles, as e^-1000 or 10^-200·10^-200 do: it is
/// no longer known to its digits, and 0 in its place would lose the growth it multiplies.
bool belowTheDoubles(double c) { return std::abs(c) < std::numeric_limits<double>::min(); }

std::optional<Monomial> product(const Monomial& x, const Monomial& y) {
  Monomial m{x.c * y.c, 0, {}};
  if (x.c != 0 && y.c != 0 && belowTheDoubles(m.c)) return std::nullopt;
  m.error = std::abs(x.c) * y.error + std::abs(y.c) * x.error + x.error * y.error + productRounding(x.c, y.c, m.c);
  m.pi = piOfProduct(x, y);
  m.key = std::isnan(x.key) ? y.key : x.key;
  m.keyTimes = keyTimesOfProduct(x, y);
  if (std::isnan(m.keyTimes)) m.key = std::numeric_limits<double>::quiet_NaN();
  if (x.scale.opaque || y.scale.opaque) {
    // Opaque growth times anything that does not vanish grows the same unknown way.
    for (const Scale* other : {&x.scale, &y.scale}) {
      if (other->opaque) continue;
      const std::optional<int> g = growth(*other);
      if (!g || *g < 0) return std::nullopt;
    }
    m.scale.opaque = true;
    return m;
  }
  std::optional<Scale> s = times(x.scale, y.scale);
  if (!s) return std::nullopt;
  m.scale = std::move(*s);
  return m;
}

/// f = the sum of `terms` + o(t^tail) far out, or exactly the sum where there is no tail.
struct Expansion {
  std::vector<Monomial> terms;  ///< dominant first, of different scales
  std::optional<Scale> tail;
  /// The sign of f far out where there are no terms to tell it: 1, -1, or 0 where it is not known.
  int sign = 0;

  bool zero() const { return terms.empty() && !tail; }
};

Expansion single(Monomial m) { return {{std::move(m)}, std::nullopt}; }

/// The sign far out, 0 where it is not known.
int signOf(const Expansion& e) {
  if (e.terms.empty()) return e.sign;
  const Monomial& lead = e.terms.front();
  return !lead.certain() ? 0 : lead.c > 0 ? 1 : -1;
}

/// A value a little above both of two that rounding may have made differ, so that it is plainly the larger.
double above(double x, double y, double error) {
  const double larger = std::max(x, y);
  return larger + 4 * kExponentDoubt * std::max(1.0, std::abs(larger)) + 2 * error;
}

/// A scale no smaller than either of two that cannot be told apart, as e^(−2·ln 2·t) and e^((ln 2 − 3·ln 2)·t), which
/// rounding makes differ in the last digit: the first exponent or power in which they differ is raised a little above
/// both, and what follows it no longer counts. A bound for a remainder, o(·), may be so raised: it only claims less.
/// Nothing where they differ in the kind of their parts.
std::optional<Scale> upperBound(const Scale& x, const Scale& y) {
  if (const std::optional<int> c = compare(x, y)) return *c >= 0 ? x : y;
  if (x.opaque || y.opaque || x.exponent.size() != y.exponent.size()) return std::nullopt;
  Scale r = x;
  for (std::size_t i = 0; i < x.exponent.size(); ++i) {
    const Monomial &a = x.exponent[i], &b = y.exponent[i];
    if (compare(a.scale, b.scale) != 0) return std::nullopt;
    if (a.c == b.c && a.error == 0 && b.error == 0) continue;
    r.exponent[i].c = above(a.c, b.c, a.error + b.error);
    r.exponent[i].error = 0;
    r.exponent[i].pi = std::numeric_limits<double>::quiet_NaN();
    r.exponent.resize(i + 1);
    return r;
  }
  for (std::size_t level = 0; level < kLevels; ++level) {
    const double error = x.powerErrors[level] + y.powerErrors[level];
    if (x.powers[level] == y.powers[level] && error == 0) continue;
    r.powers[level] = above(x.powers[level], y.powers[level], error);
    r.powerErrors[level] = r.powerKeys[level] = r.powerTimes[level] = 0;
    std::fill(r.powers.begin() + static_cast<std::ptrdiff_t>(level) + 1, r.powers.end(), 0.0);
    std::fill(r.powerErrors.begin() + static_cast<std::ptrdiff_t>(level) + 1, r.powerErrors.end(), 0.0);
    std::fill(r.powerKeys.begin() + static_cast<std::ptrdiff_t>(level) + 1, r.powerKeys.end(), 0.0);
    std::fill(r.powerTimes.begin() + static_cast<std::ptrdiff_t>(level) + 1, r.powerTimes.end(), 0.0);
    return r;
  }
  return std::nullopt;
}

/// Makes `tail` at least `s`; false where not even a bound above both can be found.
bool raiseTail(std::optional<Scale>& tail, const Scale& s) {
  if (!tail) {
    tail = s;
    return true;
  }
  std::optional<Scale> raised = upperBound(s, *tail);
  if (!raised) return false;
  tail = std::move(*raised);
  return true;
}

/// Drops the terms that the tail swallows; where a term's scale cannot be told from the tail's, the tail is raised
/// above it, and the terms are looked at again.
bool cutAtTail(std::vector<Monomial>& sorted, std::optional<Scale>& tail) {
  if (!tail) return true;
  for (auto at = sorted.begin(); at != sorted.end(); ++at) {
    const std::optional<int> c = compare(at->scale, *tail);
    if (c && *c >= 0) continue;
    if (!c && !raiseTail(tail, at->scale)) return false;
    sorted.erase(at, sorted.end());
    return c ? true : cutAtTail(sorted, tail);
  }
  return true;
}

/// Places a term among those sorted, joining it to one of the same scale. Where rounding leaves in doubt whether two
/// scales are the same, as those of u² and of 2^(−2t) within a series in u = 2^(−t), neither can be kept: both, and
/// what is smaller, go into the remainder.
bool insertTerm(std::vector<Monomial>& sorted, const Monomial& m, std::optional<Scale>& tail) {
  for (auto at = sorted.begin(); at != sorted.end(); ++at) {
    const std::optional<int> c = compare(m.scale, at->scale);
    if (!c) {
      const std::optional<Scale> bound = upperBound(m.scale, at->scale);
      return bound && raiseTail(tail, *bound);
    }
    if (*c > 0) {
      sorted.insert(at, m);
      return true;
    }
    if (*c == 0) {
      joinTerm(*at, m);
      return true;
    }
  }
  sorted.push_back(m);
  return true;
}

/// The terms sorted and joined, those the tail swallows dropped, the rest cut to kMostTerms.
std::optional<Expansion> normalized(Expansion e) {
  std::vector<Monomial> sorted;
  for (const Monomial& m : e.terms) {
    if (!std::isfinite(m.c) || !std::isfinite(m.error)) return std::nullopt;
    if ((m.c != 0 || m.error != 0) && !insertTerm(sorted, m, e.tail)) return std::nullopt;
  }
  std::erase_if(sorted, [](const Monomial& m) { return m.c == 0 && m.error == 0; });
  if (!cutAtTail(sorted, e.tail)) return std::nullopt;
  if (sorted.size() > kMostTerms) {
    sorted.resize(kMostTerms);
    if (!raiseTail(e.tail, sorted.back().scale)) return std::nullopt;
  }
  e.terms = std::move(sorted);
  if (!e.terms.empty()) e.sign = signOf(e);
  return e;
}

std::optional<Expansion> sum(const Expansion& a, const Expansion& b) {
  Expansion r{a.terms, a.tail, signOf(a) == signOf(b) ? signOf(a) : 0};
  r.terms.insert(r.terms.end(), b.terms.begin(), b.terms.end());
  if (b.tail && !raiseTail(r.tail, *b.tail)) return std::nullopt;
  return normalized(std::move(r));
}

Expansion negated(Expansion e) {
  for (Monomial& m : e.terms) {
    m.c = -m.c;
    m.pi = -m.pi;
    m.keyTimes = -m.keyTimes;
  }
  e.sign = -e.sign;
  return e;
}

/// The scale that bounds the whole: its leading term, or its tail.
std::optional<Scale> boundOf(const Expansion& e) {
  if (!e.terms.empty()) return e.terms.front().scale;
  return e.tail;
}

std::optional<Expansion> product(const Expansion& a, const Expansion& b) {
  Expansion r{{}, std::nullopt, signOf(a) * signOf(b)};
  for (const Monomial& x : a.terms) {
    for (const Monomial& y : b.terms) {
      std::optional<Monomial> m = product(x, y);
      if (!m) return std::nullopt;
      r.terms.push_back(std::move(*m));
    }
  }
  // o(t^tail) times the other's bound
  for (const auto& [first, second] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    if (!first->tail) continue;
    const std::optional<Scale> other = boundOf(*second);
    if (!other) continue;
    const std::optional<Scale> s = times(*first->tail, *other);
    if (!s || !raiseTail(r.tail, *s)) return std::nullopt;
  }
  return normalized(std::move(r));
}

std::optional<Expansion> product(const Expansion& a, const Monomial& m) { return product(a, single(m)); }

/// Whether an expansion tends to 0.
bool vanishes(const Expansion& e) {
  const std::optional<Scale> bound = boundOf(e);
  if (!bound) return true;
  const std::optional<int> g = growth(*bound);
  return g && (*g < 0 || (*g == 0 && e.terms.empty()));
}

/// The sum of coefficient[k]·u^k and o(u^n), n the last k, for a vanishing u.
std::optional<Expansion> series(const Expansion& u, const std::vector<Monomial>& coefficients) {
  if (!vanishes(u)) return std::nullopt;
  std::optional<Expansion> r = normalized(single(coefficients.front()));
  Expansion power = u;
  for (std::size_t k = 1; r && k < coefficients.size(); ++k) {
    const std::optional<Expansion> term = product(power, coefficients[k]);
    if (!term) return std::nullopt;
    r = sum(*r, *term);
    if (k + 1 < coefficients.size()) {
      std::optional<Expansion> next = product(power, u);
      if (!next) return std::nullopt;
      power = std::move(*next);
    }
  }
  if (!r || u.zero()) return r;
  const std::optional<Scale> bound = boundOf(power);
  if (bound && !raiseTail(r->tail, *bound)) return std::nullopt;
  return normalized(std::move(*r));
}

/// The part beyond the leading term, relative to it: (f − L)/L, which vanishes.
std::optional<Expansion> relativeRest(const Expansion& f, const Monomial& inverseLead) {
  Expansion rest{{f.terms.begin() + 1, f.terms.end()}, f.tail};
  return product(rest, inverseLead);
}

Monomial inverse(const Monomial& m) {
  const double r = 1 / m.c;
  return {r, m.error / (m.c * m.c) + std::abs(std::fma(r, m.c, -1) * r), raised(m.scale, -1)};
}

/// A bounded part that need not settle: every value lies in [lo, hi] far out. Where it `oscillates`, lo and hi are its
/// lowest and highest limit points and differ; where it `hits` them, it takes them however far out.
struct Band {
  double lo = 0, hi = 0;
  bool oscillates = false, hits = false;
  /// It oscillates at the whole places too, as (-1)^K and sin K do, and sin(πK/2) + sin x does not.
  bool wholeToo = false;
};

/// A part of the term far out.
struct Far {
  enum class Kind : std::uint8_t { Expansion, Bounded, Undefined, NoLimit, Unknown };
  Kind kind = Kind::Unknown;
  Expansion e;
  Band band;
  /// Continuous far out, with no step of INT or SGN inside.
  bool continuous = true;
  /// Without a limit because it has poles however far out, not only because it oscillates.
  bool poles = false;
  /// Without a limit, and continuous with values of both signs however far out: it passes 0 again and again.
  bool passesZero = false;
  /// Without a limit at the whole places too.
  bool wholeToo = false;
  /// Without a limit, and above 0 wherever it has values far out, as e^u of a part without one; or at least 0 there,
  /// as x·(1 + sin x).
  bool positive = false, nonNegative = false;
  /// Without a limit, with values near 0 again and again between values beyond every bound, as x·(1 + sin x) and
  /// x·sin x have.
  bool backToZero = false;
  /// 0 at no whole place far out, as sin k and cos(k/3 + π) are not.
  bool nonzeroAtWholePlaces = false;
  /// Where it is a bounded oscillation times a part that grows, as (-2)^K = (-1)^K·2^K: both, which a factor that
  /// vanishes may tame again, as 3^(-K) does.
  std::optional<Expansion> swingMagnitude;
  Band swing;
  /// Whole at every place far out: INT of a part that grows beyond every bound.
  bool wholeValued = false;
  /// 1 or -1 wherever it has a value far out, at the whole places for a sequence: (-1)^K and cos(πK), whose even
  /// powers are 1.
  bool unit = false;
  /// And every whole number beyond some place is one of its values, as where that part is continuous; at the whole
  /// places of a sequence INT(2·k) skips the odd numbers.
  bool passesEveryWhole = false;
  /// Where the part is INT(u) of a part u that grows, or its negative (`floorSign` -1): u, which bounds it within 1.
  std::optional<Expansion> floorArgument;
  int floorSign = 1;
  /// At whole places, where that u is one whose steps from each whole place to the next vanish (`vanishingSteps`).
  bool floorStepsVanish = false;
  /// Unknown, as a part that grows beyond every bound times one that comes as near 0 as it likes again and again, by
  /// an amount the rules do not know: the values may come back however far out, between any places looked at.
  bool mayComeBack = false;
  /// Unknown, as a circular or step function of a part that the rules do not know: it may swing at any speed.
  bool swingsUnknown = false;
  /// It has values however far out, at the whole places too where they are asked for: as tan of a part that grows,
  /// whose poles a sequence meets at no whole place where that part is a polynomial without π.
  bool valuesFarOut = false;
  /// Where it is known no better, every value far out is at least this, as tan² x is at least 0.
  std::optional<double> atLeast;
};

Far unknown() { return {}; }
Far undefined() { return {Far::Kind::Undefined}; }
Far noLimit(bool poles) { return {.kind = Far::Kind::NoLimit, .poles = poles}; }
Far of(std::optional<Expansion> e, bool continuous = true) {
  if (!e) return unknown();
  return {Far::Kind::Expansion, std::move(*e), {}, continuous};
}
Far bounded(Band band, bool continuous) { return {Far::Kind::Bounded, {}, band, continuous}; }
Far opaque(int sign) { return of(single({static_cast<double>(sign), 0, {.opaque = true}})); }
/// Tends to 0 with no more known than its sign.
Far smallOf(int sign) { return of(Expansion{{}, Scale{}, sign}); }
Far number(double c, double error = 0) { return of(normalized(single(constant(c, error)))); }
Far piNumber(double q) { return of(normalized(single(piTimes(q)))); }
/// a/b for exact a and b, within a unit of its last place, with the key the same quotient typed in the term has.
Far ratio(double a, double b) {
  Monomial m = constant(a / b, kEpsilon * std::abs(a / b));
  m.key = ratioKey(a, b);
  m.keyTimes = 1;
  return of(normalized(single(m)));
}

/// The value it settles on: that of its leading term where that neither grows nor vanishes, or 0.
std::optional<Monomial> settledValue(const Expansion& e) {
  if (e.terms.empty()) return vanishes(e) ? std::optional(constant(0)) : std::nullopt;
  const std::optional<int> g = growth(e.terms.front().scale);
  if (!g || *g > 0) return std::nullopt;
  return *g < 0 ? constant(0) : e.terms.front();
}

/// The growing terms, the constant and the vanishing rest of an expansion.
struct Parts {
  Expansion growing, vanishing;
  Monomial constant;
  bool growingComplete = true;  ///< no tail swallows part of the growth
};

std::optional<Parts> partsOf(const Expansion& e) {
  Parts parts{{}, {}, constant(0), true};
  for (const Monomial& m : e.terms) {
    const std::optional<int> g = growth(m.scale);
    if (!g) return std::nullopt;
    if (*g > 0) parts.growing.terms.push_back(m);
    if (*g == 0) parts.constant = m;
    if (*g < 0) parts.vanishing.terms.push_back(m);
  }
  if (e.tail) {
    const std::optional<int> g = growth(*e.tail);
    if (!g) return std::nullopt;
    if (*g > 0) parts.growingComplete = false;
    parts.vanishing.tail = e.tail;
  }
  return parts;
}

/// A function near a finite value: its Taylor coefficients there, in the vanishing rest; `coefficients` are those at
/// v, and the error of v moves the constant by `slope` times it. Where `exact`, they are the coefficients themselves,
/// as those at 0 are.
Far nearValue(const Parts& parts, const std::vector<double>& coefficients, bool exact = false) {
  // At 0 itself the coefficients are those of the series at 0: 0, 1, 1/2, each as exact as its double.
  const bool atZero = exact || (parts.constant.c == 0 && parts.constant.error == 0);
  std::vector<Monomial> c;
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    const double a = coefficients[k];
    const double moved = k + 1 < coefficients.size() ? (k + 1) * std::abs(coefficients[k + 1]) : 0;
    const double rounding = atZero ? (a * 1024 == std::trunc(a * 1024) ? 0 : kEpsilon / 2) : 4 * kEpsilon;
    c.push_back(constant(a, moved * parts.constant.error + rounding * std::abs(a)));
  }
  return of(series(parts.vanishing, c));
}

/// Whether the parts settle at a finite value, which they then give.
bool settles(const Parts& parts) { return parts.growing.terms.empty() && parts.growingComplete; }

// The functions of the language far out, each as the rules of limits take it.

Far exponential(const Expansion& f);
Far logarithm(const Expansion& f);

/// e^(growing terms) as one scale, or nothing where the terms are of a kind no scale writes.
std::optional<Scale> exponentialScale(const Expansion& growing) {
  Scale s;
  std::vector<Monomial> exponent;
  for (const Monomial& m : growing.terms) {
    const Scale& g = m.scale;
    if (g.opaque || !(m.error <= kExponentError * std::abs(m.c))) return std::nullopt;
    const auto only = std::ranges::find_if(g.powers, [](double p) { return p != 0; });
    const std::size_t level = static_cast<std::size_t>(only - g.powers.begin());
    const bool single = g.exponent.empty() && exactPowers(g) && level < kLevels && *only == 1 &&
                        std::all_of(only + 1, g.powers.end(), [](double p) { return p == 0; });
    const std::optional<int> beyondLogarithm = compare(g, iterated(1));
    if (single && level > 0) {
      // e^(c·ln L) = L^c for each iterated logarithm L, c within its error
      Monomial power = m;
      keyed(power);
      addPower(s, level - 1, power);
    } else if (beyondLogarithm == 1) {
      exponent.push_back(m);  // outgrows every power of t
    } else {
      // between the powers of ln t and those of t, as e^(√(ln t)): no scale here has a place for it
      return std::nullopt;
    }
  }
  std::optional<std::vector<Monomial>> sorted = exponentSum(exponent, {}, 1);
  if (!sorted) return std::nullopt;
  s.exponent = std::move(*sorted);
  return s;
}

Far exponential(const Expansion& f) {
  const std::optional<Parts> parts = partsOf(f);
  if (!parts) return unknown();
  Monomial scale = constant(1);
  int growth = 0;
  if (!parts->growing.terms.empty() || !parts->growingComplete) {
    growth = signOf(parts->growing);
    if (growth == 0) return unknown();
    const std::optional<Scale> s = parts->growingComplete ? exponentialScale(parts->growing) : std::nullopt;
    if (!s) return growth > 0 ? opaque(1) : smallOf(1);
    scale.scale = *s;
  }
  const double v = parts->constant.c, ev = std::exp(v);
  // A constant factor e^v beyond or below the doubles leaves e^u as large or as small as its growing part makes it,
  // as e^(7·(x+8)(x+9)(1-x)(x+7)) tends to 0 beside e^-27000.
  if (belowTheDoubles(ev) || !std::isfinite(ev)) return growth > 0 ? opaque(1) : growth < 0 ? smallOf(1) : unknown();
  const Monomial factor{ev, ev * std::expm1(parts->constant.error) + (v == 0 ? 0 : kEpsilon * ev), scale.scale};
  const std::optional<Expansion> rest =
      series(parts->vanishing, {constant(1), constant(1), constant(0.5), constant(1.0 / 6, kEpsilon / 6)});
  if (!rest) return unknown();
  std::optional<Expansion> r = product(*rest, factor);
  if (r) r->sign = 1;
  return of(std::move(r));
}

/// ln of the leading term: the logarithms of its factors.
std::optional<Expansion> logarithmOfLead(const Monomial& lead) {
  const Scale& s = lead.scale;
  Expansion r;
  r.terms.insert(r.terms.end(), s.exponent.begin(), s.exponent.end());
  // ln of a power of an iterated logarithm is a multiple of the next one
  for (std::size_t level = 0; level + 1 < kLevels; ++level)
    r.terms.push_back({s.powers[level], s.powerErrors[level], iterated(level + 1)});
  const double logarithm = std::log(lead.c);
  Monomial constantPart = constant(logarithm, lead.error / lead.c + kEpsilon * std::abs(logarithm));
  if (lead.error == 0 && std::isnan(lead.pi)) {
    constantPart.key = lead.c;
    constantPart.keyTimes = 1;
  } else if (lead.key < 0 && lead.keyTimes == 1) {
    // the logarithm of a real that only copies share is one too: 1.001^x·1.001^(-x) is 1
    const auto bits = std::bit_cast<std::uint64_t>(lead.key);
    constantPart.key = keyOf("ln" + std::to_string(bits));
    constantPart.keyTimes = 1;
  }
  r.terms.push_back(constantPart);
  // the next logarithm, which no scale writes, is o(the last one)
  if (s.powers[kLevels - 1] != 0) r.tail = iterated(kLevels - 1);
  return normalized(std::move(r));
}

Far logarithm(const Expansion& f) {
  if (f.zero()) return undefined();
  const int sign = signOf(f);
  if (sign < 0) return undefined();
  if (sign == 0) return unknown();
  if (f.terms.empty()) return vanishes(f) ? opaque(-1) : unknown();
  const Monomial& lead = f.terms.front();
  if (lead.scale.opaque) return opaque(1);
  const double last = lead.scale.powers[kLevels - 1];
  if (last != 0 && !(std::abs(last) > lead.scale.powerErrors[kLevels - 1])) return unknown();
  if (last != 0 && lead.scale.exponent.empty() &&
      std::all_of(lead.scale.powers.begin(), lead.scale.powers.end() - 1, [](double p) { return p == 0; })) {
    return opaque(last > 0 ? 1 : -1);
  }
  const std::optional<Expansion> logLead = logarithmOfLead(lead);
  const std::optional<Expansion> u = relativeRest(f, inverse(lead));
  if (!logLead || !u) return unknown();
  const std::optional<Expansion> rest =
      series(*u, {constant(0), constant(1), constant(-0.5), constant(1.0 / 3, kEpsilon / 3)});
  return rest ? of(sum(*logLead, *rest)) : unknown();
}

bool isWhole(double w) { return w == std::trunc(w) && std::abs(w) < kWholeExponents; }

/// Whether `power` is c^w exactly: any power of 1, a whole power whose digits the double holds, as 3² or 0.5² = 0.25,
/// or its reciprocal where that is a double, as 2^-2.
bool exactPower(double c, double w, double power) {
  constexpr double kLongest = 64;
  if (c == 1) return power == 1;
  if (!isWhole(w) || std::abs(w) > kLongest) return false;
  double r = 1;
  for (int i = 0; i < std::abs(w); ++i) {
    const double next = r * c;
    if (productRounding(r, c, next) != 0) return false;
    r = next;
  }
  return w >= 0 ? r == power : std::fma(power, r, -1) == 0;
}

/// The n-th root of a scale: each exponent divided by n, exact where the quotient is, as x³ gives x.
Scale rooted(Scale s, double n) {
  const auto divided = [n](double p, double& error) {
    const double q = p / n;
    error = error / n + std::abs(std::fma(q, n, -p)) / n;
    return q;
  };
  for (std::size_t level = 0; level < kLevels; ++level) {
    const double before = s.powers[level];
    s.powers[level] = divided(before, s.powerErrors[level]);
    const double times = s.powerTimes[level] / n;
    const bool exactTimes = std::fma(times, n, -s.powerTimes[level]) == 0;
    s.powerTimes[level] = exactTimes ? times : 0;
    if (!exactTimes) s.powerKeys[level] = 0;
    keyedPower(s, level);
  }
  for (Monomial& m : s.exponent) {
    m.c = divided(m.c, m.error);
    m.pi = m.key = m.keyTimes = std::numeric_limits<double>::quiet_NaN();
    keyed(m);
  }
  return s;
}

/// A coefficient of a series in w, exact where w is a whole number or a half, within a few units of its last place
/// and the error of w otherwise.
Monomial binomialCoefficient(double v, double w, double wError) {
  return isWhole(2 * w) && wError == 0 ? constant(v) : constant(v, 4 * kEpsilon * std::abs(v) + 4 * wError);
}

/// f^w for a constant exponent, by the language's domains: a negative base only for a whole exponent, 0 only for a
/// positive one, and anything to the power 0 is 1. Where `root` is not 0, the exponent is 1/root, which w rounds.
Far power(const Expansion& f, double w, double root = 0) {
  const double wError = root != 0 ? kEpsilon * w : 0;
  if (w == 0) return number(1);
  if (f.zero()) return w > 0 ? number(0) : undefined();
  const bool whole = isWhole(w);
  const int sign = signOf(f);
  if (!whole && sign < 0) return undefined();
  if (f.terms.empty()) {
    // o(1) to a positive power stays o(1); a negative one may meet zeros.
    if (!vanishes(f) || w < 0 || (!whole && sign == 0)) return unknown();
    return of(Expansion{{}, root != 0 ? rooted(*f.tail, root) : raised(*f.tail, w), sign > 0 ? 1 : 0});
  }
  if (sign == 0) return unknown();
  const Monomial& lead = f.terms.front();
  const double leadSign = whole && lead.c < 0 && std::fmod(w, 2) != 0 ? -1 : 1;
  if (lead.scale.opaque) return w > 0 ? opaque(static_cast<int>(leadSign)) : smallOf(static_cast<int>(leadSign));
  const double c = leadSign * (root == 3 ? std::cbrt(std::abs(lead.c)) : std::pow(std::abs(lead.c), w));
  if (belowTheDoubles(c) || !std::isfinite(c)) return unknown();  // 10^-400 is no 0, nor 10^400 an infinity
  // a root is exact where its power gives the radicand back exactly, as 2 for the cube root of 8
  const bool exact =
      root != 0 ? exactPower(std::abs(c), root, std::abs(lead.c)) : exactPower(std::abs(lead.c), w, std::abs(c));
  const double byExponent = exact ? 0 : 2 * std::abs(std::log(std::abs(lead.c))) * wError;
  const Monomial raisedLead{
      c, std::abs(c) * (std::abs(w) * lead.error / std::abs(lead.c) + byExponent + (exact ? 0 : 2 * kEpsilon)),
      root != 0 ? rooted(lead.scale, root) : raised(lead.scale, w)};
  if (f.terms.size() == 1 && !f.tail) return of(normalized(single(raisedLead)));
  const std::optional<Expansion> u = relativeRest(f, inverse(lead));
  if (!u) return unknown();
  const std::optional<Expansion> binomial =
      series(*u, {constant(1), binomialCoefficient(w, w, wError), binomialCoefficient(w * (w - 1) / 2, w, wError),
                  binomialCoefficient(w * (w - 1) * (w - 2) / 6, w, wError)});
  return binomial ? of(product(*binomial, raisedLead)) : unknown();
}

/// An odd root, the n-th, which the language takes of negative numbers too: −(−f)^(1/n).
Far oddRoot(const Expansion& f, double n) {
  if (f.zero()) return number(0);
  const int sign = signOf(f);
  if (sign > 0) return power(f, 1 / n, n);
  if (sign == 0) return unknown();
  Far r = power(negated(f), 1 / n, n);
  if (r.kind == Far::Kind::Expansion) r.e = negated(r.e);
  return r;
}

Far reciprocal(const Expansion& f) {
  if (f.zero()) return undefined();
  if (f.terms.empty()) return unknown();
  const Monomial& lead = f.terms.front();
  if (!lead.certain()) return unknown();
  if (lead.scale.opaque) return smallOf(lead.c > 0 ? 1 : -1);
  const Monomial inverseLead = inverse(lead);
  if (f.terms.size() == 1 && !f.tail) return of(normalized(single(inverseLead)));
  const std::optional<Expansion> u = relativeRest(f, inverseLead);
  if (!u) return unknown();
  const std::optional<Expansion> geometric = series(*u, {constant(1), constant(-1), constant(1), constant(-1)});
  return geometric ? of(product(*geometric, inverseLead)) : unknown();
}

Far sine(const Expansion& f, bool cosine, bool continuous) {
  const std::optional<Parts> parts = partsOf(f);
  if (!parts) return unknown();
  if (!settles(*parts)) {
    // sin of a continuous part that grows beyond every bound passes through every value of [-1, 1] again and again
    if (signOf(parts->growing) == 0) return unknown();
    return bounded({-1, 1, continuous, continuous}, continuous);
  }
  const double v = parts->constant.c;
  // At a multiple of π/2, which the constant keeps exactly, sine and cosine are 0 and ±1 themselves, so that
  // sin(π + 1/x) − sin π is −1/x + … and not a rounding of sin π times what follows.
  if (const double q = parts->constant.pi; 2 * q == std::trunc(2 * q) && std::abs(q) < kWholeExponents) {
    const double quarter = std::fmod(std::fmod(2 * q, 4) + 4, 4);  // the multiple of π/2, from 0 to 3
    const double s = quarter == 1 ? 1 : quarter == 3 ? -1 : 0, c = quarter == 0 ? 1 : quarter == 2 ? -1 : 0;
    Parts at = *parts;
    at.constant.error = 0;
    if (cosine) return nearValue(at, {c, -s, -c / 2, s / 6}, true);
    return nearValue(at, {s, c, -s / 2, -c / 6}, true);
  }
  const double s = std::sin(v), c = std::cos(v);
  if (cosine) return nearValue(*parts, {c, -s, -c / 2, s / 6});
  return nearValue(*parts, {s, c, -s / 2, -c / 6});
}

Far arcTangent(const Expansion& f) {
  const std::optional<Parts> parts = partsOf(f);
  if (!parts) return unknown();
  if (settles(*parts)) {
    const double v = parts->constant.c, d = 1 / (1 + v * v);
    return nearValue(*parts, {std::atan(v), d, -v * d * d, (3 * v * v - 1) * d * d * d / 3});
  }
  // arctan t = ±π/2 − arctan(1/t)
  const int sign = signOf(parts->growing);
  const Far inverse = reciprocal(f);
  if (sign == 0 || inverse.kind != Far::Kind::Expansion) return unknown();
  const std::optional<Expansion> small =
      series(inverse.e, {constant(0), constant(1), constant(0), constant(-1.0 / 3, kEpsilon / 3)});
  if (!small) return unknown();
  return of(sum(single(piTimes(sign * 0.5)), negated(*small)));
}

/// arcsin near a value within (-1, 1); none beyond ±1, where the language has no values.
Far arcSine(const Expansion& f) {
  const std::optional<Parts> parts = partsOf(f);
  if (!parts) return unknown();
  if (!settles(*parts)) return signOf(parts->growing) == 0 ? unknown() : undefined();
  const double v = parts->constant.c, margin = parts->constant.error;
  if (std::abs(v) - margin > 1) return undefined();
  if (!(std::abs(v) + margin < 1)) return unknown();
  const double root = std::sqrt(1 - v * v);
  return nearValue(*parts, {std::asin(v), 1 / root, v / (2 * root * root * root)});
}

/// INT: far out where f grows, f less a bounded part; at a value between whole numbers, the whole number below it.
Far floorOf(const Expansion& f) {
  const std::optional<Parts> parts = partsOf(f);
  if (!parts) return unknown();
  if (!settles(*parts)) {
    if (parts->growing.terms.empty()) return unknown();
    Expansion r = f;
    if (!raiseTail(r.tail, parts->growing.terms.back().scale)) return unknown();
    return of(normalized(std::move(r)), false);
  }
  const double v = parts->constant.c, below = std::floor(v);
  const double margin = parts->constant.error + 4 * kEpsilon * std::abs(v);
  if (v - below > margin && below + 1 - v > margin) return number(below);
  // At a whole number the side from which f approaches it decides.
  const double whole = std::round(v);
  const std::optional<Expansion> offset = sum(f, single(constant(-whole)));
  if (!offset) return unknown();
  if (offset->zero()) return number(whole);
  const int side = signOf(*offset);
  if (side == 0) return unknown();
  return number(side > 0 ? whole : whole - 1);
}

Far signumOf(const Expansion& f) {
  if (f.zero()) return number(0);
  const int sign = signOf(f);
  return sign == 0 ? unknown() : number(sign);
}

Far absoluteOf(const Expansion& f) {
  const int sign = signOf(f);
  if (f.zero() || sign > 0) return of(f);
  if (sign < 0) return of(negated(f));
  if (vanishes(f)) return of(Expansion{{}, Scale{}, 0});
  return unknown();
}

// The rules of limits for the parts, which may be bounded or have no values.

bool either(const Far& a, const Far& b, Far::Kind kind) { return a.kind == kind || b.kind == kind; }
bool positiveBound(double lo, double hi) { return lo > kBoundDoubt * std::max(std::abs(lo), std::abs(hi)); }

/// A growing expansion plus a bounded part: the bounded part is o(t^s) for any growing scale s.
Far plusBounded(const Expansion& e, bool continuous) {
  const std::optional<Parts> parts = partsOf(e);
  if (!parts || parts->growing.terms.empty() || signOf(parts->growing) == 0) return unknown();
  Expansion r = e;
  if (!raiseTail(r.tail, parts->growing.terms.back().scale)) return unknown();
  return of(normalized(std::move(r)), continuous);
}

/// Whether an expansion is one exact constant.
std::optional<double> exactConstant(const Expansion& e) {
  if (e.tail || e.terms.size() > 1) return std::nullopt;
  if (e.terms.empty()) return 0.0;
  const Monomial& m = e.terms.front();
  const std::optional<int> g = growth(m.scale);
  if (!g || *g != 0 || m.error != 0) return std::nullopt;
  return m.c;
}

/// Whether a part settles at a value, or stays bounded: added to a part without a limit, or times one of them that does
/// not vanish, it leaves it without one.
bool settlesOrIsBounded(const Far& a) {
  if (a.kind == Far::Kind::Bounded) return true;
  if (a.kind != Far::Kind::Expansion) return false;
  const std::optional<Parts> parts = partsOf(a.e);
  return parts && settles(*parts);
}

bool settlesAwayFromZero(const Far& a) {
  if (a.kind != Far::Kind::Expansion) return false;
  const std::optional<Monomial> v = settledValue(a.e);
  return v && v->certain() && settlesOrIsBounded(a);
}

/// INT(u) − INT(v) where u − v settles at d: since u − 1 < INT(u) <= u, a whole number within 1 of d, as the
/// square wave INT(X/32+0.5) − INT(X/32) is 0 or 1. Nothing where the two are no such floors.
std::optional<Far> differenceOfFloors(const Far& a, const Far& b) {
  if (!a.floorArgument || !b.floorArgument || a.floorSign == b.floorSign) return std::nullopt;
  const Far& plus = a.floorSign > 0 ? a : b;
  const Far& minus = a.floorSign > 0 ? b : a;
  const std::optional<Expansion> d = sum(*plus.floorArgument, negated(*minus.floorArgument));
  const std::optional<Parts> parts = d ? partsOf(*d) : std::nullopt;
  if (!parts || !settles(*parts)) return std::nullopt;
  const double v = parts->constant.c, margin = parts->constant.error + 4 * kEpsilon * std::abs(v);
  // Where u runs through every whole number and d is none, the fractional part of u passes both sides of that of d
  // again and again: the difference takes both whole numbers beside d by turns.
  const double below = std::floor(v);
  if (plus.passesEveryWhole && minus.passesEveryWhole && v - below > margin && below + 1 - v > margin) {
    return bounded({below, below + 1, true, true}, false);
  }
  return bounded({std::ceil(v - 1 - margin), std::floor(v + 1 + margin)}, false);
}

/// u − INT(v) where u − v settles at d: d plus the fractional part of v, which a continuous v that grows beyond every
/// bound passes through [0, 1) again and again, as x − INT(x) does; INT(v) + u where u + v settles at d is d less it.
/// Nothing for any other sum.
std::optional<Far> lessFloor(const Far& a, const Far& b) {
  const Far& floor = a.floorArgument ? a : b;
  const Far& other = a.floorArgument ? b : a;
  if (!floor.floorArgument || !floor.passesEveryWhole || other.floorArgument || other.kind != Far::Kind::Expansion) {
    return std::nullopt;
  }
  const bool less = floor.floorSign < 0;
  const std::optional<Expansion> d = sum(other.e, less ? negated(*floor.floorArgument) : *floor.floorArgument);
  const std::optional<Parts> parts = d ? partsOf(*d) : std::nullopt;
  if (!parts || !settles(*parts) || (!parts->constant.certain() && parts->constant.error != 0)) return std::nullopt;
  const double v = parts->constant.c;
  // At whole places the fractional part of a u whose steps vanish comes as close to every value as between them.
  const bool hits = exactConstant(*d).has_value() && !floor.floorStepsVanish;
  return bounded({less ? v : v - 1, less ? v + 1 : v, true, hits, floor.floorStepsVanish}, false);
}

/// ±INT(u) plus a whole number c, which is ±INT(u ± c).
std::optional<Far> floorShifted(const Far& a, const Far& b) {
  const Far& floor = a.floorArgument ? a : b;
  const Far& other = a.floorArgument ? b : a;
  if (!floor.floorArgument || other.floorArgument || other.kind != Far::Kind::Expansion) return std::nullopt;
  const std::optional<double> c = exactConstant(other.e);
  if (!c || *c != std::trunc(*c) || floor.kind != Far::Kind::Expansion) return std::nullopt;
  const std::optional<Expansion> argument = sum(*floor.floorArgument, single(constant(floor.floorSign * *c)));
  if (!argument) return std::nullopt;
  Far r = of(sum(floor.e, other.e), false);
  r.floorArgument = argument;
  r.floorSign = floor.floorSign;
  return r;
}

/// A part known only from below plus a constant: known from below too, as 1 + tan² x is at least 1.
std::optional<Far> belowPlusConstant(const Far& a, const Far& b) {
  const Far& below = a.atLeast ? a : b;
  const Far& other = a.atLeast ? b : a;
  if (!below.atLeast || other.kind != Far::Kind::Expansion) return std::nullopt;
  const std::optional<double> c = exactConstant(other.e);
  if (!c) return std::nullopt;
  Far r = below;
  r.atLeast = *below.atLeast + *c;
  return r;
}

/// Whether a part that settles or stays bounded is at least 0, or above 0, however far out: a constant or a band that
/// is.
bool atLeastZero(const Far& a) {
  if (a.kind == Far::Kind::Bounded) return a.band.lo >= 0;
  const std::optional<double> c = a.kind == Far::Kind::Expansion ? exactConstant(a.e) : std::nullopt;
  return c && *c >= 0;
}
bool aboveZero(const Far& a) {
  if (a.kind == Far::Kind::Bounded) return a.band.lo > 0;
  const std::optional<double> c = a.kind == Far::Kind::Expansion ? exactConstant(a.e) : std::nullopt;
  return c && *c > 0;
}

Far add(const Far& a, const Far& b) {
  if (either(a, b, Far::Kind::Undefined)) return undefined();
  if (std::optional<Far> below = belowPlusConstant(a, b)) return *below;
  if (const std::optional<Far> steps = differenceOfFloors(a, b)) return *steps;
  if (const std::optional<Far> fraction = lessFloor(a, b)) return *fraction;
  if (std::optional<Far> shifted = floorShifted(a, b)) return *shifted;
  if (a.kind == Far::Kind::NoLimit || b.kind == Far::Kind::NoLimit) {
    const Far& swinging = a.kind == Far::Kind::NoLimit ? a : b;
    const Far& other = a.kind == Far::Kind::NoLimit ? b : a;
    if (!settlesOrIsBounded(other)) return unknown();
    // what swings beyond every bound, or towards poles, does so beside a bounded part too
    Far r = noLimit(a.poles || b.poles);
    r.wholeToo = swinging.wholeToo && other.kind != Far::Kind::NoLimit;
    r.positive = (swinging.positive && atLeastZero(other)) || (swinging.nonNegative && aboveZero(other));
    r.nonNegative = (swinging.positive || swinging.nonNegative) && atLeastZero(other);
    return r;
  }
  const bool continuous = a.continuous && b.continuous;
  if (a.kind == Far::Kind::Expansion && b.kind == Far::Kind::Expansion) return of(sum(a.e, b.e), continuous);
  if (a.kind == Far::Kind::Bounded && b.kind == Far::Kind::Bounded) {
    return bounded({a.band.lo + b.band.lo, a.band.hi + b.band.hi}, continuous);
  }
  const Far& band = a.kind == Far::Kind::Bounded ? a : b;
  const Far& other = a.kind == Far::Kind::Bounded ? b : a;
  if (band.kind != Far::Kind::Bounded || other.kind != Far::Kind::Expansion) return unknown();
  const std::optional<Parts> parts = partsOf(other.e);
  if (!parts) return unknown();
  if (!settles(*parts)) return plusBounded(other.e, continuous);
  const double v = parts->constant.c;
  const bool exact = exactConstant(other.e).has_value();
  return bounded(
      {band.band.lo + v, band.band.hi + v, band.band.oscillates, band.band.hits && exact, band.band.wholeToo},
      continuous);
}

Far negate(Far a) {
  a.floorSign = -a.floorSign;
  a.atLeast.reset();  // what was known from below is known from above now
  a.positive = a.nonNegative = false;
  if (a.kind == Far::Kind::Expansion) a.e = negated(a.e);
  if (a.kind == Far::Kind::Bounded) a.band = {-a.band.hi, -a.band.lo, a.band.oscillates, a.band.hits, a.band.wholeToo};
  return a;
}

/// A bounded part times an expansion.
Far boundedTimes(const Band& band, const Expansion& e, bool continuous) {
  if (e.zero()) return number(0);
  const std::optional<Parts> parts = partsOf(e);
  if (!parts) return unknown();
  if (!settles(*parts)) {
    const int sign = signOf(parts->growing);
    if (sign == 0) return unknown();
    if (positiveBound(band.lo, band.hi) || positiveBound(-band.hi, -band.lo)) {
      Far r = opaque(positiveBound(band.lo, band.hi) ? sign : -sign);
      r.swingMagnitude = e;
      r.swing = band;
      r.continuous = continuous;
      return r;
    }
    // Values of both signs, or 0 again and again, however large the factor.
    const bool straddles = band.lo < 0 && band.hi > 0;
    const bool touches = band.hits && (band.lo == 0 || band.hi == 0);
    if (band.oscillates && (straddles || touches)) {
      Far r = noLimit(false);
      r.passesZero = continuous && straddles;
      r.backToZero = touches || r.passesZero;
      r.nonNegative = touches && ((band.lo == 0 && sign > 0) || (band.hi == 0 && sign < 0));
      r.wholeToo = band.wholeToo;
      r.swingMagnitude = e;
      r.swing = band;
      r.continuous = continuous;
      return r;
    }
    Far r = unknown();
    r.mayComeBack = true;
    return r;
  }
  if (vanishes(e)) return of(Expansion{{}, Scale{}, 0}, continuous);
  const Monomial& v = parts->constant;
  if (!v.certain()) return unknown();
  const bool exact = exactConstant(e).has_value();
  const double lo = v.c > 0 ? band.lo * v.c : band.hi * v.c, hi = v.c > 0 ? band.hi * v.c : band.lo * v.c;
  return bounded({lo, hi, band.oscillates, band.hits && exact, band.wholeToo}, continuous);
}

/// The product of two bounded parts; one that swings with both signs keeps swinging beside one of a single sign.
Band bandProduct(const Band& a, const Band& b) {
  const double corners[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  const bool aSigned = positiveBound(a.lo, a.hi) || positiveBound(-a.hi, -a.lo);
  const bool bSigned = positiveBound(b.lo, b.hi) || positiveBound(-b.hi, -b.lo);
  const bool oscillates =
      (a.oscillates && a.lo < 0 && a.hi > 0 && bSigned) || (b.oscillates && b.lo < 0 && b.hi > 0 && aSigned);
  const bool wholeToo = oscillates && (a.oscillates ? a.wholeToo : b.wholeToo);
  return {std::ranges::min(corners), std::ranges::max(corners), oscillates, false, wholeToo};
}

/// A bounded factor beside a part that grows, kept apart from it (`swingMagnitude`) for a factor after them: one that
/// vanishes may tame the growth again, as 2^(-K) tames 2^INT(K/4) = 2^(K/4)·2^(-θ), θ in [0, 1). Nothing where
/// neither factor holds one apart.
std::optional<Far> heldApart(const Far& a, const Far& b, bool continuous) {
  const Far& held = a.swingMagnitude ? a : b;
  const Far& other = a.swingMagnitude ? b : a;
  if (!held.swingMagnitude || held.kind != Far::Kind::Expansion || other.swingMagnitude) return std::nullopt;
  if (other.kind == Far::Kind::Bounded)
    return boundedTimes(bandProduct(held.swing, other.band), *held.swingMagnitude, continuous);
  if (other.kind != Far::Kind::Expansion) return std::nullopt;
  const std::optional<Expansion> magnitude = product(*held.swingMagnitude, other.e);
  if (!magnitude) return std::nullopt;
  return boundedTimes(held.swing, *magnitude, continuous);
}

/// 0 times a part with values however far out is 0 wherever the product has values; a part known to be at least
/// c > 0 (c < 0) times one that grows beyond every bound grows with it (falls with it), as x·(1 + tan² x) ≥ x does.
std::optional<Far> timesPartKnownFromBelow(const Far& a, const Far& b) {
  const Far& part = a.valuesFarOut ? a : b;
  const Far& other = a.valuesFarOut ? b : a;
  if (!part.valuesFarOut || other.kind != Far::Kind::Expansion) return std::nullopt;
  if (other.e.zero()) return number(0);
  if (!part.atLeast || *part.atLeast == 0) return std::nullopt;
  const std::optional<Parts> parts = partsOf(other.e);
  if (!parts || settles(*parts) || *part.atLeast < 0) return std::nullopt;
  const int sign = signOf(parts->growing);
  if (sign == 0) return std::nullopt;
  Far r = opaque(sign);
  r.continuous = false;  // it may jump over values, as across the poles of tan x
  return r;
}

Far multiply(const Far& a, const Far& b) {
  if (either(a, b, Far::Kind::Undefined)) return undefined();
  if (std::optional<Far> known = timesPartKnownFromBelow(a, b)) return *known;
  if (a.kind == Far::Kind::NoLimit || b.kind == Far::Kind::NoLimit) {
    const Far& poles = a.kind == Far::Kind::NoLimit ? a : b;
    const Far& other = a.kind == Far::Kind::NoLimit ? b : a;
    if (poles.swingMagnitude && other.kind == Far::Kind::Expansion) {
      const std::optional<Expansion> magnitude = product(*poles.swingMagnitude, other.e);
      if (magnitude) return boundedTimes(poles.swing, *magnitude, poles.continuous && other.continuous);
    }
    // Beside poles that come back a factor of one sign that keeps finite, as 1/x, leaves them poles.
    if (poles.poles && other.kind == Far::Kind::Expansion && !other.e.zero() && signOf(other.e) != 0) {
      return noLimit(true);
    }
    if (!settlesAwayFromZero(other)) return unknown();
    Far r = noLimit(a.poles || b.poles);
    r.wholeToo = poles.wholeToo;
    return r;
  }
  const bool continuous = a.continuous && b.continuous;
  if (std::optional<Far> held = heldApart(a, b, continuous)) return *held;
  if (a.kind == Far::Kind::Expansion && b.kind == Far::Kind::Expansion) return of(product(a.e, b.e), continuous);
  if (a.kind == Far::Kind::Bounded && b.kind == Far::Kind::Bounded)
    return bounded(bandProduct(a.band, b.band), continuous);
  const Far& band = a.kind == Far::Kind::Bounded ? a : b;
  const Far& other = a.kind == Far::Kind::Bounded ? b : a;
  if (band.kind != Far::Kind::Bounded || other.kind != Far::Kind::Expansion) return unknown();
  return boundedTimes(band.band, other.e, continuous);
}

/// Of a part without a limit that stays above 0, a function that rises or falls throughout (0, ∞), as ln u, √u or
/// 1/u, has none either: it tells the values of that part apart, 0 and ∞ too. ln(e^(-x·(1 + sin(x/1000)))) is 0 at
/// each zero of 1 + sin(x/1000) and falls below every bound between them.
std::optional<Far> monotoneOfPositiveNoLimit(const Far& a, bool staysPositive) {
  if (a.kind != Far::Kind::NoLimit || a.poles || !a.positive) return std::nullopt;
  Far r = noLimit(false);
  r.wholeToo = a.wholeToo;
  r.positive = staysPositive;
  return r;
}

Far reciprocal(const Far& a) {
  if (a.kind == Far::Kind::NoLimit && a.passesZero) return noLimit(true);
  if (std::optional<Far> none = monotoneOfPositiveNoLimit(a, true)) return *none;
  if (a.kind == Far::Kind::Expansion) {
    Far r = reciprocal(a.e);
    r.continuous = a.continuous;
    return r;
  }
  if (a.kind != Far::Kind::Bounded) return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  const Band& band = a.band;
  if (positiveBound(band.lo, band.hi) || positiveBound(-band.hi, -band.lo)) {
    return bounded({1 / band.hi, 1 / band.lo, band.oscillates, band.hits, band.wholeToo}, a.continuous);
  }
  // A continuous part that changes its sign again and again has zeros however far out: poles of the quotient.
  if (a.continuous && band.oscillates && band.lo < 0 && band.hi > 0) return noLimit(true);
  return unknown();
}

/// A function that is continuous and increasing on its domain, applied to a bounded part within that domain.
Far increasingOf(const Far& a, double (*f)(double), double domainFrom) {
  const Band& band = a.band;
  if (!(band.lo > domainFrom)) return band.hi < domainFrom ? undefined() : unknown();
  return bounded({f(band.lo), f(band.hi), band.oscillates, band.hits, band.wholeToo}, a.continuous);
}

/// |u|, or u^n for an even whole n, of a bounded part: monotone on each side of 0. Where the band holds 0, the values
/// lie between 0 and the larger end's image; a continuous part that oscillates across 0 passes it again and again, so
/// that both are limit points, as for sin² x. At the whole places it need not come near 0: (-1)^K·(1 + 1/K) tends to
/// 1 in magnitude, so no oscillation is claimed there.
template <typename Function>
Far evenOfBand(const Far& a, const Function& f) {
  const Band& band = a.band;
  if (band.lo >= 0) return bounded({f(band.lo), f(band.hi), band.oscillates, band.hits, band.wholeToo}, a.continuous);
  if (band.hi <= 0) return bounded({f(band.hi), f(band.lo), band.oscillates, band.hits, band.wholeToo}, a.continuous);
  const bool swings = band.oscillates && a.continuous;
  return bounded({0, std::max(f(band.lo), f(band.hi)), swings, swings && band.hits, false}, a.continuous);
}

/// u^n for a whole n ≥ 1 of a bounded part: an odd power rises and keeps the limit points apart, an even one as
/// `evenOfBand` says.
std::optional<Far> wholePowerOfBand(const Far& a, std::optional<double> w) {
  constexpr double kLargestWhole = 64;
  if (a.kind != Far::Kind::Bounded || !w || *w < 1 || *w > kLargestWhole || !isWhole(*w)) return std::nullopt;
  const auto raised = [n = *w](double v) { return std::pow(v, n); };
  if (std::fmod(*w, 2) == 0) return evenOfBand(a, raised);
  return bounded({raised(a.band.lo), raised(a.band.hi), a.band.oscillates, a.band.hits, a.band.wholeToo}, a.continuous);
}

Far power(const Far& a, const Far& b);

Far logarithm(const Far& a) {
  if (std::optional<Far> none = monotoneOfPositiveNoLimit(a, false)) return *none;
  if (a.kind == Far::Kind::Bounded)
    return increasingOf(
        a, [](double v) { return std::log(v); }, 0);
  if (a.kind != Far::Kind::Expansion) return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  Far r = logarithm(a.e);
  r.continuous = a.continuous;
  return r;
}

/// A continuous function that rises from one end of the line to the other, as e^u and arctan u, of a part without a
/// limit and without poles: it has none either, since it tells the values of that part apart, the infinite ones too.
/// e^(-x·(1 + sin x)) is 1 at each zero of 1 + sin x and tends to 0 between them.
std::optional<Far> risingOfNoLimit(const Far& a) {
  if (a.kind != Far::Kind::NoLimit || a.poles) return std::nullopt;
  Far r = noLimit(false);
  r.wholeToo = a.wholeToo;
  return r;
}

Far exponential(const Far& a) {
  if (std::optional<Far> none = risingOfNoLimit(a)) {
    none->positive = true;
    return *none;
  }
  if (a.kind == Far::Kind::Bounded)
    return increasingOf(
        a, [](double v) { return std::exp(v); }, -HUGE_VAL);
  if (a.kind != Far::Kind::Expansion) return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  Far r = exponential(a.e);
  r.continuous = a.continuous;
  return r;
}

/// Whether a constant is exact as a double: a multiple of 1/1024, as whole numbers and the halves of cosh and sinh.
bool exactDouble(double c) { return c * 1024 == std::trunc(c * 1024); }

/// a·c, where c is exact or, as 1/ln 10, within a unit of its last place.
Far times(const Far& a, double c) { return multiply(a, number(c, exactDouble(c) ? 0 : kEpsilon * std::abs(c))); }

/// a^b: for a constant exponent by the language's domains, for a varying one e^(b·ln a) where a is positive far out.
/// An even power of a part with values far out but without a limit, as tan² x: at least 0, and no more known.
std::optional<Far> evenPowerBelow(const Far& a, std::optional<double> w) {
  if (!w || !a.valuesFarOut || a.kind != Far::Kind::NoLimit || *w < 2 || std::fmod(*w, 2) != 0) return std::nullopt;
  Far r = unknown();
  r.valuesFarOut = true;
  r.atLeast = 0;
  return r;
}

Far power(const Far& a, const Far& b) {
  if (either(a, b, Far::Kind::Undefined)) return undefined();
  const bool continuous = a.continuous && b.continuous;
  const std::optional<double> w =
      b.kind == Far::Kind::Expansion && !b.e.tail && b.e.terms.size() <= 1 ? exactConstant(b.e) : std::nullopt;
  // ±1 to an even power is 1, to an odd one itself.
  if (a.unit && w && isWhole(*w)) return std::fmod(*w, 2) == 0 ? number(1) : a;
  if (std::optional<Far> below = evenPowerBelow(a, w)) return *below;
  if (w && *w != 0) {
    if (std::optional<Far> none = monotoneOfPositiveNoLimit(a, true)) return *none;
  }
  // A positive power rises throughout [0, ∞) and tells 0 apart too, as √(x·(1 + sin x)) does.
  if (w && *w > 0 && a.kind == Far::Kind::NoLimit && !a.poles && a.nonNegative) {
    Far r = noLimit(false);
    r.wholeToo = a.wholeToo;
    r.nonNegative = true;
    return r;
  }
  if (w && a.kind == Far::Kind::Expansion) {
    Far r = power(a.e, *w);
    r.continuous = continuous;
    return r;
  }
  if (std::optional<Far> band = wholePowerOfBand(a, w)) {
    band->continuous = continuous;
    return *band;
  }
  if (w && a.kind == Far::Kind::Bounded && positiveBound(a.band.lo, a.band.hi)) {
    const double lo = std::pow(a.band.lo, *w), hi = std::pow(a.band.hi, *w);
    return bounded({std::min(lo, hi), std::max(lo, hi), a.band.oscillates, a.band.hits, a.band.wholeToo}, continuous);
  }
  // -1 to a whole exponent is 1 or -1, by turns where the exponent takes every whole number far out, as
  // (-1)^INT(X/4).
  if (a.kind == Far::Kind::Expansion && exactConstant(a.e) == -1.0 && b.wholeValued) {
    Far r = bounded({-1, 1, b.passesEveryWhole, b.passesEveryWhole, b.passesEveryWhole}, false);
    r.unit = true;
    return r;
  }
  const std::optional<double> c = a.kind == Far::Kind::Expansion ? exactConstant(a.e) : std::nullopt;
  // c^w = (-1)^w·|c|^w for a negative c and a whole w, as (-2)^INT(K/4).
  if (c && *c < 0 && b.wholeValued) return multiply(power(number(-1), b), power(number(-*c), b));
  // c^INT(u) = c^u·c^(-θ) with θ = u - INT(u) in [0, 1): a factor between 1 and 1/c.
  if (c && *c > 0 && b.floorArgument && b.floorSign > 0) {
    return multiply(exponential(times(of(*b.floorArgument), std::log(*c))),
                    bounded({std::min(1.0, 1 / *c), std::max(1.0, 1 / *c)}, false));
  }
  const bool positive = a.kind == Far::Kind::Expansion
                            ? signOf(a.e) > 0 && !a.e.terms.empty()
                            : a.kind == Far::Kind::Bounded && positiveBound(a.band.lo, a.band.hi);
  if (!positive) return unknown();
  return exponential(multiply(b, logarithm(a)));
}

/// FRAC, x − trunc x: near a value between whole numbers, or near 0, where it is the part itself.
Far fractionalPart(const Expansion& f) {
  const std::optional<Parts> parts = partsOf(f);
  if (!parts || !settles(*parts)) return unknown();
  const double v = parts->constant.c, margin = parts->constant.error + 4 * kEpsilon * std::abs(v);
  if (v == 0 && parts->constant.error == 0) return of(f);
  if (!(std::abs(v - std::round(v)) > margin)) return unknown();
  return of(sum(f, single(constant(-std::trunc(v)))));
}

// The keywords of the language that have rules here, each from the rules above or from the functions it is made of.

Far call(std::string_view name, const Far& a);

/// A rule that needs an expansion: a bounded part, or one without a limit, is left open.
template <Far (*rule)(const Expansion&)>
Far ofExpansion(const Far& a) {
  if (a.kind != Far::Kind::Expansion) return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  Far r = rule(a.e);
  r.continuous = r.continuous && a.continuous;
  return r;
}

/// arcsin of a part that settles at ±1 from inside: arcsin(±(1 − w)) = ±(π/2 − √(2w)·(1 + w/12 + …)) for a vanishing
/// w > 0, so that (ARCSIN(X)-PI/2)/SQRT(1-X) tends to −√2 at 1; no value where w < 0, beyond the domain; else as
/// `arcSine` reads it.
Far arcSineOf(const Far& a) {
  const std::optional<Parts> parts = a.kind == Far::Kind::Expansion ? partsOf(a.e) : std::nullopt;
  if (!parts || !settles(*parts)) return ofExpansion<arcSine>(a);
  const double v = parts->constant.c;
  if (std::abs(v) != 1 || parts->constant.error != 0) return ofExpansion<arcSine>(a);
  if (parts->vanishing.zero()) return piNumber(0.5 * v);
  const Far w = times(of(parts->vanishing), -v);
  const int side = w.kind == Far::Kind::Expansion ? signOf(w.e) : 0;
  if (side < 0) return undefined();
  if (side == 0) return unknown();
  const Far root = multiply(power(w, number(0.5)), number(-v * std::numbers::sqrt2, kEpsilon * std::numbers::sqrt2));
  Far r = add(piNumber(0.5 * v), multiply(root, add(number(1), smallOf(1))));
  r.continuous = r.continuous && a.continuous;
  return r;
}

/// FRAC of a continuous part that grows beyond every bound, which meets every whole number on its way: x − trunc x
/// passes through [0, 1) again and again towards +∞, and through (−1, 0] towards −∞; else as `fractionalPart`.
Far fractionOf(const Far& a) {
  const std::optional<Parts> parts = a.kind == Far::Kind::Expansion ? partsOf(a.e) : std::nullopt;
  if (a.continuous && parts && !settles(*parts)) {
    const int sign = signOf(parts->growing);
    if (sign > 0) return bounded({0, 1, true, true}, false);
    if (sign < 0) return bounded({-1, 0, true, true}, false);
  }
  return ofExpansion<fractionalPart>(a);
}

/// INT: the floor of a continuous part that grows beyond every bound meets every whole number on its way.
Far wholePartOf(const Far& a) {
  Far r = ofExpansion<floorOf>(a);
  const std::optional<Parts> parts = a.kind == Far::Kind::Expansion ? partsOf(a.e) : std::nullopt;
  const bool grows = r.kind == Far::Kind::Expansion && parts && !settles(*parts);
  r.wholeValued = grows;
  r.passesEveryWhole = grows && a.continuous;
  if (grows) r.floorArgument = a.e;
  return r;
}

Far cubeRoot(const Expansion& f) { return oddRoot(f, 3); }
Far fifthRoot(const Expansion& f) { return oddRoot(f, 5); }

Far sineOrCosine(const Far& a, bool cosine) {
  if (a.kind != Far::Kind::Expansion) return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  Far r = sine(a.e, cosine, a.continuous);
  r.continuous = r.continuous && a.continuous;
  return r;
}

Far arcTangentOf(const Far& a) {
  if (std::optional<Far> none = risingOfNoLimit(a)) return *none;
  if (a.kind == Far::Kind::Bounded)
    return increasingOf(
        a, [](double v) { return std::atan(v); }, -HUGE_VAL);
  return ofExpansion<arcTangent>(a);
}

/// arccot f = arctan(1/f), as the language reads it wherever |f| > 10^-10: so for a part that grows beyond every bound,
/// or settles at a value away from that stretch about 0, where the language turns to π/2 − arctan f.
Far arcCotangentOf(const Far& a) {
  constexpr double kLanguageTurn = 2e-10;  // twice the language's 10^-10, for the margin of the value
  if (a.kind != Far::Kind::Expansion || a.e.terms.empty())
    return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  const Monomial& lead = a.e.terms.front();
  const std::optional<int> g = growth(lead.scale);
  if (!g || *g < 0 || (*g == 0 && !(std::abs(lead.c) - lead.error > kLanguageTurn))) return unknown();
  return arcTangentOf(reciprocal(a));
}

/// arsinh f = ln(f + √(f² + 1)), odd.
Far areaSine(const Far& a) {
  if (a.kind != Far::Kind::Expansion) return unknown();
  const int sign = signOf(a.e);
  if (sign == 0) return unknown();
  const Far f = sign > 0 ? a : negate(a);
  const Far r = logarithm(add(f, power(add(multiply(f, f), number(1)), number(0.5))));
  return sign > 0 ? r : negate(r);
}

/// cot is 0 where sin is 0, in the language.
Far cotangent(const Far& a) {
  const Far sine = call("SIN", a);
  if (sine.kind == Far::Kind::Expansion && sine.e.zero()) return number(0);
  return multiply(call("COS", a), reciprocal(sine));
}

/// ln Γ of a part that grows beyond every bound, by Stirling's series: (f − 1/2)·ln f − f + ln √(2π) + 1/(12f) +
/// O(f^-3).
Far stirling(const Far& a) {
  const Far rest = of(Expansion{{}, raised(a.e.terms.front().scale, -2)});
  Far lnGamma = add(multiply(add(a, number(-0.5)), logarithm(a)), negate(a));
  lnGamma = add(lnGamma, number(0.5 * std::log(2 * std::numbers::pi), kEpsilon));
  return add(add(lnGamma, times(reciprocal(a), 1.0 / 12)), rest);
}

/// The sign of growth of a part, 0 where it settles or that is not known.
int growthSign(const Far& a) {
  if (a.kind != Far::Kind::Expansion || a.e.terms.empty()) return 0;
  const std::optional<Parts> parts = partsOf(a.e);
  return parts && !settles(*parts) ? signOf(parts->growing) : 0;
}

/// ln Γ, which the language gives for positive arguments only.
Far logGamma(const Far& a) {
  const int sign = growthSign(a);
  if (sign > 0) return stirling(a);
  if (sign < 0) return undefined();
  return a.kind == Far::Kind::Undefined ? undefined() : unknown();
}

/// ψ(v) with a generous bound on its error, which only the vanishing terms of Γ's series carry.
std::optional<Monomial> digammaAt(double v) {
  const std::optional<double> psi = specialValue(kDigamma, v);
  if (!psi) return std::nullopt;
  return constant(*psi, 1e-12 * std::max(1.0, std::abs(*psi)));
}

/// Γ(v + u) for a vanishing u: Γ(v)·(1 + ψ(v)·u + o(u)) beside a place where Γ has a value, and
/// (−1)^n/(n!·u)·(1 + ψ(n + 1)·u + o(u)) beside the pole −n.
Far gammaNear(const Parts& parts) {
  const double v = parts.constant.c;
  const Far u = of(parts.vanishing);
  const double margin = parts.constant.error + 4 * kEpsilon * std::abs(v);
  const double pole = std::round(v);
  if (pole <= 0 && std::abs(v - pole) <= margin) {
    if (v != pole || parts.constant.error != 0 || pole < -170) return unknown();
    if (parts.vanishing.zero()) return undefined();
    const std::optional<Monomial> psi = digammaAt(1 - pole);
    if (!psi) return unknown();
    double factorial = 1;  // n!, exact as long as n ≤ 22
    for (double k = 2; k <= -pole; ++k) factorial *= k;
    const double lead = (std::fmod(pole, 2) == 0 ? 1 : -1) / factorial;
    const bool exact = -pole <= 22 && std::fma(std::abs(lead), factorial, -1) == 0;
    const Far series = add(number(1), multiply(u, of(normalized(single(*psi)))));
    return multiply(multiply(reciprocal(u), number(lead, exact ? 0 : 4 * kEpsilon * std::abs(lead))), series);
  }
  const std::optional<Monomial> psi = digammaAt(v);
  const double g = std::tgamma(v);
  if (!psi || !std::isfinite(g)) return unknown();
  // Γ(v) to within a few units of its last place, moved by the error of v as its slope Γ(v)·ψ(v) moves it
  const Monomial value = constant(g, 8 * kEpsilon * std::abs(g) + std::abs(g * psi->c) * parts.constant.error);
  const Monomial slope = constant(g * psi->c, std::abs(g) * psi->error + 8 * kEpsilon * std::abs(g * psi->c));
  if (parts.vanishing.zero()) return of(normalized(single(value)));
  return of(series(parts.vanishing, {value, slope}));
}

/// ψ of a part that grows beyond every bound: ln u − 1/(2u) − … lies below ln u and tends to it, so ln u and a rest
/// that vanishes from below, of which nothing more is known. Nothing for any other part.
Far digamma(const Far& a) {
  if (a.kind != Far::Kind::Expansion || a.e.terms.empty())
    return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  const Monomial& lead = a.e.terms.front();
  const std::optional<int> g = growth(lead.scale);
  if (!g || *g <= 0 || signOf(a.e) <= 0) return unknown();
  Far r = add(logarithm(a), smallOf(-1));
  r.continuous = r.continuous && a.continuous;
  return r;
}

/// Bi of a part that grows beyond every bound: e^ζ/(√π·u^(1/4))·(1 + 5/(72ζ) + …) with ζ = (2/3)·u^(3/2), so that
/// leading term times a factor that tends to 1 from above, of which nothing more is known. Nothing for any other
/// part: towards −∞ Bi swings about 0.
Far airyBi(const Far& a) {
  if (a.kind != Far::Kind::Expansion || a.e.terms.empty())
    return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  const std::optional<int> g = growth(a.e.terms.front().scale);
  if (!g || *g <= 0 || signOf(a.e) <= 0) return unknown();
  const Far zeta = multiply(power(a, number(1.5)), ratio(2, 3));
  const Far lead = multiply(exponential(zeta), times(power(a, number(-0.25)), 1 / std::sqrt(std::numbers::pi)));
  Far r = multiply(lead, add(number(1), smallOf(1)));
  r.continuous = r.continuous && a.continuous;
  return r;
}

/// J_n(v) for n = 0 or 1, from its ball at 128 bits, to within its error and `moved`.
std::optional<Monomial> besselAt(int n, double v, double moved) {
  constexpr long kPrecision = 128;
  Ball x(v), order(static_cast<double>(n)), j;
  arb_hypgeom_bessel_j(j, order, x, kPrecision);
  if (!arb_is_finite(j)) return std::nullopt;
  arf_t lo, hi;
  arf_init(lo), arf_init(hi);
  arb_get_lbound_arf(lo, j, kPrecision), arb_get_ubound_arf(hi, j, kPrecision);
  const double low = arf_get_d(lo, ARF_RND_FLOOR), high = arf_get_d(hi, ARF_RND_CEIL);
  arf_clear(lo), arf_clear(hi);
  const double c = low / 2 + high / 2;
  return constant(c, std::nextafter(std::max(high - c, c - low), HUGE_VAL) + moved);
}

/// J0 and J1 of a part that settles at v. At 0 itself their series there, exact: J0(u) = 1 − u²/4 + o(u³) and J1(u) =
/// u/2 − u³/16 + o(u³), so that J1(x)/x tends to 1/2 at 0. Elsewhere J(v) + J'(v)·u + o(u), with J0' = −J1 and J1' =
/// J0 − J1/v; every derivative of J0 and J1 is at most 1 in size on the real line, so the error of v moves each of
/// them by that error at most.
Far besselNear(const Parts& parts, int n) {
  const double v = parts.constant.c, margin = parts.constant.error;
  if (v == 0 && margin == 0) {
    const std::vector<Monomial> zero = n == 0
                                           ? std::vector{constant(1), constant(0), constant(-0.25), constant(0)}
                                           : std::vector{constant(0), constant(0.5), constant(0), constant(-1.0 / 16)};
    return of(series(parts.vanishing, zero));
  }
  if (!(std::abs(v) > margin)) return unknown();
  const std::optional<Monomial> j0 = besselAt(0, v, margin), j1 = besselAt(1, v, margin);
  if (!j0 || !j1) return unknown();
  if (parts.vanishing.zero()) return of(normalized(single(n == 0 ? *j0 : *j1)));
  // J1(w)/w for every w within the margin of v, against J1(v)/v: |ΔJ1|/|w| + |J1|·|1/w − 1/v|.
  const double least = std::abs(v) - margin, quotient = j1->c / v;
  const double quotientError = j1->error / least + std::abs(j1->c) * margin / (least * std::abs(v));
  const double slopeError = j0->error + quotientError + 4 * kEpsilon * (std::abs(j0->c) + std::abs(quotient));
  const Monomial slope =
      n == 0 ? constant(-j1->c, j1->error) : constant(j0->c - quotient, std::nextafter(slopeError, HUGE_VAL));
  return of(series(parts.vanishing, {n == 0 ? *j0 : *j1, slope}));
}

/// The Bessel functions J0 and J1 of a part u whose magnitude grows beyond every bound: √(2/(π|u|))·cos(|u| − φ) +
/// O(|u|^(-3/2)), so that they are O(|u|^(-1/2)) and vanish, o(|u|^(-1/4)), with either sign. Of a part that settles,
/// their series there. Nothing for any other part.
template <int n>
Far bessel(const Far& a) {
  if (a.kind != Far::Kind::Expansion) return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  if (const std::optional<Parts> parts = partsOf(a.e); parts && settles(*parts)) {
    Far r = besselNear(*parts, n);
    r.continuous = r.continuous && a.continuous;
    return r;
  }
  if (a.e.terms.empty()) return unknown();
  const Monomial& lead = a.e.terms.front();
  const std::optional<int> g = growth(lead.scale);
  if (!g || *g <= 0 || !lead.certain() || lead.scale.opaque) return unknown();
  Far r = of(Expansion{{}, raised(lead.scale, -0.25), 0});
  r.continuous = a.continuous;
  return r;
}

/// Γ far out: by Stirling's series where its argument grows; where that falls beyond every bound and is continuous, it
/// passes the poles at every negative whole number; near a value, its Taylor series there or its pole.
Far gamma(const Far& a) {
  if (a.kind != Far::Kind::Expansion) return a.kind == Far::Kind::Undefined ? undefined() : unknown();
  const std::optional<Parts> parts = partsOf(a.e);
  if (!parts) return unknown();
  if (settles(*parts)) return gammaNear(*parts);
  const int sign = growthSign(a);
  if (sign < 0) return a.continuous ? noLimit(true) : unknown();
  return sign > 0 ? exponential(stirling(a)) : unknown();
}

struct KeywordRule {
  std::string_view name;
  Far (*apply)(const Far& a);
};

/// tan = sin/cos; of a continuous part that grows beyond every bound it passes its poles π/2 + nπ again and again.
Far tangent(const Far& a) {
  const std::optional<Parts> parts = a.kind == Far::Kind::Expansion ? partsOf(a.e) : std::nullopt;
  if (a.continuous && parts && !settles(*parts) && signOf(parts->growing) != 0) return noLimit(true);
  return multiply(call("SIN", a), reciprocal(call("COS", a)));
}

/// cosh u of a part that comes back near 0 between values beyond every bound comes back near 1 between them. The
/// whole places of a sequence need not meet those returns, so nothing is said of them.
Far hyperbolicCosine(const Far& a) {
  if (a.kind == Far::Kind::NoLimit && !a.poles && a.backToZero) {
    Far r = noLimit(false);
    r.positive = true;
    return r;
  }
  return times(add(exponential(a), exponential(negate(a))), 0.5);
}

/// SGN: 1 of a part without a limit that stays above 0, as e^(x·sin x).
Far signOfPart(const Far& a) {
  if (a.kind == Far::Kind::NoLimit && !a.poles && a.positive) return number(1);
  return ofExpansion<signumOf>(a);
}

/// A rule for a function that rises over the whole line, which of a part without a limit has none either.
template <Far (*rule)(const Far&)>
Far rising(const Far& a) {
  if (std::optional<Far> none = risingOfNoLimit(a)) return *none;
  return rule(a);
}

const KeywordRule kKeywordRules[] = {
    {"SQR", [](const Far& a) { return multiply(a, a); }},
    {"SQRT", [](const Far& a) { return power(a, number(0.5)); }},
    {"WURZEL", [](const Far& a) { return power(a, number(0.5)); }},
    {"WURZEL4", [](const Far& a) { return power(a, number(0.25)); }},
    {"W4", [](const Far& a) { return power(a, number(0.25)); }},
    {"W3", rising<ofExpansion<cubeRoot>>},
    {"WURZEL3", rising<ofExpansion<cubeRoot>>},
    {"W5", rising<ofExpansion<fifthRoot>>},
    {"EXP", [](const Far& a) { return exponential(a); }},
    {"EHOCH", [](const Far& a) { return exponential(a); }},
    {"LN", [](const Far& a) { return logarithm(a); }},
    {"LG", [](const Far& a) { return times(logarithm(a), 1 / std::numbers::ln10); }},
    {"LD", [](const Far& a) { return times(logarithm(a), 1 / std::numbers::ln2); }},
    {"ABS",
     [](const Far& a) {
       if (a.unit) return number(1);
       if (a.kind == Far::Kind::Bounded) return evenOfBand(a, [](double v) { return std::abs(v); });
       return ofExpansion<absoluteOf>(a);
     }},
    {"SIN", [](const Far& a) { return sineOrCosine(a, false); }},
    {"COS", [](const Far& a) { return sineOrCosine(a, true); }},
    {"TAN", tangent},
    {"COT", cotangent},
    {"SEC", [](const Far& a) { return reciprocal(call("COS", a)); }},
    {"CSC", [](const Far& a) { return reciprocal(call("SIN", a)); }},
    {"ARCTAN", arcTangentOf},
    {"ARCCOT", arcCotangentOf},
    {"ARCSIN", arcSineOf},
    {"ARCCOS", [](const Far& a) { return add(piNumber(0.5), negate(arcSineOf(a))); }},
    {"SINH", rising<[](const Far& a) { return times(add(exponential(a), negate(exponential(negate(a)))), 0.5); }>},
    {"COSH", hyperbolicCosine},
    {"TANH", rising<[](const Far& a) {
       const Far e2 = exponential(times(a, 2));
       return multiply(add(e2, number(-1)), reciprocal(add(e2, number(1))));
     }>},
    {"ARSINH", rising<areaSine>},
    {"ARCOSH", [](const Far& a) { return logarithm(add(a, power(add(multiply(a, a), number(-1)), number(0.5)))); }},
    {"GAMMA", gamma},
    {"GAMMALN", logGamma},
    {"DIGAMMA", digamma},
    {"BI", airyBi},
    {"BESSJ0", bessel<0>},
    {"BESSJ1", bessel<1>},
    {"INT", wholePartOf},
    {"FRAC", fractionOf},
    {"SGN", signOfPart},
    {"VORZEICHEN", signOfPart},
    {"HEAVISIDE", [](const Far& a) { return times(add(number(1), signOfPart(a)), 0.5); }},
};

Far call(std::string_view name, const Far& a) {
  if (a.kind == Far::Kind::Undefined) return undefined();
  const auto rule = std::ranges::find(kKeywordRules, name, &KeywordRule::name);
  return rule == std::end(kKeywordRules) ? unknown() : rule->apply(a);
}

Far leaf(const Term::Instruction& step, double sign) {
  switch (step.code) {
    case Code::kNumber: {
      // A typed decimal such as 0.1, and e and φ, lie up to half a unit of the last place from their double, so that
      // 0.1+0.2-0.3 is not taken for a number that is not 0; whole numbers and halves are exact. PI is π itself, a
      // multiple that cancels exactly, as the enclosures far out take it.
      const double v = step.number;
      if (v == std::numbers::pi) return piNumber(1);
      return number(v, exactDouble(v) ? 0 : std::abs(v) * kEpsilon / 2);
    }
    case Code::kX: return of(single({sign, 0, iterated(0)}));
    case Code::kP: return number(termspeicher.P);
    case Code::kQ: return number(termspeicher.Q);
    case Code::kR: return number(termspeicher.R);
    default: return unknown();
  }
}

Far combined(Code code, const Far& a, const Far& b) {
  switch (code) {
    case Code::kAdd: return add(a, b);
    case Code::kSubtract: return add(a, negate(b));
    case Code::kMultiply: return multiply(a, b);
    case Code::kDivide: return multiply(a, reciprocal(b));
    case Code::kPower: return power(a, b);
    case Code::kRoot: return power(a, reciprocal(b));
    case Code::kArithmeticMean: return times(add(a, b), 0.5);
    case Code::kGeometricMean: return power(multiply(a, b), number(0.5));
    default: return either(a, b, Far::Kind::Undefined) ? undefined() : unknown();
  }
}

/// sin and cos of π times a polynomial in x with whole coefficients, plus a multiple of π/2, at whole places: there
/// they are 0, or ±1 where every coefficient is even, exactly, as sin(πk) = 0 and cos(2πk + π) = −1. Nothing for any
/// other argument.
std::optional<double> atWholePlaces(const Far& a, bool cosine) {
  if (a.kind != Far::Kind::Expansion || a.e.tail || a.e.terms.empty()) return std::nullopt;
  double shift = 0;  // the multiple of π that the argument adds
  bool even = true;  // each power of x has an even multiple of π
  for (const Monomial& m : a.e.terms) {
    const std::array<double, kLevels>& p = m.scale.powers;
    const bool power =
        p[0] >= 0 && p[0] == std::trunc(p[0]) && std::all_of(p.begin() + 1, p.end(), [](double q) { return q == 0; });
    if (std::isnan(m.pi) || m.scale.opaque || !m.scale.exponent.empty() || !power || !exactPowers(m.scale))
      return std::nullopt;
    if (p[0] == 0) {
      shift = m.pi;
    } else if (m.pi != std::trunc(m.pi)) {
      return std::nullopt;
    } else {
      even = even && std::fmod(m.pi, 2) == 0;
    }
  }
  const double quarter = cosine ? shift - 0.5 : shift;  // whole where the function is 0
  if (quarter == std::trunc(quarter)) return 0.0;
  const double half = cosine ? shift : shift - 0.5;  // whole where it is ±1 beside even coefficients
  if (!even || half != std::trunc(half)) return std::nullopt;
  return std::fmod(half, 2) == 0 ? 1.0 : -1.0;
}

/// Whether sin or cos of such an argument is 1 or -1 at every whole place: where the multiple of π it adds is one of
/// π/2 for the sine, or of π for the cosine, as cos(πk) = (-1)^k.
bool unitAtWholePlaces(const Far& a, bool cosine) {
  if (a.kind != Far::Kind::Expansion || a.e.tail || a.e.terms.empty()) return false;
  double shift = 0;
  for (const Monomial& m : a.e.terms) {
    const std::array<double, kLevels>& p = m.scale.powers;
    const bool power =
        p[0] >= 0 && p[0] == std::trunc(p[0]) && std::all_of(p.begin() + 1, p.end(), [](double q) { return q == 0; });
    if (std::isnan(m.pi) || m.scale.opaque || !m.scale.exponent.empty() || !power || !exactPowers(m.scale))
      return false;
    if (p[0] == 0) {
      shift = m.pi;
    } else if (m.pi != std::trunc(m.pi)) {
      return false;
    }
  }
  const double half = cosine ? shift : shift - 0.5;
  return half == std::trunc(half);
}

/// The coefficients of a polynomial in x, from the constant on, where a part is one exactly: every power whole and
/// each coefficient exact, but for the constant, and no multiple of π. Nothing for any other part.
std::optional<std::vector<Monomial>> exactPolynomial(const Far& a) {
  if (a.kind != Far::Kind::Expansion || a.e.tail) return std::nullopt;
  std::vector<Monomial> terms;
  for (const Monomial& m : a.e.terms) {
    const std::array<double, kLevels>& p = m.scale.powers;
    const bool power =
        p[0] >= 0 && p[0] == std::trunc(p[0]) && std::all_of(p.begin() + 1, p.end(), [](double q) { return q == 0; });
    if (m.scale.opaque || !m.scale.exponent.empty() || !power || !exactPowers(m.scale)) return std::nullopt;
    if (p[0] > 0 && (m.error != 0 || !std::isnan(m.pi) || m.c == 0)) return std::nullopt;
    terms.push_back(m);
  }
  return terms;
}

/// Whether every coefficient of such a polynomial is a whole number, so that it is one at every whole place.
bool wholeCoefficients(const std::vector<Monomial>& p) {
  constexpr double kExactWhole = 9007199254740992;  // 2^53
  return std::ranges::all_of(
      p, [](const Monomial& m) { return m.error == 0 && m.c == std::trunc(m.c) && std::abs(m.c) < kExactWhole; });
}

/// Whether a part that grows beyond every bound grows by at most 1 from each whole place to the next far out: c·x + d
/// with an exact c, 0 < |c| <= 1, or a continuous part slower than x, as ln x or √x, whose steps vanish.
bool slowLine(const Far& a) {
  const std::optional<std::vector<Monomial>> p = exactPolynomial(a);
  const bool line = p && std::ranges::all_of(*p, [](const Monomial& m) {
                      return m.scale.powers[0] == 0 || (m.scale.powers[0] == 1 && std::abs(m.c) <= 1);
                    });
  if (line || a.kind != Far::Kind::Expansion || !a.continuous || a.e.terms.empty()) return line;
  const std::optional<int> slower = compare(a.e.terms.front().scale, iterated(0));
  return slower && *slower < 0;
}

/// sin and cos of a polynomial in x with exact coefficients, not all of them multiples of π, at whole places: as each
/// coefficient is a fraction, none a fraction of 2π, its values are spread evenly over [-1, 1] (Weyl), and they swing
/// however far out. Where the constant is a fraction, or one times π, neither is 0 at any whole place far out: the
/// argument there is a fraction q plus that multiple of π, and a multiple of π/2 only where q is 0, which a polynomial
/// that is no constant is at a few places only, π being irrational.
std::optional<Far> sineAtWholePlaces(const Far& a) {
  const std::optional<std::vector<Monomial>> p = exactPolynomial(a);
  const auto constantPart = [](const Monomial& m) { return m.scale.powers[0] == 0; };
  if (!p || std::ranges::all_of(*p, constantPart)) return std::nullopt;
  Far r = bounded({-1, 1, true, false, true}, false);
  r.nonzeroAtWholePlaces =
      std::ranges::all_of(*p, [&](const Monomial& m) { return !constantPart(m) || m.error == 0 || !std::isnan(m.pi); });
  return r;
}

/// Whether a part grows beyond every bound, slower than x and by steps from each whole place to the next that vanish,
/// as ln x, √x or e^√(ln x) do: an exact sum of such scales, with no remainder that might swing between the whole
/// places. Its fractional part at the whole places then comes as close to every value in [0, 1) as between them.
bool vanishingSteps(const Far& a) {
  if (a.kind != Far::Kind::Expansion || !a.continuous || a.e.tail || a.e.terms.empty()) return false;
  if (std::ranges::any_of(a.e.terms, [](const Monomial& m) { return m.scale.opaque; })) return false;
  const std::optional<Parts> parts = partsOf(a.e);
  if (!parts || settles(*parts)) return false;
  const std::optional<int> slower = compare(a.e.terms.front().scale, iterated(0));
  return slower && *slower < 0;
}

/// A call of a keyword far out, at whole places only for `whole`.
Far called(std::string_view name, const Far& a, bool whole) {
  const bool cosine = name == "COS";
  if (whole && (cosine || name == "SIN")) {
    if (const std::optional<double> v = atWholePlaces(a, cosine)) return number(*v);
    if (std::optional<Far> spread = sineAtWholePlaces(a)) return *spread;
  }
  // A polynomial with whole coefficients is whole at whole places: it is its own whole part, with no fraction.
  if (const std::optional<std::vector<Monomial>> p = whole ? exactPolynomial(a) : std::nullopt;
      p && wholeCoefficients(*p) && (name == "INT" || name == "FRAC")) {
    if (name == "FRAC") return number(0);
    Far r = a;
    r.wholeValued = true;
    return r;
  }
  Far r = call(name, a);
  // tan of a part that grows has values however far out, at the whole places too where that part is a polynomial
  // without π, whose cosine is 0 at none of them.
  if (name == "TAN" && r.kind == Far::Kind::NoLimit && r.poles) {
    const std::optional<Far> spread = whole ? sineAtWholePlaces(a) : std::nullopt;
    r.valuesFarOut = !whole || (spread && spread->nonzeroAtWholePlaces);
  }
  r.unit = whole && (cosine || name == "SIN") && unitAtWholePlaces(a, cosine);
  // At whole places a continuous part may step over whole numbers, but not one that grows by at most 1 from each to
  // the next, as k/4 does.
  if (whole) r.passesEveryWhole = r.passesEveryWhole && name == "INT" && slowLine(a);
  // Of a part whose steps vanish, INT passes every whole number there, FRAC comes close to every value in [0, 1), and
  // sin and cos to every value in [-1, 1], though none need take its bounds.
  if (whole && vanishingSteps(a)) {
    r.floorStepsVanish = name == "INT";
    const bool spread = name == "FRAC" || name == "SIN" || name == "COS";
    if (spread && r.kind == Far::Kind::Bounded && r.band.oscillates) {
      r.band.wholeToo = true;
      r.band.hits = false;
    }
  }
  return r;
}

/// Whether a part is a constant certainly below 0, as the typed -1.907, whatever its rounding.
bool negativeConstant(const Far& a) {
  if (a.kind != Far::Kind::Expansion || a.e.tail || a.e.terms.size() != 1) return false;
  const Monomial& m = a.e.terms.front();
  const std::optional<int> g = growth(m.scale);
  return g && *g == 0 && m.c + m.error < 0;
}

/// c^p for a negative constant c and a polynomial p with whole coefficients, at whole places: (-1)^p·|c|^p, where the
/// parity of p is that of p(0) at even places and that of p(1) at odd ones, so that (-1)^(2K) is 1, while (-1)^(3K+1)
/// and (-2)^K swing. Nothing for any other power.
std::optional<Far> signAtWholePlaces(const Far& base, const Far& exponent) {
  if (!negativeConstant(base)) return std::nullopt;
  const std::optional<std::vector<Monomial>> p = exactPolynomial(exponent);
  if (!p || !wholeCoefficients(*p)) return std::nullopt;
  double even = 0, odd = 0;  // p at an even and at an odd place, modulo 2
  for (const Monomial& m : *p) {
    const double parity = std::fmod(std::abs(m.c), 2);
    odd = std::fmod(odd + parity, 2);
    if (m.scale.powers[0] == 0) even = parity;
  }
  Far sign = even == odd ? number(even == 0 ? 1 : -1) : bounded({-1, 1, true, true, true}, false);
  sign.unit = true;
  if (base.kind == Far::Kind::Expansion && exactConstant(base.e) == -1.0) return sign;
  return multiply(sign, power(negate(base), exponent));
}

/// What the rules leave in doubt of a part they do not know: whether its values may come back near 0 however far out
/// (`Far::mayComeBack`), or whether it swings at a speed they do not know (`Far::swingsUnknown`).
struct Doubt {
  bool comesBack = false, swings = false;
};

/// A part that the rules leave unknown keeps the doubts of its operands.
void keepDoubt(Far& part, const Doubt& doubt) {
  if (part.kind != Far::Kind::Unknown) return;
  part.mayComeBack = part.mayComeBack || doubt.comesBack;
  part.swingsUnknown = part.swingsUnknown || doubt.swings;
}

/// Whether a step of the program swings however its argument grows: a circular function, a step function or a
/// fractional part, which of a part the rules do not know may swing at any speed.
bool swings(const Term::Instruction& step) {
  if (step.code == Code::kFloor) return true;
  if (step.code != Code::kCall) return false;
  constexpr std::string_view kSwinging[] = {"SIN", "COS",  "TAN", "COT",        "SEC",      "CSC",
                                            "INT", "FRAC", "SGN", "VORZEICHEN", "HEAVISIDE"};
  return std::ranges::find(kSwinging, keywordName(step.keyword)) != std::end(kSwinging);
}

/// The part far out that the program leaves, at whole places only for `whole`.
/// Gives a constant that a subterm without x evaluates to, where its value has an error, the key of that subterm.
void keyConstant(Far& far, std::span<const Term::Instruction> subterm) {
  if (far.kind != Far::Kind::Expansion || far.e.tail || far.e.terms.size() != 1) return;
  Monomial& m = far.e.terms.front();
  const Scale& s = m.scale;
  const bool constant =
      !s.opaque && s.exponent.empty() && std::ranges::all_of(s.powers, [](double p) { return p == 0; });
  if (!constant || !(m.error > 0) || !std::isnan(m.pi) || !std::isnan(m.key)) return;
  const bool ratio = subterm.size() == 3 && subterm[0].code == Code::kNumber && subterm[1].code == Code::kNumber &&
                     subterm[2].code == Code::kDivide && exactDouble(subterm[0].number) &&
                     exactDouble(subterm[1].number);
  std::string text;
  for (const Term::Instruction& step : subterm) {
    const auto bits = std::bit_cast<std::uint64_t>(step.number);
    text.append(reinterpret_cast<const char*>(&step.code), sizeof step.code);
    text.append(reinterpret_cast<const char*>(&step.keyword), sizeof step.keyword);
    text.append(reinterpret_cast<const char*>(&bits), sizeof bits);
  }
  m.key = ratio ? ratioKey(subterm[0].number, subterm[1].number) : keyOf(std::move(text));
  m.keyTimes = 1;
}

Far evaluated(const std::vector<Term::Instruction>& program, double sign, bool whole) {
  std::vector<Far> stack;
  // where each entry's subterm begins, and whether it holds no x
  std::vector<std::pair<std::size_t, bool>> subterms;
  for (std::size_t i = 0; i < program.size(); ++i) {
    const Term::Instruction& step = program[i];
    switch (step.code) {
      case Code::kNumber:
        stack.push_back(leaf(step, sign));
        subterms.emplace_back(i, true);
        keyConstant(stack.back(), std::span(program).subspan(i, 1));
        continue;
      case Code::kX:
      case Code::kP:
      case Code::kQ:
      case Code::kR:
      case Code::kUnreadable:
        stack.push_back(leaf(step, sign));
        subterms.emplace_back(i, false);
        continue;
      case Code::kSetP: return unknown();  // P changes while the term is evaluated
      default: break;
    }
    if (stack.empty()) return unknown();
    Far& top = stack.back();
    // A part without a limit that the rules lose track of may swing at any speed too, as 1/(1 + x·FRAC(ln x)).
    const Doubt operand{top.mayComeBack, top.swingsUnknown || top.kind == Far::Kind::NoLimit ||
                                             (top.kind == Far::Kind::Unknown && swings(step))};
    switch (step.code) {
      case Code::kNegate: top = negate(top); break;
      case Code::kAbsolute: top = call("ABS", top); break;
      case Code::kFloor: top = called("INT", top, whole); break;
      case Code::kCall: top = called(keywordName(step.keyword), top, whole); break;
      default: break;
    }
    if (step.code < Code::kAdd) {
      keepDoubt(top, operand);
      if (subterms.back().second)
        keyConstant(top, std::span(program).subspan(subterms.back().first, i + 1 - subterms.back().first));
      continue;
    }
    if (stack.size() < 2 || subterms.size() != stack.size()) return unknown();
    const Far b = std::move(stack.back());
    stack.pop_back();
    const bool withoutX = subterms.back().second && subterms[subterms.size() - 2].second;
    subterms.pop_back();
    subterms.back().second = withoutX;
    const Far& a = stack.back();
    const bool swinging =
        a.swingsUnknown || b.swingsUnknown || a.kind == Far::Kind::NoLimit || b.kind == Far::Kind::NoLimit ||
        (step.code == Code::kRemainder && (a.kind == Far::Kind::Unknown || b.kind == Far::Kind::Unknown));
    // A swing of an unknown speed times a part, or divided by one, may bring the values back near 0 anywhere.
    const bool scaled = step.code == Code::kMultiply || step.code == Code::kDivide || step.code == Code::kPower;
    const Doubt doubt{a.mayComeBack || b.mayComeBack || (swinging && scaled), swinging};
    if (whole && step.code == Code::kPower) {
      if (std::optional<Far> sign = signAtWholePlaces(stack.back(), b)) {
        stack.back() = *sign;
        continue;
      }
    }
    stack.back() = combined(step.code, stack.back(), b);
    keepDoubt(stack.back(), doubt);
    if (withoutX)
      keyConstant(stack.back(), std::span(program).subspan(subterms.back().first, i + 1 - subterms.back().first));
  }
  return stack.size() == 1 ? stack.back() : unknown();
}

// Summands and factors that cancel. A sum that subtracts a subterm it adds, as (x + sin eˣ) − sin eˣ, is the sum of the
// others wherever that subterm has values; a quotient that divides by a factor it multiplies with, as
// x·sin x/(x·sin x), is the product of the others wherever that factor has values other than 0, which are the places
// where the quotient has values. The cancellation is exact, while the expansions of the two, each known only to within
// its rounding, or an oscillation without a limit, would leave it in doubt.

using Program = std::vector<Term::Instruction>;

bool sameProgram(const Program& a, const Program& b) {
  return std::ranges::equal(a, b, [](const Term::Instruction& x, const Term::Instruction& y) {
    return x.code == y.code && x.keyword == y.keyword &&
           std::bit_cast<std::uint64_t>(x.number) == std::bit_cast<std::uint64_t>(y.number);
  });
}

/// A summand of a sum, or a factor of a product; `inverted` where it is subtracted, or divided by.
struct Member {
  bool inverted = false;
  Program program;
};

/// The two chains whose members may cancel, each with its joining instruction and the one that inverts.
enum class Chain : std::uint8_t { None, Sum, Product };

/// A subterm, as a program or, where it is a sum or a product, as its members, not yet written out.
struct Piece {
  Program program;
  Chain chain = Chain::None;
  std::vector<Member> members;
};

/// A part that cancelled: one of each pair, and whether it was a factor.
struct CancelledPart {
  Program program;
  bool factor = false;
};

/// A chain of so many members at most is searched for pairs that cancel.
constexpr std::size_t kMostMembers = 1000;

/// The pairs of members that cancel, as their indexes.
std::vector<bool> cancellingPairs(const std::vector<Member>& members) {
  std::vector<bool> cancels(members.size(), false);
  if (members.size() > kMostMembers) return cancels;
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (std::size_t j = i + 1; j < members.size() && !cancels[i]; ++j) {
      if (!cancels[j] && members[i].inverted != members[j].inverted &&
          sameProgram(members[i].program, members[j].program)) {
        cancels[i] = cancels[j] = true;
      }
    }
  }
  return cancels;
}

void append(Program& to, const Program& from) { to.insert(to.end(), from.begin(), from.end()); }

/// The program of a piece, a chain without the pairs that cancel; one of each such pair goes to `cancelled`.
Program written(Piece piece, std::vector<CancelledPart>& cancelled) {
  if (piece.chain == Chain::None) return std::move(piece.program);
  const bool sum = piece.chain == Chain::Sum;
  const std::vector<bool> cancels = cancellingPairs(piece.members);
  Program program;
  bool first = true;
  for (std::size_t i = 0; i < piece.members.size(); ++i) {
    Member& m = piece.members[i];
    if (cancels[i]) {
      if (!m.inverted) cancelled.push_back({std::move(m.program), !sum});
      continue;
    }
    // a quotient that begins with a divisor divides 1 by it
    if (first && m.inverted && !sum) program.push_back({Code::kNumber, 0, 1});
    append(program, m.program);
    if (first && m.inverted) program.push_back({sum ? Code::kNegate : Code::kDivide});
    if (!first)
      program.push_back(
          {sum ? (m.inverted ? Code::kSubtract : Code::kAdd) : (m.inverted ? Code::kDivide : Code::kMultiply)});
    first = false;
  }
  if (first) program.push_back({Code::kNumber, 0, sum ? 0.0 : 1.0});
  return program;
}

/// The members of a piece as a chain of the kind `chain`, each inverted where `inverted`.
std::vector<Member> membersOf(Piece piece, Chain chain, bool inverted, std::vector<CancelledPart>& cancelled) {
  if (piece.chain != chain) return {{inverted, written(std::move(piece), cancelled)}};
  for (Member& m : piece.members) m.inverted = m.inverted != inverted;
  return std::move(piece.members);
}

/// A program without the members that cancel, and one of each pair that did.
struct Cancelled {
  Program program;
  std::vector<CancelledPart> cancelled;
};

/// The chain that an instruction joins two pieces into, and whether it inverts the second.
std::pair<Chain, bool> chainOf(Code code) {
  switch (code) {
    case Code::kAdd: return {Chain::Sum, false};
    case Code::kSubtract: return {Chain::Sum, true};
    case Code::kMultiply: return {Chain::Product, false};
    case Code::kDivide: return {Chain::Product, true};
    default: return {Chain::None, false};
  }
}

Cancelled withoutCancellingMembers(const Program& program) {
  Cancelled r;
  std::vector<Piece> stack;
  for (const Term::Instruction& step : program) {
    if (step.code < Code::kNegate) {
      stack.push_back({{step}});
      continue;
    }
    if (step.code == Code::kSetP || stack.empty()) return {program, {}};  // P changes while the term is evaluated
    if (step.code == Code::kNegate) {
      Piece& top = stack.back();
      top.members = membersOf(std::move(top), Chain::Sum, true, r.cancelled);
      top.chain = Chain::Sum;
      top.program.clear();
      continue;
    }
    if (step.code < Code::kAdd) {
      Piece& top = stack.back();
      top.program = written(std::move(top), r.cancelled);
      top.chain = Chain::None;
      top.members.clear();
      top.program.push_back(step);
      continue;
    }
    if (stack.size() < 2) return {program, {}};
    Piece b = std::move(stack.back());
    stack.pop_back();
    Piece& a = stack.back();
    if (const auto [chain, inverts] = chainOf(step.code); chain != Chain::None) {
      std::vector<Member> joined = membersOf(std::move(a), chain, false, r.cancelled);
      std::vector<Member> more = membersOf(std::move(b), chain, inverts, r.cancelled);
      std::ranges::move(more, std::back_inserter(joined));
      a = {{}, chain, std::move(joined)};
      continue;
    }
    Program left = written(std::move(a), r.cancelled);
    append(left, written(std::move(b), r.cancelled));
    left.push_back(step);
    a = {std::move(left)};
  }
  if (stack.size() != 1) return {program, {}};
  r.program = written(std::move(stack.back()), r.cancelled);
  return r;
}

/// Whether a part has values far out, as an expansion, a bounded part or an oscillation without poles does.
bool hasValues(const Far& far) {
  return far.kind == Far::Kind::Expansion || far.kind == Far::Kind::Bounded ||
         (far.kind == Far::Kind::NoLimit && !far.poles);
}

/// Whether a factor has values other than 0 however far out, so that a quotient that cancels it has values there: an
/// expansion of a known sign; a part without a limit, which grows beyond every bound, or towards its poles, again and
/// again; or an oscillation, which passes values other than 0 again and again, though at whole places, as sin(πx), it
/// may have none: there only one proven 0 at none of them, as sin k.
bool nonzeroFarOut(const Far& far, bool whole) {
  if (far.kind == Far::Kind::Expansion) return !far.e.zero() && signOf(far.e) != 0;
  if (whole) return far.nonzeroAtWholePlaces;
  if (far.kind == Far::Kind::NoLimit) return true;
  if (far.kind != Far::Kind::Bounded) return false;
  return far.band.oscillates || positiveBound(far.band.lo, far.band.hi) || positiveBound(-far.band.hi, -far.band.lo);
}

/// The part far out, with the members that cancel left out where they allow it: summands that have values far out,
/// factors that have values other than 0. Where one has no values, neither has the term; a factor that is 0 far out
/// leaves none either.
Far withoutCancellingMembers(const Program& program, double sign, bool whole) {
  const Cancelled c = withoutCancellingMembers(program);
  if (c.cancelled.empty()) return evaluated(program, sign, whole);
  for (const CancelledPart& part : c.cancelled) {
    const Far far = evaluated(part.program, sign, whole);
    if (far.kind == Far::Kind::Undefined) return undefined();
    if (part.factor && far.kind == Far::Kind::Expansion && far.e.zero()) return undefined();
    if (!(part.factor ? nonzeroFarOut(far, whole) : hasValues(far))) return evaluated(program, sign, whole);
  }
  return evaluated(c.program, sign, whole);
}

/// What the rules say of the part far out; at whole places only for `whole`, where an oscillation counts only if it is
/// one there too.
std::optional<RuledLimit> limitOf(const Far& far, bool whole) {
  using Kind = RuledLimit::Kind;
  switch (far.kind) {
    case Far::Kind::Undefined: return RuledLimit{Kind::Undefined};
    case Far::Kind::NoLimit:
      if (whole && !far.wholeToo) return std::nullopt;
      return RuledLimit{Kind::None};
    case Far::Kind::Bounded:
      if (far.band.oscillates && (!whole || far.band.wholeToo)) return RuledLimit{Kind::None};
      return std::nullopt;
    case Far::Kind::Unknown: return std::nullopt;
    case Far::Kind::Expansion: break;
  }
  const Expansion& e = far.e;
  if (!e.terms.empty()) {
    const Monomial& lead = e.terms.front();
    const std::optional<int> g = growth(lead.scale);
    if (g && *g > 0) {
      if (!lead.certain()) return std::nullopt;
      return RuledLimit{lead.c > 0 ? Kind::PlusInfinity : Kind::MinusInfinity};
    }
  }
  const std::optional<Monomial> value = settledValue(e);
  if (!value || !(value->error <= kAccuracy * std::max(1.0, std::abs(value->c)))) return std::nullopt;
  return RuledLimit{Kind::Value, value->c + 0.0, value->error};
}

}  // namespace

std::optional<CancelledForm> cancelledForm(const Term& term) {
  Cancelled c = withoutCancellingMembers(term.program_);
  if (c.cancelled.empty()) return std::nullopt;
  CancelledForm form{term, {}, {}};
  form.rest.program_ = std::move(c.program);
  for (CancelledPart& part : c.cancelled) {
    Term& member = (part.factor ? form.factors : form.summands).emplace_back(term);
    member.program_ = std::move(part.program);
  }
  return form;
}

std::optional<RuledLimit> limitByRules(const Term& term, double sign, bool whole) {
  comparisonsLeft = kMostComparisons;
  constantKeys.clear();
  ratios.clear();
  logForms.clear();
  return limitOf(withoutCancellingMembers(term.program_, sign > 0 ? 1 : -1, whole), whole);
}

FarDoubt farOutDoubt(const Term& term, double sign, bool whole) {
  comparisonsLeft = kMostComparisons;
  constantKeys.clear();
  ratios.clear();
  logForms.clear();
  const Far far = withoutCancellingMembers(term.program_, sign > 0 ? 1 : -1, whole);
  return far.mayComeBack ? FarDoubt::ComesBack : far.swingsUnknown ? FarDoubt::Swings : FarDoubt::None;
}

}  // namespace terms
