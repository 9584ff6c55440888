#include "topics/functions/analysis/integer_polynomial.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "numbers/mp/modular.h"
#include "numbers/word/primes.h"

namespace topics::functions {
namespace {

using numbers::mp_int;
using Wide = __int128;

/// A point of the factor search: x and P(x), which is not 0.
struct Sample {
  std::int64_t x;
  std::int64_t value;
};

/// Kronecker's search tries at most so many choices of divisors for one degree, so that it answers at once.
constexpr std::int64_t kMostTrials = 3'000'000;
constexpr int kSamples = 8;

std::optional<std::int64_t> valueAt(const IntegerPolynomial& p, std::int64_t x) { return p(x).toInt64(); }

/// x = 0, 1, -1, 2, -2, … where P does not vanish, a pair at a time, until there are eight; then the first eight by
/// their magnitude. Nothing when a value outgrows 64 bits.
std::optional<std::vector<Sample>> samplesOf(const IntegerPolynomial& p) {
  std::vector<Sample> samples;
  const auto take = [&](std::int64_t x) {
    const std::optional<std::int64_t> value = valueAt(p, x);
    if (!value || *value == INT64_MIN) return false;
    if (*value != 0) samples.push_back({x, *value});
    return true;
  };
  if (!take(0)) return std::nullopt;
  for (std::int64_t x = 1; samples.size() < kSamples; ++x) {
    if (!take(x) || !take(-x)) return std::nullopt;
  }
  samples.resize(kSamples);
  for (int i = 0; i < kSamples - 1; ++i) {
    for (int j = i + 1; j < kSamples; ++j) {
      if (std::abs(samples[i].value) > std::abs(samples[j].value)) std::swap(samples[i], samples[j]);
    }
  }
  return samples;
}

/// 1, -1, v, -v, then k, -k, v/k, -v/k for each divisor k from 2 up to the square root of |v|.
std::vector<std::int64_t> divisorList(std::int64_t v) {
  std::vector<std::int64_t> list{1, -1, v, -v};
  const std::uint64_t magnitude = v < 0 ? -static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  for (const std::uint64_t k : numbers::divisors64(magnitude)) {
    if (k < 2) continue;
    if (k > magnitude / k) break;
    const auto divisor = static_cast<std::int64_t>(k);
    list.insert(list.end(), {divisor, -divisor, v / divisor, -v / divisor});
  }
  return list;
}

/// The polynomial of degree n or less through the n + 1 points, if its coefficients are whole. Its Newton divided
/// differences are then whole too, which is tested on the way.
std::optional<std::vector<Wide>> interpolate(const std::vector<Sample>& samples, const std::vector<std::int64_t>& y) {
  const std::size_t n = y.size() - 1;
  std::vector<Wide> differences(y.begin(), y.end());
  for (std::size_t level = 1; level <= n; ++level) {
    for (std::size_t i = n; i >= level; --i) {
      const Wide numerator = differences[i] - differences[i - 1];
      const Wide denominator = samples[i].x - samples[i - level].x;
      if (numerator % denominator != 0) return std::nullopt;
      differences[i] = numerator / denominator;
    }
  }
  std::vector<Wide> coefficients{differences[n]};
  for (std::size_t i = n; i-- > 0;) {
    // coefficients := coefficients·(x - x_i) + d_i
    coefficients.insert(coefficients.begin(), 0);
    for (std::size_t j = 0; j + 1 < coefficients.size(); ++j) coefficients[j] -= coefficients[j + 1] * samples[i].x;
    coefficients[0] += differences[i];
  }
  return coefficients;
}

Wide valueOf(const std::vector<Wide>& coefficients, std::int64_t x) {
  Wide value = 0;
  for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) value = value * x + *c;
  return value;
}

mp_int toMp(Wide value) {
  const bool negative = value < 0;
  auto magnitude = static_cast<unsigned __int128>(negative ? -value : value);
  const mp_int high = mp_int(static_cast<std::uint64_t>(magnitude >> 64));
  const mp_int whole = high * mp_int(std::uint64_t{1} << 32) * mp_int(std::uint64_t{1} << 32) +
                       mp_int(static_cast<std::uint64_t>(magnitude));
  return negative ? -whole : whole;
}

/// Whether the candidate can divide P: it has degree 1 or more, and its values divide those of P at the samples that
/// did not make it. This only spares exact divisions that would fail.
bool mayDivide(const std::vector<Wide>& h, const std::vector<Sample>& samples, std::size_t used) {
  if (std::all_of(h.begin() + 1, h.end(), [](Wide c) { return c == 0; })) return false;
  for (std::size_t j = used; j < samples.size(); ++j) {
    const Wide value = valueOf(h, samples[j].x);
    if (value == 0 || samples[j].value % value != 0) return false;
  }
  return true;
}

/// Steps through every choice of one divisor from each list, the first list fastest.
class Odometer {
 public:
  explicit Odometer(std::vector<std::vector<std::int64_t>> lists) : lists_(std::move(lists)), at_(lists_.size()) {}

