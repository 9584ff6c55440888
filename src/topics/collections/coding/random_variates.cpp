#include "topics/collections/coding/random_variates.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/random.h"

namespace topics::collections {
namespace {

constexpr long double kTiny = std::numeric_limits<double>::denorm_min();  // ε
constexpr long double kHuge = std::numeric_limits<double>::max();         // Ω

/// A standard normal variate by Leva's ratio of uniforms.
long double standardNormal(const zufallsfunktion& uniform) {
  for (;;) {
    const long double u = uniform();
    const long double v = 1.7156L * (uniform() - 0.5L);
    const long double x = u - 0.449871L;
    const long double y = std::fabs(v) + 0.386595L;
    const long double q = x * x + y * (0.19600L * y - 0.25472L * x);
    if (q > 0.27846L) continue;
    if (q < 0.27597L || (u > 0 && v * v < -4 * u * u * std::log(u))) return u < kTiny ? 0 : v / u;
  }
}

long double gammaAboveOne(long double s, const zufallsfunktion& uniform) {
  const long double d = s - 1.0L / 3;
  const long double c = 1 / std::sqrt(9 * d);
  for (;;) {
    long double x = 0;
    long double v = 0;
    do {
      x = standardNormal(uniform);
      v = 1 + c * x;
      v = v * v * v;
    } while (v <= 0);
    const long double u = uniform();
    if (u < 1 - 0.0331L * x * x * x * x) return d * v;
    if (u > 0 && std::log(u) < 0.5L * x * x + d * (1 - v + std::log(v))) return d * v;
  }
}

long double gammaBelowOne(long double s, const zufallsfunktion& uniform) {
  if (s < kTiny) return 0;
  const long double a = 1 - s;
  const long double p = a / (a + s * std::exp(-a));
  const long double c = 1 / s;
  const long double uf = p * std::pow(kTiny / a, s);
  const long double d = a * std::log(a);
  for (;;) {
    long double r = uniform();
    while (r >= 1) r = uniform();
    long double x = 0;
    long double w = 0;
    if (r > p) {
      x = a - std::log((1 - r) / (1 - p));
      w = a * std::log(x) - d;
    } else if (r > uf) {
      x = a * std::pow(r / p, c);
      w = x;
    } else {
      return 0;
    }
    r = uniform();
    if (1 - r <= w && r > 0) {
      if (r * (w + 1) >= 1 || -std::log(r) <= w) continue;
    }
    return x;
  }
}

/// The Poisson probability terms px, py, fx, fy of the method of Ahrens and Dieter.
struct PoissonTerms {
  long double px, py, fx, fy;
};

PoissonTerms poissonTerms(std::int64_t k, long double mu, long double s, long double omega,
                          const std::array<long double, 4>& c) {
  static constexpr std::array<long double, 10> kFactorials = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};
  const long double fk = static_cast<long double>(k);
  const long double difmuk = mu - fk;
  PoissonTerms t{};
  if (k < 10) {
    t.px = -mu;
    t.py = std::pow(mu, fk) / kFactorials[static_cast<std::size_t>(k)];
  } else {
    long double del = 0.08333333L / fk;
    del -= 4.8L * del * del * del;
    const long double v = difmuk / fk;
    if (std::fabs(v) > 0.25L) {
      t.px = fk * std::log(1 + v) - difmuk - del;
    } else {
      t.px = fk * v * v *
                 (((((((0.1250060L * v - 0.1384794L) * v + 0.1421878L) * v - 0.1661269L) * v + 0.2000118L) * v -
                    0.2500068L) *
                       v +
                   0.3333333L) *
                      v -
                  0.5L) -
             del;
    }
    t.py = 0.3989423L / std::sqrt(fk);
  }
  const long double x = (0.5L - difmuk) / s;
  const long double x2 = x * x;
  t.fx = -x2 / 2;
  t.fy = omega * (((c[3] * x2 + c[2]) * x2 + c[1]) * x2 + c[0]);
  return t;
}

std::int64_t poissonLarge(long double mu, const zufallsfunktion& uniform) {
  const long double s = std::sqrt(mu);
  const long double d = 6 * mu * mu;
  const auto l = static_cast<std::int64_t>(std::trunc(mu - 1.1484L));
  const long double omega = 0.3989423L / s;
  const long double b1 = 0.04166667L / mu;
  const long double b2 = 0.3L * b1 * b1;
  const long double c3 = 0.1428571L * b1 * b2;
  const long double c2 = b2 - 15 * c3;
  const long double c1 = b1 - 6 * b2 + 45 * c3;
  const long double c0 = 1 - b1 + 3 * b2 - 15 * c3;
  const std::array<long double, 4> c{c0, c1, c2, c3};
  const long double cc = 0.1069L / mu;
  const long double g = mu + s * standardNormal(uniform);
  long double u = 0;
  if (g > 0) {
    const auto k = static_cast<std::int64_t>(std::trunc(g));
    if (k >= l) return k;
    const long double difmuk = mu - static_cast<long double>(k);
    u = uniform();
    if (d * u >= difmuk * difmuk * difmuk) return k;
    const PoissonTerms t = poissonTerms(k, mu, s, omega, c);
    if (t.fy - u * t.fy <= t.py * std::exp(t.px - t.fx)) return k;
  }
  for (;;) {
    const long double e = zufallexponentialg(uniform);
    u = 2 * uniform() - 1;
    const long double t = u < 0 ? -(1.8L + e) : 1.8L + e;
    if (t <= -0.6744L) continue;
    const auto k = static_cast<std::int64_t>(std::trunc(mu + s * t));
    if (k < 0) continue;
    const PoissonTerms terms = poissonTerms(k, mu, s, omega, c);
    if (cc * std::fabs(u) > terms.py * std::exp(terms.px + e) - terms.fy * std::exp(terms.fx + e)) continue;
    return k;
  }
}

std::int64_t poissonSmall(long double mu, const zufallsfunktion& uniform) {
  const std::int64_t m = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::trunc(mu)));
  long double p = std::exp(-mu);
  long double q = p;
  const long double p0 = p;
  std::array<long double, 36> table{};
  std::int64_t l = 0;
  for (;;) {
    const long double u = uniform();
    if (u <= p0) return 0;
    if (l > 0) {
      const std::int64_t from = u > 0.458L ? std::min(l, m) : 1;
      for (std::int64_t k = from; k <= l; ++k) {
        if (u <= table[static_cast<std::size_t>(k)]) return k;
      }
      if (l == 35) continue;
    }
    for (std::int64_t k = l + 1; k <= 35; ++k) {
      p = p * mu / static_cast<long double>(k);
      q += p;
      table[static_cast<std::size_t>(k)] = q;
      l = k;
      if (u <= q) return k;
    }
  }
}