  std::int64_t choices() const {
    std::int64_t count = 1;
    for (const auto& list : lists_)
      count = count > kMostTrials ? count : count * static_cast<std::int64_t>(list.size());
    return count;
  }
  std::vector<std::int64_t> choice() const {
    std::vector<std::int64_t> values;
    for (std::size_t i = 0; i < lists_.size(); ++i) values.push_back(lists_[i][at_[i]]);
    return values;
  }
  /// False after the last choice.
  bool advance() {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
      if (++at_[i] < lists_[i].size()) return true;
      at_[i] = 0;
    }
    return false;
  }

 private:
  std::vector<std::vector<std::int64_t>> lists_;
  std::vector<std::size_t> at_;
};

/// A factor of degree n or less and at least 1, if P has one.
std::optional<IntegerPolynomial> factorOfDegree(const IntegerPolynomial& p, int n, FactorSearch& search) {
  const std::optional<std::vector<Sample>> samples = samplesOf(p);
  if (!samples) {
    search.complete = false;
    return std::nullopt;
  }
  std::vector<std::vector<std::int64_t>> lists;
  for (int i = 0; i <= n; ++i) lists.push_back(divisorList((*samples)[i].value));
  Odometer odometer(std::move(lists));
  if (odometer.choices() > kMostTrials) {
    search.complete = false;
    return std::nullopt;
  }
  do {
    const std::optional<std::vector<Wide>> h = interpolate(*samples, odometer.choice());
    if (!h || !mayDivide(*h, *samples, n + 1)) continue;
    std::vector<mp_int> coefficients;
    for (const Wide c : *h) coefficients.push_back(toMp(c));
    IntegerPolynomial candidate(std::move(coefficients));
    if (exactQuotient(p, candidate)) return candidate;
  } while (odometer.advance());
  return std::nullopt;
}

void searchIn(const IntegerPolynomial& p, FactorSearch& search) {
  for (int n = 1; n <= 3 && n <= p.degree(); ++n) {
    if (const std::optional<IntegerPolynomial> factor = factorOfDegree(p, n, search)) {
      search.factors.push_back(*factor);
      searchIn(*exactQuotient(p, *factor), search);
      return;
    }
  }
}

}  // namespace

IntegerPolynomial::IntegerPolynomial(std::vector<mp_int> coefficients) : coefficients_(std::move(coefficients)) {
  trim();
}

void IntegerPolynomial::trim() {
  while (!coefficients_.empty() && coefficients_.back().isZero()) coefficients_.pop_back();
}

mp_int IntegerPolynomial::operator[](int power) const {
  return power >= 0 && power < static_cast<int>(coefficients_.size()) ? coefficients_[power] : mp_int();
}

mp_int IntegerPolynomial::operator()(const mp_int& x) const {
  mp_int value;
  for (auto c = coefficients_.rbegin(); c != coefficients_.rend(); ++c) value = value * x + *c;
  return value;
}

IntegerPolynomial IntegerPolynomial::monomial(const mp_int& c, int power) {
  std::vector<mp_int> coefficients(power + 1);
  coefficients[power] = c;
  return IntegerPolynomial(std::move(coefficients));
}

IntegerPolynomial operator+(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  std::vector<mp_int> sum(std::max(a.coefficients_.size(), b.coefficients_.size()));
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = a[static_cast<int>(i)] + b[static_cast<int>(i)];
  return IntegerPolynomial(std::move(sum));
}

IntegerPolynomial operator-(const IntegerPolynomial& a, const IntegerPolynomial& b) { return a + -b; }

IntegerPolynomial operator*(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  if (a.isZero() || b.isZero()) return {};
  std::vector<mp_int> product(a.coefficients_.size() + b.coefficients_.size() - 1);
  for (std::size_t i = 0; i < a.coefficients_.size(); ++i) {
    for (std::size_t j = 0; j < b.coefficients_.size(); ++j) product[i + j] += a.coefficients_[i] * b.coefficients_[j];
  }
  return IntegerPolynomial(std::move(product));
}

IntegerPolynomial operator*(const mp_int& factor, const IntegerPolynomial& p) {
  std::vector<mp_int> scaled = p.coefficients_;
  for (mp_int& c : scaled) c *= factor;
  return IntegerPolynomial(std::move(scaled));
}

mp_int content(const IntegerPolynomial& p) {
  mp_int g;
  for (const mp_int& c : p.coefficients()) g = numbers::gcd(g, c);
  return p.leading().isNegative() ? -g : g;
}

IntegerPolynomial primitivePart(const IntegerPolynomial& p) {
  if (p.isZero()) return p;
  const mp_int g = content(p);
  std::vector<mp_int> coefficients = p.coefficients();
  for (mp_int& c : coefficients) c /= g;
  return IntegerPolynomial(std::move(coefficients));
}

PseudoDivision pseudoDivide(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  const int n = b.degree(), m = a.degree();
  if (n == 0) return {0, {}, {}};
  const mp_int c = b.leading();
  PseudoDivision result{1, {}, a};
  for (int s = m - n; s >= 0; --s) {
    const mp_int d = result.remainder[n + s];
    result.k *= c;
    result.quotient = c * result.quotient + IntegerPolynomial::monomial(d, s);
    result.remainder = c * result.remainder - IntegerPolynomial::monomial(d, s) * b;
  }
  return result;
}

LongDivision longDivide(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  LongDivision result{{}, a};
  const int n = b.degree();
  for (int power = a.degree(); power >= n; --power) {
    const mp_int q = result.remainder[power] / b.leading();
    if (q.isZero()) continue;
    const IntegerPolynomial term = IntegerPolynomial::monomial(q, power - n);
    result.quotient = result.quotient + term;
    result.remainder = result.remainder - term * b;
  }
  return result;
}

std::optional<IntegerPolynomial> exactQuotient(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  if (b.degree() == 0) {
    std::vector<mp_int> quotient = a.coefficients();
    for (mp_int& c : quotient) {
      if (!(c % b.leading()).isZero()) return std::nullopt;
      c /= b.leading();
    }
    return IntegerPolynomial(std::move(quotient));
  }
  LongDivision division = longDivide(a, b);
  if (!division.remainder.isZero()) return std::nullopt;
  return division.quotient;
}

IntegerPolynomial greatestCommonDivisor(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  IntegerPolynomial p = primitivePart(a), q = primitivePart(b);
  while (!q.isZero() && q.degree() > 0) {
    IntegerPolynomial r = p.degree() >= q.degree() ? pseudoDivide(p, q).remainder : p;
    p = q;
    q = primitivePart(r);
  }
  return q.isZero() ? p : IntegerPolynomial({1});
}

FactorSearch searchFactors(const IntegerPolynomial& polynomial) {
  FactorSearch search;
  std::vector<mp_int> coefficients = polynomial.coefficients();
  while (coefficients.size() > 1 && coefficients.front().isZero()) {
    coefficients.erase(coefficients.begin());
    search.factors.push_back(IntegerPolynomial({0, 1}));
  }
  searchIn(IntegerPolynomial(std::move(coefficients)), search);
  return search;
}

}  // namespace topics::functions