const zufallsfunktion& standard() {
  static const zufallsfunktion source = [] { return standardzufall(); };
  return source;
}

}  // namespace

long double standardzufall() { return platform::randomReal(); }

long double zufallnormalg(long double mean, long double deviation, const zufallsfunktion& uniform) {
  return mean + deviation * standardNormal(uniform);
}

long double zufallexponentialg(const zufallsfunktion& uniform) {
  long double u = uniform();
  while (u <= kTiny) u = uniform();
  return -std::log(u);
}

long double zufallgammag(long double shape, const zufallsfunktion& uniform) {
  if (!(shape > 0)) return 0;
  if (shape == 1) return zufallexponentialg(uniform);
  return shape > 1 ? gammaAboveOne(shape, uniform) : gammaBelowOne(shape, uniform);
}

long double zufallchiquadratg(int degrees, const zufallsfunktion& uniform) {
  return degrees > 0 ? 2 * zufallgammag(degrees / 2.0L, uniform) : 0;
}

long double zufallweibullg(long double shape, const zufallsfunktion& uniform) {
  if (!(std::fabs(shape) > kTiny)) return 0;
  // The uniform draw has double resolution, so an 80-bit power adds nothing but time.
  return std::pow(static_cast<double>(zufallexponentialg(uniform)), static_cast<double>(1 / shape));
}

long double zufallbetag(long double a, long double b, const zufallsfunktion& uniform) {
  if (!(a > 0 && b > 0)) return 0;
  const bool swapped = b > a;
  if (swapped) std::swap(a, b);
  const long double d = a / b;
  const long double f = a + b;
  long double h = 0;
  long double t = 1;
  if (b > 1) {
    h = std::sqrt((2 * a * b - f) / (f - 2));
  } else {
    h = b;
    t = 1 / (1 + std::pow(a / (kHuge * b), b));
  }
  const long double c = a + h;
  long double result = 0;
  for (;;) {
    const long double r = uniform();
    const long double x = uniform();
    const long double s = r * r * x;
    if (r < kTiny || s <= 0) continue;
    if (r < t) {
      const long double w = std::log(r / (1 - r)) / h;
      const long double y = d * std::exp(w);
      const long double z = c * w + f * std::log((1 + d) / (1 + y)) - 1.3862943611198906L;
      if (s - 1 > z && (s - s * z > 1 || std::log(s) > z)) continue;
      result = y / (1 + y);
    } else {
      if (4 * s > std::pow(1 + 1 / d, f)) continue;
      result = 1;
    }
    break;
  }
  return swapped ? 1 - result : result;
}

long double zufalltg(int degrees, const zufallsfunktion& uniform) {
  if (degrees < 1) return 0;
  const long double s = degrees;
  const long double c = -0.25L * (s + 1);
  // The constants of the envelope are set up for every draw, so they are worked out in double precision: the
  // 80-bit powers took most of a sample's time.
  const double cd = static_cast<double>(c);
  const long double a = 4 / std::pow(1 + 1 / static_cast<double>(s), cd);
  const long double f = 16 / a;
  const long double g =
      degrees > 1 ? std::pow(static_cast<double>((s + 1) / (s - 1)), cd) * std::sqrt(2 * s / (s - 1)) : 1;
  for (;;) {
    long double r = uniform();
    while (r <= 0) r = uniform();
    const long double x = (2 * uniform() - 1) * g / r;
    const long double v = x * x;
    if (v > 5 - a * r && (r * (v + 3) > f || r > std::pow(1 + static_cast<double>(v / s), cd))) {
      continue;
    }
    return x;
  }
}

long double zufallinvgaussg(long double h, long double b, const zufallsfunktion& uniform) {
  if (h < 0 || !(b > 0) || h > 0.25L * b * std::sqrt(kHuge)) return 0;
  long double e = b * b;
  long double d = h + 1;
  const long double ym = (-d + std::sqrt(d * d + e)) / b;
  if (ym < kTiny) return 0;
  d = h - 1;
  const long double xm = (d + std::sqrt(d * d + e)) / b;
  d /= 2;
  e = -b / 4;
  const long double r = xm + 1 / xm;
  const long double w = xm * ym;
  // Set up for every draw, so in double precision, as the acceptance test below.
  const long double a = std::pow(static_cast<double>(w), static_cast<double>(-h / 2)) *
                        std::sqrt(static_cast<double>(xm / ym)) * std::exp(static_cast<double>(-e * (r - ym - 1 / ym)));
  if (a < kTiny) return 0;
  const long double c = -d * std::log(static_cast<double>(xm)) - e * r;
  for (;;) {
    long double r1 = uniform();
    while (r1 <= 0) r1 = uniform();
    const long double x = a * uniform() / r1;
    if (x <= 0) continue;
    // The acceptance test only decides yes or no, so double precision serves.
    const double dx = static_cast<double>(x);
    if (std::log(static_cast<double>(r1)) <
        static_cast<double>(d) * std::log(dx) + static_cast<double>(e * (x + 1 / x) + c)) {
      return x;
    }
  }
}

long double lngammawert(long double x) {
  if (x == 0 || (x < 0 && std::fabs(x - std::trunc(x)) <= kTiny)) return 0;
  long double arg = x < 0 ? 1 - x : x;
  long double product = 1;
  while (arg <= 10) {
    product *= arg;
    arg += 1;
  }
  arg -= 0.5L;
  const long double t = 1 / (arg * arg);
  const long double value =
      0.91893853320467267L +
      arg * (std::log(arg) - 1 +
             (((0.00056604784260143857L * t - 0.00076859280440643471L) * t + 0.0024305545113769539L) * t -
              0.041666666665544243L) *
                 t) -
      std::log(product);
  if (x >= 0) return value;
  return std::log(std::numbers::pi_v<long double> / std::fabs(std::sin(std::numbers::pi_v<long double> * x))) - value;
}

long double binomialwahrscheinlichkeit(std::int64_t n, long double p, std::int64_t r) {
  const auto nn = static_cast<long double>(n);
  const auto rr = static_cast<long double>(r);
  return std::exp(lngammawert(nn + 1) - lngammawert(rr + 1) - lngammawert(nn - rr + 1) + rr * std::log(p) +
                  (nn - rr) * std::log(1 - p));
}

std::int64_t zufallbinomialg(std::int64_t trials, long double p, const zufallsfunktion& uniform) {
  // Where the logarithms of the probabilities fail, the result is certain.
  if (trials <= 0 || !(p > 0)) return 0;
  if (p >= 1) return trials;
  const auto r0 = static_cast<std::int64_t>(std::trunc((trials + 1) * p));
  const long double pr = binomialwahrscheinlichkeit(trials, p, r0);
  const double odds = static_cast<double>(p / (1 - p));
  long double u = uniform() - pr;
  if (u < 0) return r0;
  std::int64_t rd = r0;
  std::int64_t ru = r0;
  double pd = static_cast<double>(pr);
  double pu = pd;
  std::int64_t last = r0;
  while (rd > 0 || ru < trials) {
    if (--rd >= 0) {
      pd = pd * static_cast<double>(rd + 1) / (odds * static_cast<double>(trials - rd));
      u -= pd;
      last = rd;
      if (u < 0) return rd;
    }
    if (++ru <= trials) {
      pu = pu * static_cast<double>(trials - ru + 1) * odds / static_cast<double>(ru);
      u -= pu;
      last = ru;
      if (u < 0) return ru;
    }
  }
  return last;  // rounding has used up both directions
}

std::int64_t zufallnegbinomialg(long double power, long double p, const zufallsfunktion& uniform) {
  if (!(power > 0 && p > 0 && p < 1)) return 0;
  const long double q = 1 - p;
  long double x = 0;
  long double st = power;
  if (p > 0.7L) {
    const long double v = 1 / std::log(p);
    const auto k = static_cast<std::int64_t>(std::trunc(st));
    for (std::int64_t i = 0; i < k; ++i) {
      long double r = uniform();
      while (r <= 0) r = uniform();
      x += std::trunc(v * std::log(r));
    }
    st -= static_cast<long double>(k);
  }
  // q^st must stay above the smallest double; ln ε / ln q is the largest power for which it does.
  if (st > std::log(kTiny) / std::log(q)) return 0;
  long double y = std::pow(q, st);
  long double g = st;
  long double s = 0;
  long double r = uniform();
  while (r >= y) {
    r -= y;
    s += 1;
    y = y * p * g / s;
    g += 1;
    if (y <= 0) break;
  }
  return static_cast<std::int64_t>(std::trunc(x + s + 0.5L));
}

std::int64_t zufallpoissong(long double mean, const zufallsfunktion& uniform) {
  if (!(mean > 0)) return 0;
  return mean > 10 ? poissonLarge(mean, uniform) : poissonSmall(mean, uniform);
}

long double zufallnormal(long double mean, long double deviation) { return zufallnormalg(mean, deviation, standard()); }
long double zufallgamma(long double shape) { return zufallgammag(shape, standard()); }
long double zufallchiquadrat(int degrees) { return zufallchiquadratg(degrees, standard()); }
long double zufallexponential() { return zufallexponentialg(standard()); }
long double zufallweibull(long double shape) { return zufallweibullg(shape, standard()); }
long double zufallbeta(long double a, long double b) { return zufallbetag(a, b, standard()); }
long double zufallt(int degrees) { return zufalltg(degrees, standard()); }
long double zufallinvgauss(long double h, long double b) { return zufallinvgaussg(h, b, standard()); }
std::int64_t zufallbinomial(std::int64_t trials, long double p) { return zufallbinomialg(trials, p, standard()); }
std::int64_t zufallnegbinomial(long double power, long double p) { return zufallnegbinomialg(power, p, standard()); }
std::int64_t zufallpoisson(long double mean) { return zufallpoissong(mean, standard()); }

}  // namespace topics::collections
