#include "support/random_factors.h"

#include <mpfr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/range_judge.h"
#include "terms/term.h"

namespace support {
namespace {

/// A decimal without an exponent, which the term language reads, and the double that the text stands for.
std::string decimal(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

double valueOf(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

/// One factor (c·X − d)^k of a product, and the place x = d/c where it vanishes.
struct Factor {
  std::string scale, shift;  ///< the texts of c and d
  int order = 1;
  double c() const { return valueOf(scale); }
  double x() const { return valueOf(shift) / valueOf(scale); }
  std::string text() const {
    const bool negative = shift.front() == '-';
    const std::string body = (scale == "1" ? "X" : scale + "*X") + (negative ? "+" + shift.substr(1) : "-" + shift);
    return "(" + body + ")" + (order > 1 ? "^" + std::to_string(order) : "");
  }
};

Factor factorAt(double x, int order, double scale = 1) {
  const std::string c = decimal(scale);
  return {c, decimal(valueOf(c) * x), order};
}

double uniform(std::mt19937& random, double lo, double hi) { return std::uniform_real_distribution(lo, hi)(random); }
int between(std::mt19937& random, int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); }
double scaleFrom(std::mt19937& random, double lowPower, double highPower) {
  return std::pow(10.0, uniform(random, lowPower, highPower));
}

/// Places in [lo, hi] at least `apart` from each other and from `taken`, which they join.
std::vector<double> placesApart(std::mt19937& random, int count, double lo, double hi, double apart,
                                std::vector<double>& taken) {
  std::vector<double> places;
  while (static_cast<int>(places.size()) < count) {
    const double x = uniform(random, lo, hi);
    if (std::all_of(taken.begin(), taken.end(), [&](double t) { return std::abs(t - x) >= apart; })) {
      places.push_back(x);
      taken.push_back(x);
    }
  }
  return places;
}

/// Whether the values of constant·f1·f2·…, also on the way from factor to factor, stay below the 10^10 of the term
/// language in the range.
bool fitsTheLanguage(const std::vector<Factor>& top, double constant, double range) {
  for (int i = 0; i <= 400; ++i) {
    const double x = -range + 2 * range * i / 400;
    double v = constant;
    for (const Factor& f : top) {
      v *= std::pow(f.c() * (x - f.x()), f.order);
      if (std::abs(v) > 1e9) return false;
    }
  }
  return true;
}

/// The term made of numerator and denominator factors, scaled so that its values in the range stay between
/// `largest`/10 and `largest` at most, as a pupil's term would.
FactorTerm product(std::string_view name, const std::vector<Factor>& top, const std::vector<Factor>& bottom,
                   double range, double largest) {
  FactorTerm term;
  term.generator = std::string(name);
  term.from = -range;
  term.to = range;
  for (const Factor& f : top) {
    term.roots.push_back({f.x(), f.order});
    term.scales.push_back(f.c());
    term.numerator.push_back({f.c(), valueOf(f.shift), f.order});
  }
  for (const Factor& f : bottom) {
    term.poles.push_back({f.x(), f.order});
    term.denominator.push_back({f.c(), valueOf(f.shift), f.order});
  }
  // The largest value away from the poles decides the constant in front.
  std::string body;
  for (const Factor& f : top) body += (body.empty() ? "" : "*") + f.text();
  std::string denominator;
  for (const Factor& f : bottom) denominator += (denominator.empty() ? "" : "*") + f.text();
  term.text = body;  // for `value` while the constant is still 1
  term.factor = 1;
  double biggest = 0;
  for (int i = 0; i <= 400; ++i) {
    const double x = term.from + (term.to - term.from) * i / 400;
    const bool nearPole =
        std::any_of(term.poles.begin(), term.poles.end(), [&](const KnownPlace& p) { return std::abs(p.x - x) < 0.1; });
    if (!nearPole) biggest = std::max(biggest, std::abs(term.value(x)));
  }
  std::string constant;
  if (biggest > largest) {
    constant = decimal(largest / biggest);
    term.factor = valueOf(constant);
  }
  term.text = (constant.empty() ? "" : constant + "*") + body + (denominator.empty() ? "" : "/(" + denominator + ")");
  const auto ascending = [](const KnownPlace& a, const KnownPlace& b) { return a.x < b.x; };
  std::vector<std::size_t> order(term.roots.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return term.roots[a].x < term.roots[b].x; });
  std::vector<KnownPlace> roots;
  std::vector<double> scales;
  for (const std::size_t i : order) {
    roots.push_back(term.roots[i]);
    scales.push_back(term.scales[i]);
  }
  term.roots = roots;
  term.scales = scales;
  std::sort(term.poles.begin(), term.poles.end(), ascending);
  return term;
}

/// A double and a triple root off any grid, beside simple ones.
FactorTerm multipleRoots(std::mt19937& random) {
  const double range = std::vector{4.0, 10.0, 50.0}[static_cast<std::size_t>(between(random, 0, 2))];
  std::vector<double> taken;
  std::vector<Factor> top;
  const std::vector<double> at = placesApart(random, between(random, 3, 4), -0.8 * range, 0.8 * range, 0.3, taken);
  for (std::size_t i = 0; i < at.size(); ++i) top.push_back(factorAt(at[i], i == 0 ? 2 : i == 1 ? 3 : 1));
  return product("doppelte und dreifache Nullstellen", top, {}, range, 1e6);
}

/// Two or three roots a thousandth apart, beside a double and a simple one.
FactorTerm cluster(std::mt19937& random) {
  const double range = std::vector{5.0, 10.0}[static_cast<std::size_t>(between(random, 0, 1))];
  std::vector<double> taken;
  const double start = placesApart(random, 1, -0.7 * range, 0.7 * range, 0.5, taken).front();
  const int members = between(random, 2, 3);
  std::vector<Factor> top;
  for (int k = 0; k < members; ++k) top.push_back(factorAt(start + 1e-3 * k, 1));
  taken.push_back(start + 2e-3);
  const std::vector<double> others = placesApart(random, 2, -0.8 * range, 0.8 * range, 0.5, taken);
  top.push_back(factorAt(others[0], 2));
  top.push_back(factorAt(others[1], 1));
  return product("Häufung im Abstand 0,001", top, {}, range, 1e6);
}

/// Factors scaled by 10^-3 to 10^4, with multiplicities up to three. The term language keeps every value, also on
/// the way, below 10^10; so no power of a factor passes 10^9 in the range.
FactorTerm scaledFactors(std::mt19937& random) {
  const double range = std::vector{3.0, 8.0}[static_cast<std::size_t>(between(random, 0, 1))];
  std::vector<double> taken;
  std::vector<Factor> top;
  for (const double x : placesApart(random, between(random, 2, 4), -0.8 * range, 0.8 * range, 0.3, taken)) {
    const int order = between(random, 1, 3);
    const double largest = std::min(4.0, 9.0 / order - std::log10(2 * range));
    top.push_back(factorAt(x, order, scaleFrom(random, -3, largest)));
  }
  // The whole product stays small or large as its factors make it.
  const FactorTerm term = product("Faktoren von 10^-3 bis 10^4", top, {}, range, 1e9);
  return fitsTheLanguage(top, term.factor, range) ? term : scaledFactors(random);
}

/// A flat fourfold root beside a steep crossing, as (X-1)^4·(X+2)·(X-3).
FactorTerm steepBesideFlat(std::mt19937& random) {
  std::vector<double> taken;
  const std::vector<double> at = placesApart(random, 3, -4, 4, 0.8, taken);
  std::vector<Factor> top{factorAt(at[0], 4), factorAt(at[1], 1, scaleFrom(random, 0, 4)), factorAt(at[2], 1)};
  return product("steil neben flach", top, {}, 5, 1e9);
}

/// Roots and poles side by side: the denominator's factors, of order one or two, give the poles.
FactorTerm rootsAndPoles(std::mt19937& random) {
  const double range = std::vector{5.0, 10.0}[static_cast<std::size_t>(between(random, 0, 1))];
  std::vector<double> taken;
  std::vector<Factor> top, bottom;
  for (const double x : placesApart(random, between(random, 2, 3), -0.8 * range, 0.8 * range, 0.4, taken)) {
    top.push_back(factorAt(x, between(random, 1, 2), scaleFrom(random, -1, 2)));
  }
  for (const double x : placesApart(random, between(random, 1, 2), -0.8 * range, 0.8 * range, 0.4, taken)) {
    bottom.push_back(factorAt(x, between(random, 1, 2)));
  }
  return product("Nullstellen neben Polen", top, bottom, range, 1e6);
}

int signOf(double v) { return (v > 0) - (v < 0); }

/// The zero of g between lo and hi, where g has the sign `signAfterLo` just after lo and changes it once.
double zeroBetween(double lo, double hi, int signAfterLo, const std::function<double(double)>& g) {
  for (int i = 0; i < 2000; ++i) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) break;
    const double v = g(mid);
    if (v == 0) return mid;
    (signOf(v) == signAfterLo ? lo : hi) = mid;
  }
  return lo + (hi - lo) / 2;
}

/// A copy of `term` whose roots are `places`, ascending, each once.
FactorTerm withRoots(const FactorTerm& term, std::vector<double> places, std::string_view what, int derivative) {
  std::sort(places.begin(), places.end());
  FactorTerm derived = term;
  derived.derivative = derivative;
  derived.generator += ", " + std::string(what);
  derived.roots.clear();
  for (const double x : places) derived.roots.push_back({x, 1});
  return derived;
}

/// Where f' vanishes: the multiple roots, and one place between each two neighbouring roots.
std::vector<double> criticalPlaces(const FactorTerm& term, bool multipleRootsToo) {
  std::vector<double> places;
  const std::vector<KnownPlace>& r = term.roots;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (multipleRootsToo ? r[i].order > 1 : r[i].order % 2 == 0) places.push_back(r[i].x);
    if (i + 1 == r.size()) continue;
    places.push_back(zeroBetween(r[i].x, r[i + 1].x, 1, [&](double x) {
      double sum = 0;
      for (const KnownPlace& p : r) sum += p.order / (x - p.x);
      return sum;
    }));
  }
  return places;
}

/// A term whose places are given as they are, not by its factors.
FactorTerm shaped(std::string_view name, std::string text, double from, double to, std::vector<KnownPlace> roots,
                  std::vector<KnownPlace> poles = {}, std::vector<double> gaps = {}) {
  FactorTerm term;
  term.generator = std::string(name);
  term.text = std::move(text);
  term.from = from;
  term.to = to;
  const auto ascending = [](const KnownPlace& a, const KnownPlace& b) { return a.x < b.x; };
  std::sort(roots.begin(), roots.end(), ascending);
  std::sort(poles.begin(), poles.end(), ascending);
  std::sort(gaps.begin(), gaps.end());
  term.roots = std::move(roots);
  term.poles = std::move(poles);
  term.gaps = std::move(gaps);
  term.scales.assign(term.roots.size(), 1);
  return term;
}

/// Two roots 10^-9 to 10^-6 of their size apart, or a root and a pole, at |x| from 1 to 10^6.
FactorTerm closeAtLarge(std::mt19937& random) {
  const double size = std::round(std::pow(10.0, uniform(random, 0, 6)) * 1000) / 1000;
  const double centre = between(random, 0, 1) == 0 ? size : -size;
  const double apart = std::pow(10.0, uniform(random, -9, -6)) * std::max(1.0, size);
  const double range = 2 * size + 2;
  std::vector<double> taken{centre};
  const double other = placesApart(random, 1, -0.9 * range, 0.9 * range, 0.1 * size, taken).front();
  std::vector<Factor> top{factorAt(centre, 1), factorAt(centre + apart, 1), factorAt(other, 1)};
  if (between(random, 0, 2) == 0) {
    const std::vector<Factor> bottom{top[1]};
    top.erase(top.begin() + 1);
    return product("Nullstelle und Pol im Abstand 10^-9 bis 10^-6", top, bottom, range, 1e6);
  }
  return product("Nullstellen im Abstand 10^-9 bis 10^-6", top, {}, range, 1e6);
}

/// Simple and double roots at |x| from 10^3 to 10^6, at least 10^-4 of the range apart; each factor scaled by the
/// reciprocal of the range, so that the values stay within the language's limit.
FactorTerm farOut(std::mt19937& random) {
  const double range = std::round(scaleFrom(random, 3, 6));
  std::vector<double> taken;
  std::vector<Factor> top;
  for (const double x : placesApart(random, between(random, 2, 5), -0.95 * range, 0.95 * range, 1e-4 * range, taken)) {
    top.push_back(factorAt(std::round(x * 1000) / 1000, between(random, 1, 2), 1 / range));
  }
  return product("weit draußen, bis 10^6", top, {}, range, 1e6);
}

/// Roots and a pole on the samples of a grid of 100 or 1000 steps, and roots at both ends of the range; or a root at
/// the one end and the pole at the other.
FactorTerm onSamples(std::mt19937& random) {
  const double range = std::vector{1.0, 5.0, 10.0}[static_cast<std::size_t>(between(random, 0, 2))];
  const int steps = between(random, 0, 1) == 0 ? 100 : 1000;
  const bool poleAtTheEnd = between(random, 0, 2) == 0;
  const auto sample = [&] { return -range + 2 * range * between(random, 1, steps - 1) / steps; };
  double inner = sample(), pole = poleAtTheEnd ? range : sample();
  while (std::abs(pole - inner) < 0.05 * range) (poleAtTheEnd ? inner : pole) = sample();
  std::vector<Factor> top{factorAt(-range, 1), factorAt(inner, between(random, 1, 2))};
  if (!poleAtTheEnd) top.push_back(factorAt(range, 1));
  return product("auf Stützstellen und an den Rändern", top, {factorAt(pole, 1)}, range, 1e6);
}

/// (X - r1)·SIN(k·(X - r2))·LN((X - r3)^2 + 1)·EXP(X/5): the zeros of the sine and a double root of the logarithm.
FactorTerm transcendentalFactors(std::mt19937& random) {
  const double range = 5;
  const int k = between(random, 1, 3);
  std::vector<double> taken;
  const std::vector<double> at = placesApart(random, 3, -0.8 * range, 0.8 * range, 0.3, taken);
  const std::string r1 = decimal(std::round(at[0] * 1e4) / 1e4), r2 = decimal(std::round(at[1] * 1e4) / 1e4),
                    r3 = decimal(std::round(at[2] * 1e4) / 1e4);
  std::vector<KnownPlace> roots{{valueOf(r1), 1}, {valueOf(r3), 2}};
  for (int n = -20; n <= 20; ++n) {
    const double x = valueOf(r2) + n * std::numbers::pi / k;
    if (x > -range && x < range) roots.push_back({x, 1});
  }
  // Factors of one place would make a double root of two: choose again.
  for (const KnownPlace& p : roots) {
    for (const KnownPlace& q : roots) {
      if (&p != &q && std::abs(p.x - q.x) < 1e-3) return transcendentalFactors(random);
    }
  }
  const std::string text =
      "(X-" + r1 + ")*SIN(" + std::to_string(k) + "*(X-" + r2 + "))*LN((X-" + r3 + ")^2+1)*EXP(X/5)";
  return shaped("Faktoren SIN, LN und EXP", text, -range, range, roots);
}

/// COS(k·PI·X) - c and its solutions (±arccos c + 2πn)/(kπ); for c = 1 they touch 0 twice.
FactorTerm cosineLevel(std::mt19937& random) {
  const int k = between(random, 1, 20);
  // Off the solutions: with PI a double, those at the ends would lie a rounding beside them.
  const double range = std::vector{1.0137, 3.0137, 10.0137}[static_cast<std::size_t>(between(random, 0, 2))];
  const bool touching = between(random, 0, 4) == 0;
  const std::string c = touching ? "1" : decimal(between(random, -99, 99) / 100.0);
  const double angle = std::acos(valueOf(c));
  std::vector<KnownPlace> roots;
  for (int n = -k * static_cast<int>(range) - 2; n <= k * static_cast<int>(range) + 2; ++n) {
    for (const double side : touching ? std::vector{1.0} : std::vector{-1.0, 1.0}) {
      const double x = (side * angle + 2 * std::numbers::pi * n) / (k * std::numbers::pi);
      if (x >= -range && x <= range) roots.push_back({x, touching ? 2 : 1});
    }
  }
  const std::string text = "COS(" + std::to_string(k) + "*PI*X)-" + c;
  return shaped("COS(k·PI·X)-c", text, -range, range, roots);
}

/// COS(k·PI·X) ∓ 1 on a range whose ends are among its solutions, where it touches 0: with PI a double, those at the
/// ends lie a rounding beside them, inside or beyond the range, and are still the solutions there.
FactorTerm cosineTouchingAtTheEnds(std::mt19937& random) {
  const int k = between(random, 1, 12), range = between(random, 1, 3);
  // cos(k·π·x) is 1 at the ends for an even k·range, −1 for an odd one.
  const bool even = k * range % 2 == 0;
  std::vector<KnownPlace> roots;
  for (int n = -k * range; n <= k * range; ++n) {
    if ((n % 2 == 0) == even) roots.push_back({static_cast<double>(n) / k, 2});
  }
  const std::string text = "COS(" + std::to_string(k) + "*PI*X)" + (even ? "-1" : "+1");
  return shaped("COS(k·PI·X)±1, an den Rändern berührend", text, -range, range, roots);
}

/// 1 - d·EXP(-((X - m)·w)^2): two roots m ± √(ln d)/w in a dip as narrow as 10^-4 for d > 1, none for d < 1.
FactorTerm narrowDip(std::mt19937& random) {
  const double range = 100;
  const std::string m = decimal(std::round(uniform(random, -50, 50) * 1e4) / 1e4);
  const std::string w = decimal(std::round(std::pow(10.0, uniform(random, 1, 4))));
  const bool deep = between(random, 0, 3) != 0;
  const std::string d =
      decimal(std::round((deep ? uniform(random, 1.5, 10) : uniform(random, 0.5, 0.999)) * 1000) / 1000);
  std::vector<KnownPlace> roots;
  if (deep) {
    const double half = std::sqrt(std::log(valueOf(d))) / valueOf(w);
    roots = {{valueOf(m) - half, 1}, {valueOf(m) + half, 1}};
  }
  const std::string text = "1-" + d + "*EXP(0-((X-" + m + ")*" + w + ")^2)";
  return shaped(deep ? "schmale Senke" : "schmale Senke über 0", text, -range, range, roots);
}

/// s·(X - m)^2 + ε with ε from 10^-15 to 10^-9: no root.
FactorTerm minimumAboveZero(std::mt19937& random) {
  const double range = 10;
  const std::string m = decimal(std::round(uniform(random, -8, 8) * 1e4) / 1e4);
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string epsilon = decimal(std::pow(10.0, -between(random, 9, 15)));
  return shaped("Minimum knapp über 0", s + "*(X-" + m + ")^2+" + epsilon, -range, range, {});
}

/// A product whose numerator and denominator share a factor: its place is a removable gap, no root and no pole.
FactorTerm removableGap(std::mt19937& random) {
  const double range = 5;
  std::vector<double> taken;
  const std::vector<double> at = placesApart(random, 3, -0.8 * range, 0.8 * range, 0.3, taken);
  const Factor common = factorAt(at[0], 1);
  FactorTerm term = product("hebbare Lücke", {factorAt(at[1], between(random, 1, 2)), common, factorAt(at[2], 1)},
                            {common}, range, 1e6);
  const auto atGap = [&](const KnownPlace& p) { return std::abs(p.x - common.x()) < 1e-12; };
  std::vector<double> scales;
  std::vector<KnownPlace> roots;
  for (std::size_t i = 0; i < term.roots.size(); ++i) {
    if (atGap(term.roots[i])) continue;
    roots.push_back(term.roots[i]);
    scales.push_back(term.scales[i]);
  }
  term.roots = roots;
  term.scales = scales;
  term.poles.clear();
  term.gaps = {common.x()};
  term.exactGaps = {common.shift + "/" + common.scale};
  return term;
}

/// The places (base + n·period)/k + shift in (from, to), ascending.
std::vector<double> periodicPlaces(double base, double period, double from, double to) {
  std::vector<double> places;
  const double first = std::ceil((from - base) / period), last = std::floor((to - base) / period);
  for (double n = first; n <= last; ++n) places.push_back(base + n * period);
  return places;
}

std::vector<KnownPlace> simple(const std::vector<double>& places, int order = 1) {
  std::vector<KnownPlace> known;
  for (const double x : places) known.push_back({x, order});
  return known;
}

/// A range (-r, s) whose ends lie off every place of the term by a millionth of the range at least, as a user's
/// range would: an end on a place is decided by the double beside it, which no construction knows.
bool endsClear(const FactorTerm& t) {
  const double apart = 1e-6 * (t.to - t.from);
  const auto clear = [&](double x) { return std::abs(x - t.from) > apart && std::abs(x - t.to) > apart; };
  for (const KnownPlace& p : t.roots) {
    if (!clear(p.x)) return false;
  }
  for (const KnownPlace& p : t.poles) {
    if (!clear(p.x)) return false;
  }
  for (const std::vector<double>* v : {&t.extrema, &t.inflections}) {
    for (const double x : *v) {
      if (!clear(x)) return false;
    }
  }
  return true;
}

/// The term with its extrema and inflection points, kept where its places lie clear of the ends; else another.
FactorTerm withTurns(FactorTerm t, std::vector<double> extrema, std::vector<double> inflections,
                     FactorTerm (*again)(std::mt19937&), std::mt19937& random) {
  const auto inside = [&](std::vector<double>& v) {
    std::erase_if(v, [&](double x) { return x <= t.from || x >= t.to; });
    std::sort(v.begin(), v.end());
  };
  inside(extrema);
  inside(inflections);
  std::erase_if(t.roots, [&](const KnownPlace& p) { return p.x < t.from || p.x > t.to; });
  std::erase_if(t.poles, [&](const KnownPlace& p) { return p.x < t.from || p.x > t.to; });
  t.extrema = std::move(extrema);
  t.inflections = std::move(inflections);
  t.knowsTurns = true;
  return endsClear(t) ? t : again(random);
}

/// A range from -r to s, off any grid: r and s from 1 to `largest`, to two decimals.
std::pair<double, double> someRange(std::mt19937& random, double largest) {
  const auto end = [&] { return std::round(std::pow(10.0, uniform(random, 0, std::log10(largest))) * 100) / 100; };
  return {-end(), end()};
}

std::string withSign(const std::string& text) { return text.front() == '-' ? text : "+" + text; }

/// A·SIN(k·X − φ) + c, |c| < |A|: roots where the sine is −c/A, extrema where it is ±1, inflection points at its
/// zeros, every one off the grid of samples.
FactorTerm sineWave(std::mt19937& random) {
  const auto [from, to] = someRange(random, 60);
  const std::string k = decimal(std::round(uniform(random, 0.3, 12) * 100) / 100);
  const std::string phase = decimal(std::round(uniform(random, 0.01, 3) * 1e4) / 1e4);
  const std::string a = decimal(std::round(scaleFrom(random, -2, 3) * 100) / 100 + 0.01);
  const std::string c = decimal(std::round(uniform(random, -0.95, 0.95) * valueOf(a) * 1e4) / 1e4);
  const double kk = valueOf(k), phi = valueOf(phase), s = std::asin(-valueOf(c) / valueOf(a));
  const double pi = std::numbers::pi;
  const auto at = [&](double angle) { return (angle + phi) / kk; };
  std::vector<double> roots = periodicPlaces(at(s), 2 * pi / kk, from, to),
                      other = periodicPlaces(at(pi - s), 2 * pi / kk, from, to);
  roots.insert(roots.end(), other.begin(), other.end());
  FactorTerm t = shaped("A·SIN(k·X-φ)+c", a + "*SIN(" + k + "*X-" + phase + ")" + withSign(c), from, to, simple(roots));
  return withTurns(std::move(t), periodicPlaces(at(pi / 2), pi / kk, from, to),
                   periodicPlaces(at(0), pi / kk, from, to), sineWave, random);
}

/// A·EXP(−((X − m)·w)²) − c, 0 < c < A: a bump as narrow as 10^-3, its roots m ± √(ln(A/c))/w, its maximum at m and
/// its inflection points m ± 1/(w√2).
FactorTerm gaussBump(std::mt19937& random) {
  const double range = std::vector{10.0, 100.0}[static_cast<std::size_t>(between(random, 0, 1))];
  const std::string m = decimal(std::round(uniform(random, -0.8, 0.8) * range * 1e4) / 1e4);
  const std::string w = decimal(std::round(scaleFrom(random, -0.5, 3) * 1000) / 1000 + 0.001);
  const std::string a = decimal(std::round(scaleFrom(random, -1, 2) * 100) / 100 + 0.01);
  const std::string c = decimal(std::round(uniform(random, 0.05, 0.95) * valueOf(a) * 1e6) / 1e6);
  const double mm = valueOf(m), ww = valueOf(w), half = std::sqrt(std::log(valueOf(a) / valueOf(c))) / ww;
  FactorTerm t =
      shaped("Glocke A·EXP(-((X-m)·w)²)-c", a + "*EXP(0-((X" + withSign(decimal(-mm)) + ")*" + w + ")^2)-" + c, -range,
             range, simple({mm - half, mm + half}));
  const double turn = 1 / (ww * std::sqrt(2.0));
  return withTurns(std::move(t), {mm}, {mm - turn, mm + turn}, gaussBump, random);
}

/// TAN(k·X − φ) − c: roots where the tangent is c, poles where it has none, inflection points at its zeros.
FactorTerm tangentLevel(std::mt19937& random) {
  const auto [from, to] = someRange(random, 20);
  const std::string k = decimal(std::round(uniform(random, 0.2, 5) * 100) / 100);
  const std::string phase = decimal(std::round(uniform(random, 0.01, 3) * 1e4) / 1e4);
  const std::string c = decimal(std::round(uniform(random, -3, 3) * 1000) / 1000);
  const double kk = valueOf(k), phi = valueOf(phase), pi = std::numbers::pi;
  const auto at = [&](double angle) { return periodicPlaces((angle + phi) / kk, pi / kk, from, to); };
  FactorTerm t = shaped("TAN(k·X-φ)-c", "TAN(" + k + "*X-" + phase + ")" + withSign(decimal(-valueOf(c))), from, to,
                        simple(at(std::atan(valueOf(c)))), simple(at(pi / 2)));
  return withTurns(std::move(t), {}, at(0), tangentLevel, random);
}

/// SQRT(X − a)·(X − b): a root at the edge a of the domain; for b > a a second root b and a minimum at (2a + b)/3,
/// for b < a an inflection point at a + (a − b)/3.
FactorTerm rootAtTheEdge(std::mt19937& random) {
  const auto [from, to] = someRange(random, 50);
  const double a = std::round(uniform(random, 0.9 * from, 0.5 * to) * 1e4) / 1e4;
  const double b = std::round(uniform(random, 0.9 * from, 0.9 * to) * 1e4) / 1e4;
  if (std::abs(a - b) < 1e-3) return rootAtTheEdge(random);
  FactorTerm t = shaped("SQRT(X-a)·(X-b)", "SQRT(X" + withSign(decimal(-a)) + ")*(X" + withSign(decimal(-b)) + ")",
                        from, to, simple(b > a ? std::vector{a, b} : std::vector{a}));
  if (b > a) return withTurns(std::move(t), {(2 * a + b) / 3}, {}, rootAtTheEdge, random);
  return withTurns(std::move(t), {}, {a + (a - b) / 3}, rootAtTheEdge, random);
}

/// ABS(X − a) − c, a corner minimum between two roots; or s·(X − a)·ABS(X − a), a root through which the curve turns
/// from one curvature to the other without an extremum.
FactorTerm corner(std::mt19937& random) {
  const auto [from, to] = someRange(random, 80);
  const double a = std::round(uniform(random, 0.8 * from, 0.8 * to) * 1e4) / 1e4;
  const std::string shift = withSign(decimal(-a));
  if (between(random, 0, 1) == 0) {
    const double c = std::round(uniform(random, 0.001, 0.3) * (to - from) * 1e4) / 1e4;
    FactorTerm t = shaped("Ecke ABS(X-a)-c", "ABS(X" + shift + ")-" + decimal(c), from, to, simple({a - c, a + c}));
    return withTurns(std::move(t), {a}, {}, corner, random);
  }
  const std::string s = decimal(std::round(scaleFrom(random, -2, 2) * 100) / 100 + 0.01);
  FactorTerm t = shaped("s·(X-a)·ABS(X-a)", s + "*(X" + shift + ")*ABS(X" + shift + ")", from, to, simple({a}));
  return withTurns(std::move(t), {}, {a}, corner, random);
}

/// LN(X − a) − c: a root at a + e^c and a pole at the edge a of the domain.
FactorTerm logarithmLevel(std::mt19937& random) {
  const auto [from, to] = someRange(random, 40);
  const double a = std::round(uniform(random, 0.8 * from, 0.5 * to) * 1e4) / 1e4;
  const std::string c = decimal(std::round(uniform(random, -3, std::log(to - a)) * 1000) / 1000);
  FactorTerm t = shaped("LN(X-a)-c", "LN(X" + withSign(decimal(-a)) + ")" + withSign(decimal(-valueOf(c))), from, to,
                        simple({a + std::exp(valueOf(c))}), simple({a}));
  return withTurns(std::move(t), {}, {}, logarithmLevel, random);
}

/// s·(X − a)^n − c: n-th roots on both sides of a for even n, one for odd n; an extremum at a for even n, an
/// inflection point at a for odd n above 1, at |a| up to 10^6 and with n up to 7.
FactorTerm shiftedPower(std::mt19937& random) {
  const int n = between(random, 2, 7);
  const double a = std::round(scaleFrom(random, -1, 6) * 1000) / 1000 * (between(random, 0, 1) == 0 ? 1 : -1);
  const double width = scaleFrom(random, -1, 1);
  const std::string s = decimal(std::round(scaleFrom(random, -1, 2) / std::pow(width, n) * 1e4) / 1e4 + 1e-4);
  const double ss = valueOf(s);
  const std::string c = decimal(std::round(uniform(random, 0.05, 0.8) * ss * std::pow(width, n) * 1e6) / 1e6 + 1e-6);
  const double root = std::pow(valueOf(c) / ss, 1.0 / n);
  std::vector<double> roots{a + root};
  if (n % 2 == 0) roots.insert(roots.begin(), a - root);
  const double from = std::round((a - width * uniform(random, 1.2, 3)) * 100) / 100;
  const double to = std::round((a + width * uniform(random, 1.2, 3)) * 100) / 100;
  FactorTerm t = shaped("s·(X-a)^n-c", s + "*(X" + withSign(decimal(-a)) + ")^" + std::to_string(n) + "-" + c, from, to,
                        simple(roots));
  if (n % 2 == 0) return withTurns(std::move(t), {a}, {}, shiftedPower, random);
  return withTurns(std::move(t), {}, {a}, shiftedPower, random);
}

/// s·(X − m)² + ε, ε from 10^-15 to 10^-9: a minimum a hair above 0, no root.
FactorTerm hairAboveZero(std::mt19937& random) {
  FactorTerm t = minimumAboveZero(random);
  const std::string shift = t.text.substr(t.text.find("(X-") + 3);
  const double m = valueOf(shift.substr(0, shift.find(')')));
  return withTurns(std::move(t), {m}, {}, hairAboveZero, random);
}

/// A·(EXP(-((X-m1)·w)²) + EXP(-((X-m2)·w)²)) - c: two narrow bells at least 30/w apart, whose tails between and
/// beside them lie far below the doubles, e^-225 and less, and keep their signs there. Each bell has its maximum at its
/// middle and turns 1/(w·√2) from it, where the other adds less than e^-200 of the slope; by symmetry the minimum
/// between them lies midway. Without c the term is positive everywhere; with c it has two roots in each bell,
/// √(ln(A/c))/w from its middle.
FactorTerm twoNarrowBells(std::mt19937& random) {
  const double range = 10;
  const std::string w = decimal(std::round(scaleFrom(random, 1.5, 3)));
  const double ww = valueOf(w), apart = std::max(1.0, 30 / ww);
  const double m1 = std::round(uniform(random, -0.9 * range, 0.9 * range - apart) * 1e4) / 1e4;
  const double m2 = std::round(uniform(random, m1 + apart, 0.9 * range) * 1e4) / 1e4;
  const std::string a = decimal(std::round(scaleFrom(random, -1, 2) * 100) / 100 + 0.01);
  const bool level = between(random, 0, 1) == 0;
  const std::string c = level ? decimal(std::round(uniform(random, 0.05, 0.95) * valueOf(a) * 1e6) / 1e6) : "";
  const auto bell = [&](double m) { return "EXP(0-((X" + withSign(decimal(-m)) + ")*" + w + ")^2)"; };
  std::vector<KnownPlace> roots;
  if (level) {
    const double half = std::sqrt(std::log(valueOf(a) / valueOf(c))) / ww;
    roots = simple({m1 - half, m1 + half, m2 - half, m2 + half});
  }
  FactorTerm t = shaped("zwei schmale Glocken", a + "*(" + bell(m1) + "+" + bell(m2) + ")" + (level ? "-" + c : ""),
                        -range, range, roots);
  const double turn = 1 / (ww * std::sqrt(2.0));
  return withTurns(std::move(t), {m1, m1 / 2 + m2 / 2, m2}, {m1 - turn, m1 + turn, m2 - turn, m2 + turn},
                   twoNarrowBells, random);
}

/// (X − r)·TAN(k·X − φ): the root r beside the tangent's roots, every pole of the tangent.
FactorTerm rootBesideTangent(std::mt19937& random) {
  const auto [from, to] = someRange(random, 15);
  const std::string k = decimal(std::round(uniform(random, 0.2, 4) * 100) / 100);
  const std::string phase = decimal(std::round(uniform(random, 0.01, 3) * 1e4) / 1e4);
  const double kk = valueOf(k), phi = valueOf(phase), pi = std::numbers::pi;
  const double r = std::round(uniform(random, 0.8 * from, 0.8 * to) * 1e4) / 1e4;
  std::vector<double> roots = periodicPlaces(phi / kk, pi / kk, from, to);
  const std::vector<double> poles = periodicPlaces((phi + pi / 2) / kk, pi / kk, from, to);
  for (const double x : roots) {
    if (std::abs(x - r) < 1e-3) return rootBesideTangent(random);
  }
  for (const double x : poles) {
    if (std::abs(x - r) < 1e-3) return rootBesideTangent(random);
  }
  roots.push_back(r);
  FactorTerm t = shaped("(X-r)·TAN(k·X-φ)", "(X" + withSign(decimal(-r)) + ")*TAN(" + k + "*X-" + phase + ")", from, to,
                        simple(roots), simple(poles));
  return endsClear(t) ? t : rootBesideTangent(random);
}

/// COS(X-c)^a, or (COS(X-c)^a)^b, and SIN(k·(X-c))^m: roots of multiplicity up to 25 at places that are no doubles,
/// c + π/2 + nπ and c + nπ/k.
FactorTerm highPowers(std::mt19937& random) {
  const double range = std::vector{10.0, 100.0}[static_cast<std::size_t>(between(random, 0, 1))];
  const std::string c = decimal(std::round(uniform(random, -1e4, 1e4) * 1e4) / 1e4);
  constexpr long double kPi = std::numbers::pi_v<long double>;
  const std::string shifted = c.front() == '-' ? "X+" + c.substr(1) : "X-" + c;
  std::vector<KnownPlace> roots;
  std::string text;
  if (between(random, 0, 1) == 0) {
    const int a = between(random, 1, 5), b = between(random, 1, 5);
    text = "COS(" + shifted + ")^" + std::to_string(a);
    if (b > 1) text = "(" + text + ")^" + std::to_string(b);
    const long double first = std::ceil((-range - std::stold(c) - kPi / 2) / kPi);
    for (long double n = first;; ++n) {
      const long double x = std::stold(c) + kPi / 2 + n * kPi;
      if (x > range) break;
      roots.push_back({static_cast<double>(x), a * b});
    }
  } else {
    const int k = between(random, 1, 3), m = between(random, 2, 9);
    text = "SIN(" + std::to_string(k) + "*(" + shifted + "))^" + std::to_string(m);
    const long double first = std::ceil((-range - std::stold(c)) * k / kPi);
    for (long double n = first;; ++n) {
      const long double x = std::stold(c) + n * kPi / k;
      if (x > range) break;
      roots.push_back({static_cast<double>(x), m});
    }
  }
  // A root within a rounding of an end could be read on either side of it: choose again.
  for (const KnownPlace& r : roots) {
    if (range - std::abs(r.x) < 1e-6) return highPowers(random);
  }
  return shaped("hohe Vielfachheit", text, -range, range, roots);
}

/// (COS(X-c)^a)^b of order a·b up to 10 with a root a few hundredths beside 0, where the doubles lie so close to it
/// that the slope at both is below the rounding of a part that cancels, plus and minus that part: SIN(X), X^2/7 or
/// EXP(X/8). The sum keeps the roots of the power, and the search must prove each from the higher derivatives.
FactorTerm highPowerBesideCancellingParts(std::mt19937& random) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  const int a = between(random, 1, 5), b = between(random, 1, 10 / a);
  if (a * b < 2) return highPowerBesideCancellingParts(random);
  const double near = uniform(random, -0.05, 0.05);
  const long turns = between(random, -3000, 3000);
  const std::string c = decimal(std::round((near - static_cast<double>(kPi / 2 + turns * kPi)) * 1e4) / 1e4);
  const std::string shifted = c.front() == '-' ? "X+" + c.substr(1) : "X-" + c;
  const std::string part =
      std::vector<std::string>{"SIN(X)", "X^2/7", "EXP(X/8)"}[static_cast<std::size_t>(between(random, 0, 2))];
  const double range = 3;
  std::vector<KnownPlace> roots;
  const long double first = std::ceil((-range - std::stold(c) - kPi / 2) / kPi);
  for (long double n = first;; ++n) {
    const long double x = std::stold(c) + kPi / 2 + n * kPi;
    if (x > range) break;
    if (range - std::abs(x) < 1e-6) return highPowerBesideCancellingParts(random);
    roots.push_back({static_cast<double>(x), a * b});
  }
  const std::string text =
      "(COS(" + shifted + ")^" + std::to_string(a) + ")^" + std::to_string(b) + "+" + part + "-(" + part + ")";
  return shaped("hohe Vielfachheit neben sich aufhebenden Teilen", text, -range, range, roots);
}

/// (m + sign·c·e^-n)/k to 320 digits, read exactly by a judge in MPFR.
std::string shiftedFraction(long m, int k, int sign, int n, int c = 1) {
  mpfr_t x;
  mpfr_init2(x, 2048);
  mpfr_set_si(x, -n, MPFR_RNDN);
  mpfr_exp(x, x, MPFR_RNDN);
  mpfr_mul_si(x, x, c, MPFR_RNDN);
  if (sign < 0) mpfr_neg(x, x, MPFR_RNDN);
  if (sign == 0) mpfr_set_zero(x, 1);
  mpfr_add_si(x, x, m, MPFR_RNDN);
  mpfr_div_si(x, x, k, MPFR_RNDN);
  char* text = nullptr;
  mpfr_asprintf(&text, "%.320Re", x);
  std::string result = text;
  mpfr_free_str(text);
  mpfr_clear(x);
  return result;
}

/// The roots of a term in u = k·X - m that lie e^-n or 0 beside u = 0, with their orders, known to many digits.
std::vector<KnownPlace> rootsBeside(long m, int k, int n, const std::vector<std::pair<int, int>>& signsAndOrders) {
  std::vector<KnownPlace> roots;
  for (const auto& [sign, order] : signsAndOrders) {
    const std::string exact = shiftedFraction(m, k, sign, n);
    roots.push_back({std::strtod(exact.c_str(), nullptr), order, exact});
  }
  return roots;
}

/// s·(u² - e^-2n) with u = X - m and n from 40 to 300: two roots m ± e^-n, one on either side of the double m, which
/// no double between them tells apart; at m, f is -s·e^-2n, at the doubles beside it s times about 10^-32.
FactorTerm twoBesideADouble(std::mt19937& random) {
  const long m = between(random, -8, 8);
  if (m == 0) return twoBesideADouble(random);
  const int n = between(random, 40, 300);
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string u = "(X" + withSign(std::to_string(-m)) + ")";
  const std::string text = s + "*(" + u + "^2-EXP(0-" + std::to_string(2 * n) + "))";
  FactorTerm t = shaped("zwei Nullstellen beiderseits einer Gleitkommazahl", text, -10, 10,
                        rootsBeside(m, 1, n, {{-1, 1}, {1, 1}}));
  // f' = 2s·u: a minimum or a maximum at m; f'' = 2s.
  return withTurns(std::move(t), {static_cast<double>(m)}, {}, twoBesideADouble, random);
}

/// In u = k·X - m, where m/k is no double and e^-n, n from 60 to 300, lies far below the spacing of the doubles about
/// it: s·(u² - e^-2n), two simple roots; s·u·(u² - e^-2n), three; s·(u² - e^-2n)², two double roots, where the
/// values and derivatives at the doubles are those beside one root of order 4; s·u²·(u - e^-n), a double root beside
/// a simple one. All lie between the same two doubles.
FactorTerm severalBetweenDoubles(std::mt19937& random) {
  const int k = std::vector{3, 7, 9, 11}[static_cast<std::size_t>(between(random, 0, 3))];
  const long m = between(random, -8 * k, 8 * k);
  if (m % k == 0) return severalBetweenDoubles(random);
  const int n = between(random, 60, 300);
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string u = "(" + std::to_string(k) + "*X" + withSign(std::to_string(-m)) + ")";
  const std::string tiny = "EXP(0-" + std::to_string(n) + ")", square = "EXP(0-" + std::to_string(2 * n) + ")";
  // The extrema and inflection points lie between the same doubles too, at the double nearest m/k for the list.
  const double place = static_cast<double>(m) / k;
  const auto at = [&](int count) { return std::vector<double>(static_cast<std::size_t>(count), place); };
  const std::string name = "mehrere Nullstellen zwischen denselben Gleitkommazahlen";
  FactorTerm t;
  switch (between(random, 0, 3)) {
    case 0:  // f' = 2ks·u, f'' = 2k²s
      t = shaped(name, s + "*(" + u + "^2-" + square + ")", -10, 10, rootsBeside(m, k, n, {{-1, 1}, {1, 1}}));
      return withTurns(std::move(t), at(1), {}, severalBetweenDoubles, random);
    case 1:  // f' = ks·(3u² - e^-2n), f'' = 6k²s·u
      t = shaped(name, s + "*" + u + "*(" + u + "^2-" + square + ")", -10, 10,
                 rootsBeside(m, k, n, {{-1, 1}, {0, 1}, {1, 1}}));
      return withTurns(std::move(t), at(2), at(1), severalBetweenDoubles, random);
    case 2:  // f' = 4ks·u(u² - e^-2n), f'' = 4k²s·(3u² - e^-2n)
      t = shaped(name, s + "*(" + u + "^2-" + square + ")^2", -10, 10, rootsBeside(m, k, n, {{-1, 2}, {1, 2}}));
      return withTurns(std::move(t), at(3), at(2), severalBetweenDoubles, random);
    default:  // f' = ks·u(3u - 2e^-n), f'' = 2k²s·(3u - e^-n)
      t = shaped(name, s + "*" + u + "^2*(" + u + "-" + tiny + ")", -10, 10, rootsBeside(m, k, n, {{0, 2}, {1, 1}}));
      return withTurns(std::move(t), at(2), at(1), severalBetweenDoubles, random);
  }
}

/// In u = k·X - m, where m/k is no double, a part LN(u) that falls beyond every bound between the two doubles about
/// m/k, and a term of ln u that keeps the sign of its limit at the double above m/k, yet passes 0 on the reals between,
/// at u = e^-n for n from 60 to 600, far below the spacing of the doubles: s·(1 - 2/(1+(LN(u)+a)^2)) at ln u = -a ± 1,
/// ARCTAN(LN(u)+a)·ARCTAN(LN(u)+b) at ln u = -a and -b. Each root is listed or the place named. s·(2 -
/// 1/(1+(LN(u)+a)^2)) stays above 1 there and has no root: its border is decided.
FactorTerm besideALogarithmsEnd(std::mt19937& random) {
  const int k = std::vector{3, 7, 9, 11}[static_cast<std::size_t>(between(random, 0, 3))];
  const long m = between(random, -8 * k, 8 * k);
  if (m % k == 0) return besideALogarithmsEnd(random);
  const int a = between(random, 60, 600);
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string ln = "LN(" + std::to_string(k) + "*X" + withSign(std::to_string(-m)) + ")";
  const std::string shifted = "(" + ln + "+" + std::to_string(a) + ")";
  const double place = static_cast<double>(m) / k;
  const double from = std::round((place - uniform(random, 0.5, 5)) * 100) / 100;
  const double to = std::round((place + uniform(random, 0.5, 5)) * 100) / 100;
  const std::string name = "Nullstellen zwischen einer Gleitkommazahl und dem Rand eines Logarithmus";
  const auto root = [&](int n) { return rootsBeside(m, k, n, {{1, 1}})[0]; };
  FactorTerm t;
  switch (between(random, 0, 2)) {
    case 0: t = shaped(name, s + "*(1-2/(1+" + shifted + "^2))", from, to, {root(a + 1), root(a - 1)}); break;
    case 1: {
      // At u = 1 both arc tangents are above 0: no other root.
      const int b = a + between(random, 1, 100);
      const std::string other = "(" + ln + "+" + std::to_string(b) + ")";
      t = shaped(name, "ARCTAN" + shifted + "*ARCTAN" + other, from, to, {root(b), root(a)});
      break;
    }
    default: return shaped(name, s + "*(2-1/(1+" + shifted + "^2))", from, to, {});
  }
  t.named = {place};
  return t;
}

/// The shortest decimal that the language reads as the double x.
std::string shortestDecimal(double x) {
  char text[32];
  const auto [end, error] = std::to_chars(std::begin(text), std::end(text), x);
  return error == std::errc{} ? std::string(text, end) : decimal(x);
}

/// Two to four roots 10^-3 to 10^-6 apart about a decimal c with 100 <= |c| < 10000, each typed as a decimal, one may
/// be a double one: the values, slopes and tangents at the turns between them lie far below the decimals shown, as
/// the value 7,4E-14 and the intercept -3,3E-6 at the inflection point of (X+1000)^2*(X+1000.0001).
FactorTerm closeRootsFarOut(std::mt19937& random) {
  const double c = std::round(uniform(random, 100, 10000) * 100) / 100 * (between(random, 0, 1) == 0 ? 1 : -1);
  const int count = between(random, 2, 4), digits = between(random, 3, 6);
  const int twice = between(random, -count, count - 1);  // the double root, where it is one of them
  std::string text;
  std::vector<KnownPlace> roots;
  for (int i = 0; i < count; ++i) {
    char decimal[64];
    std::snprintf(decimal, sizeof decimal, "%.*f", digits, std::abs(c) + i * std::pow(10.0, -digits));
    const double r = (c < 0 ? -1 : 1) * std::strtod(decimal, nullptr);
    const std::string factor = std::string("(X") + (c < 0 ? "+" : "-") + decimal + ")";
    text += (text.empty() ? "" : "*") + factor + (i == twice ? "*" + factor : "");
    roots.push_back({r, i == twice ? 2 : 1});
  }
  std::ranges::sort(roots, {}, &KnownPlace::x);
  const double from = std::round(roots.front().x - uniform(random, 0.5, 3)),
               to = std::round(roots.back().x + uniform(random, 0.5, 3));
  return shaped("Nullstellen nahe beieinander weit draußen", text, from, to, std::move(roots));
}

/// Two to four roots at neighbouring doubles, or a double or two apart, about a decimal c with 1 ≤ |c| < 8: each
/// factor X - r types r as the shortest decimal of its double, so that the language is exactly 0 there and nowhere
/// between, as (X-2)*(X-2.0000000000000004)*(X-2.0000000000000009) at 2, 2 + 2^-51 and 2 + 2^-50; one root may be a
/// double one, its factor typed twice. The range is wide, or reaches from none to two doubles beyond the outer roots:
/// it may be only two doubles wide. X - r is exact beside r, and so are the products of such small numbers.
FactorTerm rootsOnNeighbouringDoubles(std::mt19937& random) {
  const double c = std::round(uniform(random, 1, 8) * 100) / 100 * (between(random, 0, 1) == 0 ? 1 : -1);
  const int count = between(random, 2, 4);
  std::vector<double> places{c};
  while (static_cast<int>(places.size()) < count) {
    double next = places.back();
    for (int k = between(random, 0, 3) == 0 ? 2 : 1; k > 0; --k) next = std::nextafter(next, HUGE_VAL);
    places.push_back(next);
  }
  const int twice = between(random, -count, count - 1);  // the double root, where it is one of them
  std::string text;
  std::vector<KnownPlace> roots;
  for (int i = 0; i < count; ++i) {
    const double r = places[static_cast<std::size_t>(i)];
    const std::string factor = "(X" + (r < 0 ? "+" + shortestDecimal(-r) : "-" + shortestDecimal(r)) + ")";
    text += (text.empty() ? "" : "*") + factor + (i == twice ? "*" + factor : "");
    roots.push_back({r, i == twice ? 2 : 1});
  }
  const auto beyond = [](double x, int doubles, double direction) {
    for (; doubles > 0; --doubles) x = std::nextafter(x, direction);
    return x;
  };
  // The range holds every root, and so every extremum and inflection point, which lie between them.
  double from = places.front(), to = places.back();
  if (between(random, 0, 1) == 0) {
    from = std::round((c - uniform(random, 0.5, 3)) * 100) / 100;
    to = std::round((c + uniform(random, 0.5, 3)) * 100) / 100;
  } else {
    from = beyond(from, between(random, 0, 2), -HUGE_VAL);
    to = beyond(to, between(random, 0, 2), HUGE_VAL);
  }
  return shaped("Nullstellen auf benachbarten Gleitkommazahlen", text, from, to, std::move(roots));
}

/// ARCTAN(TAN(X))-2/(1+(TAN(X)/D-5)^2) beside the pole p = π/2 + jπ of tan, j from -3 to 3: arctan(tan x) is near
/// ±π/2 on the two sides, so that f jumps there, and the second part is near 2 where tan x is near 5·D, D = A·10^16
/// from 0.3 to 4 times tan x at the double below p: f passes 0 where (t/D - 5)² = 2/arctan t - 1, twice on the reals
/// between that double and p, which no double tells. Each root is listed or the place named.
FactorTerm besideATangentsPole(std::mt19937& random) {
  const int j = between(random, -3, 3);
  mpfr_t p, t, x, v;
  mpfr_inits2(1024, p, t, x, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(p, MPFR_RNDN);
  mpfr_mul_d(p, p, j + 0.5, MPFR_RNDN);
  const double lo = mpfr_get_d(p, MPFR_RNDD);
  mpfr_set_d(t, lo, MPFR_RNDN);
  mpfr_tan(t, t, MPFR_RNDN);
  // D typed to four decimals as A*10^8*10^8, the least at 0.3 of tan x there, so that 5·D·(1 - 0.105) lies beyond it.
  const double a = std::round(mpfr_get_d(t, MPFR_RNDN) / 1e16 * uniform(random, 0.3, 4) * 1e4) / 1e4;
  const std::string d = decimal(a) + "*10^8*10^8";
  const std::string text = "ARCTAN(TAN(X))-2/(1+(TAN(X)/(" + d + ")-5)^2)";
  std::vector<KnownPlace> roots;
  for (const int side : {1, -1}) {
    // t = D·(5 + side·sqrt(2/arctan t - 1)), from t = 5·D on; x = p - arctan(1/t).
    mpfr_set_d(t, a, MPFR_RNDN);
    mpfr_mul_d(t, t, 5e16, MPFR_RNDN);
    for (int k = 0; k < 8; ++k) {
      mpfr_atan(v, t, MPFR_RNDN);
      mpfr_d_div(v, 2, v, MPFR_RNDN);
      mpfr_sub_ui(v, v, 1, MPFR_RNDN);
      mpfr_sqrt(v, v, MPFR_RNDN);
      mpfr_mul_si(v, v, side, MPFR_RNDN);
      mpfr_add_ui(v, v, 5, MPFR_RNDN);
      mpfr_mul_d(v, v, a, MPFR_RNDN);
      mpfr_mul_d(t, v, 1e16, MPFR_RNDN);
    }
    mpfr_ui_div(x, 1, t, MPFR_RNDN);
    mpfr_atan(x, x, MPFR_RNDN);
    mpfr_sub(x, p, x, MPFR_RNDN);
    char* digits = nullptr;
    mpfr_asprintf(&digits, "%.300Re", x);
    roots.push_back({lo, 1, digits});
    mpfr_free_str(digits);
  }
  mpfr_clears(p, t, x, v, static_cast<mpfr_ptr>(nullptr));
  FactorTerm term =
      shaped("Nullstellen zwischen einer Gleitkommazahl und einem Pol von TAN", text, lo - 0.5, lo + 0.5, roots);
  term.named = {lo};
  return term;
}
}  // namespace

double derivativeOf(const FactorTerm& term, int order, double x) {
  std::vector<std::pair<double, double>> linear;  // c and r of each factor c·(x − r), as often as it counts
  for (std::size_t i = 0; i < term.roots.size(); ++i) {
    for (int k = 0; k < term.roots[i].order; ++k) linear.emplace_back(term.scales[i], term.roots[i].x);
  }
  const std::size_t n = linear.size();
  const auto rest = [&](std::size_t a, std::size_t b) {
    double v = term.factor;
    for (std::size_t m = 0; m < n; ++m) {
      if (m != a && m != b) v *= linear[m].first * (x - linear[m].second);
    }
    return v;
  };
  if (order == 0) return rest(n, n);
  double sum = 0;
  for (std::size_t a = 0; a < n; ++a) {
    if (order == 1) {
      sum += linear[a].first * rest(a, n);
      continue;
    }
    for (std::size_t b = 0; b < n; ++b) {
      if (b != a) sum += linear[a].first * linear[b].first * rest(a, b);
    }
  }
  return sum;
}

FactorTerm extremaOf(const FactorTerm& term) { return withRoots(term, criticalPlaces(term, false), "Extrema", 1); }

FactorTerm inflectionsOf(const FactorTerm& term) {
  std::vector<double> zerosOfSlope = criticalPlaces(term, true);
  std::sort(zerosOfSlope.begin(), zerosOfSlope.end());
  std::vector<double> places;
  for (const KnownPlace& r : term.roots) {
    if (r.order % 2 == 1 && r.order > 1) places.push_back(r.x);
  }
  for (std::size_t j = 0; j + 1 < zerosOfSlope.size(); ++j) {
    const double lo = zerosOfSlope[j], hi = zerosOfSlope[j + 1];
    // f' keeps one sign between its zeros, so f'' has that sign just after lo.
    const int slope = signOf(derivativeOf(term, 1, lo + (hi - lo) / 2));
    places.push_back(zeroBetween(lo, hi, slope, [&](double x) { return derivativeOf(term, 2, x); }));
  }
  return withRoots(term, places, "Wendepunkte", 2);
}

double FactorTerm::value(double x) const {
  double v = factor;
  for (std::size_t i = 0; i < roots.size(); ++i) v *= std::pow(scales[i] * (x - roots[i].x), roots[i].order);
  for (const KnownPlace& p : poles) v /= std::pow(x - p.x, p.order);
  return v;
}

std::string FactorTerm::describe() const {
  std::ostringstream out;
  out.precision(12);
  out << generator << ": " << text << " in [" << from << ", " << to << "]; roots";
  for (const KnownPlace& r : roots) out << " " << r.x << (r.order > 1 ? "^" + std::to_string(r.order) : "");
  if (!poles.empty()) out << "; poles";
  for (const KnownPlace& p : poles) out << " " << p.x;
  if (!stretches.empty()) out << "; 0 throughout";
  for (const auto& [zeroFrom, zeroTo] : stretches) out << " " << zeroFrom << ".." << zeroTo;
  return out.str();
}

const std::vector<FactorGenerator>& factorGenerators() {
  static const std::vector<FactorGenerator> table{
      {"doppelte und dreifache Nullstellen", multipleRoots},
      {"Häufung im Abstand 0,001", cluster},
      {"Faktoren von 10^-3 bis 10^4", scaledFactors},
      {"steil neben flach", steepBesideFlat},
      {"Nullstellen neben Polen", rootsAndPoles},
  };
  return table;
}

/// A border of the domain at an end of the range: SQRT(s·(X − a)) from a on, with its root there, or LN(X − a) − c
/// from a on, with its pole there and its root at a + e^c.
FactorTerm borderAtTheEnd(std::mt19937& random) {
  const double a = std::round(uniform(random, -20, 20) * 1e4) / 1e4;
  const double to = a + std::round(scaleFrom(random, -1, 2) * 100) / 100 + 0.01;
  const std::string shift = withSign(decimal(-a));
  if (between(random, 0, 1) == 0) {
    const std::string s = decimal(std::round(scaleFrom(random, -2, 3) * 100) / 100 + 0.01);
    return shaped("Rand des Definitionsbereichs am Bereichsende", "SQRT(" + s + "*(X" + shift + "))", a, to,
                  simple({a}));
  }
  const double c = std::round(uniform(random, -3, std::log(to - a) - 0.01) * 1000) / 1000;
  return shaped("Rand des Definitionsbereichs am Bereichsende", "LN(X" + shift + ")" + withSign(decimal(-c)), a, to,
                simple({a + std::exp(c)}), simple({a}));
}

/// SQRT(SIN(k·X − φ)) − c, 0 < c < 1: values only where the sine is not negative, and roots where it is c²,
/// (arcsin c² + φ + 2πn)/k and (π − arcsin c² + φ + 2πn)/k; the borders of those stretches are none.
FactorTerm valuesOnStretches(std::mt19937& random) {
  const auto [from, to] = someRange(random, 30);
  const std::string k = decimal(std::round(uniform(random, 0.3, 6) * 100) / 100);
  const std::string phase = decimal(std::round(uniform(random, 0, 3) * 1000) / 1000);
  const std::string c = decimal(std::round(uniform(random, 0.05, 0.95) * 100) / 100);
  const double kk = valueOf(k), phi = valueOf(phase), angle = std::asin(valueOf(c) * valueOf(c));
  const double period = 2 * std::numbers::pi / kk;
  std::vector<double> roots = periodicPlaces((angle + phi) / kk, period, from, to);
  const std::vector<double> others = periodicPlaces((std::numbers::pi - angle + phi) / kk, period, from, to);
  roots.insert(roots.end(), others.begin(), others.end());
  std::sort(roots.begin(), roots.end());
  return shaped("Werte nur auf Abschnitten", "SQRT(SIN(" + k + "*X-" + phase + "))-" + c, from, to, simple(roots));
}

/// A term that the language refuses at every place of the range: a factor beyond its limit of 10^10, a power of 10
/// below e^-16, a product that reaches 10^10 wherever it has a value, or the root of a negative number. It has no
/// root, pole, gap or turn, though the text of the first two has a root at a.
FactorTerm refusedEverywhere(std::mt19937& random) {
  const double range = 5;
  const std::string shifted = "(X-" + decimal(std::round(uniform(random, -3, 3) * 1000) / 1000) + ")";
  const std::string texts[] = {
      "10^" + std::to_string(between(random, 11, 14)) + "*" + shifted,
      shifted + "*10^(-" + std::to_string(between(random, 8, 12)) + ")",
      "SIN(10^10*" + shifted + ")",
      "SQRT(0-1-" + shifted + "^2)",
  };
  FactorTerm term = shaped("von der Sprache überall verweigert", texts[between(random, 0, 3)], -range, range, {});
  term.knowsTurns = true;
  term.withoutValues = true;
  return term;
}

/// (X − r)·EXP(c·(X − m)²), whose values the language refuses for their size beyond about m ± √(23/c), where they
/// pass 10^10: borders of the domain that no formula of the term shows, on either side of the root r, which lies
/// where the values stay below 10^7. Nothing else is a place of it.
FactorTerm refusedForTheirSize(std::mt19937& random) {
  const std::string c = decimal(std::round(scaleFrom(random, 0, 2) * 100) / 100 + 0.5);
  const std::string m = decimal(std::round(uniform(random, -3, 3) * 1000) / 1000);
  const double reach = std::sqrt(std::log(1e10) / valueOf(c));
  // e^(c·(r − m)²) below e^(0,36·23) < 10^4, so that the values beside r stay far from the limit.
  const double r = std::round((valueOf(m) + uniform(random, -0.6, 0.6) * reach) * 1e4) / 1e4;
  const double from = std::round((valueOf(m) - reach * uniform(random, 1.2, 4)) * 100) / 100;
  const double to = std::round((valueOf(m) + reach * uniform(random, 1.2, 4)) * 100) / 100;
  const std::string text =
      "(X" + withSign(decimal(-r)) + ")*EXP(" + c + "*(X" + withSign(decimal(-valueOf(m))) + ")^2)";
  return shaped("von der Sprache für ihre Größe verweigert", text, from, to, simple({r}));
}

/// A border of the domain that lies between two doubles: u = c·X − d with typed decimals whose quotient d/c is no
/// double. Where the values fall to 0 there it is a root (SQRT(u), SQRT(−u), u^0.5, ARCCOS(1 − u), SQRT(u/(X − b))
/// beside its pole b); where they tend to another value it is none (ARCTAN(LN(u)) to −π/2, which the search names,
/// SQRT(u) − s to −s); where they grow beyond every bound it is a pole (LN(u) − k, 1/SQRT(u) − s).
FactorTerm borderBetweenDoubles(std::mt19937& random) {
  std::string c, d;
  double t = 0;
  do {
    c = decimal(std::round(scaleFrom(random, -1, 4) * 1e4) / 1e4);
    d = decimal(std::round(uniform(random, -10, 10) * valueOf(c) * 1e4) / 1e4);
    t = valueOf(d) / valueOf(c);
  } while (valueOf(c) == 0 || std::fma(valueOf(c), t, -valueOf(d)) == 0);
  const double cc = valueOf(c), dd = valueOf(d);
  const double from = std::round((t - uniform(random, 0.5, 10)) * 100) / 100;
  const double to = std::round((t + uniform(random, 0.5, 10)) * 100) / 100;
  const std::string u = "(" + c + "*X" + withSign(decimal(-dd)) + ")";
  // u = v at X = (d + v)/c
  const auto at = [&](double v) { return (dd + v) / cc; };
  const auto inside = [&](std::vector<double> places) {
    std::erase_if(places, [&](double x) { return !(x > from + 1e-6 && x < to - 1e-6); });
    return simple(places);
  };
  constexpr std::string_view kName = "Rand zwischen zwei Gleitkommazahlen";
  const std::string s = decimal(std::round(uniform(random, 0.1, 3) * 100) / 100);
  const double ss = valueOf(s);
  switch (between(random, 0, 8)) {
    case 0: return shaped(kName, "SQRT" + u, from, to, inside({t}));
    case 7: return shaped(kName, u + "^0.5", from, to, inside({t}));
    case 1: return shaped(kName, "SQRT(0-" + u + ")", from, to, inside({t}));
    case 2: return shaped(kName, "ARCCOS(1-" + u + ")", from, to, inside({t}));
    case 3: {
      const double b = std::round((t - uniform(random, 0.3, 0.9) * (t - from)) * 1000) / 1000;
      return shaped(kName, "SQRT(" + u + "/(X" + withSign(decimal(-b)) + "))", from, to, inside({t}), inside({b}));
    }
    case 4: {
      FactorTerm term = shaped(kName, "ARCTAN(LN" + u + ")", from, to, inside({at(1)}));
      term.named = {t};
      return term;
    }
    case 5: return shaped(kName, "SQRT" + u + "-" + s, from, to, inside({at(ss * ss)}));
    case 6: {
      const std::string k = decimal(std::round(uniform(random, -2, 2) * 1000) / 1000);
      return shaped(kName, "LN" + u + withSign(decimal(-valueOf(k))), from, to, inside({at(std::exp(valueOf(k)))}),
                    inside({t}));
    }
    default: return shaped(kName, "1/SQRT" + u + "-" + s, from, to, inside({at(1 / (ss * ss))}), inside({t}));
  }
}

/// A decimal of so many thousandths, as typed: most are no doubles, as 0.3.
std::string thousandths(long k) {
  const std::string sign = k < 0 ? "-" : "";
  const long n = std::abs(k);
  std::string fraction = std::to_string(1000 + n % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return sign + std::to_string(n / 1000) + (fraction.empty() ? "" : "." + fraction);
}

/// "X-p" for the decimal of p thousandths.
std::string minus(long p) { return "X" + withSign(thousandths(-p)); }

/// A factor of 0.01 to 99.99 and either sign, to two decimals.
std::string someFactor(std::mt19937& random) {
  const long hundredths = between(random, 1, 9999);
  return thousandths(between(random, 0, 1) == 0 ? -10 * hundredths : 10 * hundredths);
}

/// Two places p < q in thousandths from -20 to 20, at least a tenth apart.
std::pair<long, long> twoPlaces(std::mt19937& random) {
  const long p = between(random, -20000, 19900);
  return {p, between(random, static_cast<int>(p + 100), 20000)};
}

/// The double of the decimal that a stretch's end is typed as, of nine places at most, where the sum of the doubles
/// of its parts, as p/1000 - 10^-5, may lie a double beside it.
double typedEnd(double x) {
  if (!std::isfinite(x)) return x;
  char typed[400];
  std::snprintf(typed, sizeof typed, "%.9f", x);
  return std::strtod(typed, nullptr);
}

FactorTerm withStretch(std::string_view name, std::string text, double from, double to, double zeroFrom,
                       double zeroTo) {
  FactorTerm t = shaped(name, std::move(text), from, to, {});
  t.stretches = {{std::max(from, typedEnd(zeroFrom)), std::min(to, typedEnd(zeroTo))}};
  return t;
}

/// A range about [p, q] that reaches 1 to 10 beyond each end, or starts or ends inside the stretch, at an end of the
/// range, to two decimals.
std::pair<double, double> rangeAbout(std::mt19937& random, double p, double q) {
  const auto beyond = [&] { return std::round(uniform(random, 1, 10) * 100) / 100; };
  const auto inside = [&] { return std::round(uniform(random, p, q) * 100) / 100; };
  double from = std::floor(p) - beyond(), to = std::ceil(q) + beyond();
  const int where = between(random, 0, 3);
  if (where == 1) from = inside();
  if (where == 2) to = inside();
  // An end within a hundredth of a corner would be decided by the doubles beside it.
  const auto clear = [](double end, double place) { return std::abs(end - place) >= 0.01; };
  if (!clear(from, p) || !clear(from, q) || !clear(to, p) || !clear(to, q) || from > q || to < p) {
    return rangeAbout(random, p, q);
  }
  return {from, to};
}

/// c·(ABS(X-p)+ABS(X-q)-d), d = q - p: 0 from p to q and nowhere else, though the doubles of p, q and d, which are
/// decimals, need not cancel there; or that times X - r, which adds the root r beside the stretch, where the slope
/// that the doubles leave on the stretch, a hair from 0, proves it monotone as the language reads it.
FactorTerm absoluteSum(std::mt19937& random) {
  const auto [p, q] = twoPlaces(random);
  const auto [from, to] = rangeAbout(random, p / 1000.0, q / 1000.0);
  std::string text = someFactor(random) + "*(ABS(" + minus(p) + ")+ABS(" + minus(q) + ")-" + thousandths(q - p) + ")";
  const long r = std::lround(uniform(random, from, to) * 1000);
  const bool withRoot = between(random, 0, 1) == 0 && (r < p - 10 || r > q + 10) &&
                        std::min(std::abs(r / 1000.0 - from), std::abs(r / 1000.0 - to)) > 0.01;
  if (withRoot) text += "*(" + minus(r) + ")";
  FactorTerm t = withStretch("Betragssumme, 0 auf einem Abschnitt", text, from, to, p / 1000.0, q / 1000.0);
  if (withRoot) t.roots = {{r / 1000.0, 1}};
  return t;
}

/// c·(ABS(X-p)+X-a-b) with a + b = p, 0 up to p, or c·(ABS(X-p)-X+a+b), 0 from p on: the larger or the smaller of X
/// and p, less p, with p written as a sum of two decimals.
FactorTerm maximumLike(std::mt19937& random) {
  const long p = between(random, -20000, 20000), a = between(random, -20000, 20000);
  const bool upTo = between(random, 0, 1) == 0;
  const auto [from, to] = rangeAbout(random, p / 1000.0, p / 1000.0);
  const std::string sum = thousandths(a) + withSign(thousandths(p - a));
  const std::string text =
      someFactor(random) + "*(ABS(" + minus(p) + ")" + (upTo ? "+X-(" + sum + ")" : "-X+(" + sum + ")") + ")";
  const double x = p / 1000.0, infinity = std::numeric_limits<double>::infinity();
  return withStretch("Maximum oder Minimum aus Beträgen", text, from, to, upTo ? -infinity : x, upTo ? x : infinity);
}

/// c·INT(X-p), 0 from p to below p + 1, or c·(SGN(X-p)±1), 0 below or above p: steps at decimals, no roots.
FactorTerm stepAtADecimal(std::mt19937& random) {
  const long p = between(random, -20000, 20000);
  const double x = p / 1000.0, infinity = std::numeric_limits<double>::infinity();
  const std::string c = someFactor(random);
  switch (between(random, 0, 2)) {
    case 0: {
      const auto [from, to] = rangeAbout(random, x, x + 1);
      return withStretch("Stufe INT", c + "*INT(" + minus(p) + ")", from, to, x, x + 1);
    }
    case 1: {
      const auto [from, to] = rangeAbout(random, x, x);
      return withStretch("Stufe SGN", c + "*(SGN(" + minus(p) + ")+1)", from, to, -infinity, x);
    }
    default: {
      const auto [from, to] = rangeAbout(random, x, x);
      return withStretch("Stufe SGN", c + "*(SGN(" + minus(p) + ")-1)", from, to, x, infinity);
    }
  }
}

/// h·((w-ABS(X-b))>0), a bump 2·w wide with w from 10^-6 to 10^-2, alone or on the stretch of c·(ABS(X-p)-(X-p)),
/// which is 0 from p on: 0 on both sides of the bump and nowhere a root, and no place that samples may pick need lie
/// on the bump.
FactorTerm bumpOnZeros(std::mt19937& random) {
  const long b = between(random, -15000, 15000);
  const double w = std::pow(10.0, -between(random, 2, 6)), x = b / 1000.0;
  const std::string bump = someFactor(random) + "*((" + decimal(w) + "-ABS(" + minus(b) + "))>0)";
  const auto beyond = [&] { return std::round(uniform(random, 1, 10) * 100) / 100; };
  const double to = std::ceil(x + w) + beyond();
  FactorTerm t;
  if (between(random, 0, 1) == 0) {
    t = shaped("schmaler Buckel auf Nullen", bump, std::floor(x - w) - beyond(), to, {});
    t.stretches = {{t.from, typedEnd(x - w)}, {typedEnd(x + w), to}};
  } else {
    const long p = b - between(random, 100, 5000);
    const std::string stretch = someFactor(random) + "*(ABS(" + minus(p) + ")-(" + minus(p) + "))";
    t = shaped("schmaler Buckel auf Nullen", stretch + "+" + bump, std::floor(p / 1000.0) - beyond(), to, {});
    t.stretches = {{p / 1000.0, typedEnd(x - w)}, {typedEnd(x + w), to}};
  }
  return t;
}

/// The double nearest to n·π + a, where a is arctan c, −arctan c or π/2, from MPFR at 256 bits: at |x| up to 10^9 the
/// double of n·π alone is off by more than the distance of a root from its pole.
double nearestTo(double n, double c, bool pole) {
  mpfr_t x, a;
  mpfr_inits2(256, x, a, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(x, MPFR_RNDN);
  if (pole) {
    mpfr_div_ui(a, x, 2, MPFR_RNDN);
  } else {
    mpfr_set_d(a, c, MPFR_RNDN);
    mpfr_atan(a, a, MPFR_RNDN);
  }
  mpfr_mul_d(x, x, n, MPFR_RNDN);
  mpfr_add(x, x, a, MPFR_RNDN);
  const double nearest = mpfr_get_d(x, MPFR_RNDN);
  mpfr_clears(x, a, static_cast<mpfr_ptr>(nullptr));
  return nearest;
}

/// The places n·π + a in (from, to), as `nearestTo` gives them.
std::vector<double> turnsIn(double from, double to, double c, bool pole) {
  const double a = pole ? std::numbers::pi / 2 : std::atan(c);
  std::vector<double> places;
  for (double n = std::floor((from - a) / std::numbers::pi) - 1; n <= std::ceil((to - a) / std::numbers::pi) + 1; ++n) {
    const double x = nearestTo(n, c, pole);
    if (from < x && x < to) places.push_back(x);
  }
  return places;
}

/// TAN(X) ∓ c at |x| from 10^3 to 10^9, c up to 10^9: each root lies 1/c before or after a pole, within the
/// narrowest interval that a search splits there, 2^-44 of |x|, and at least 64 doubles from the pole.
FactorTerm rootsBesidePolesFarOut(std::mt19937& random) {
  const double size = std::round(scaleFrom(random, 3, 9));
  const double width = std::vector{5.0, 10.0, 20.0}[static_cast<std::size_t>(between(random, 0, 2))];
  const double from = between(random, 0, 1) == 0 ? size : -size - width, to = from + width;
  const double spacing = std::nextafter(size + width, 2 * size + 2 * width) - (size + width);
  const double c = std::round(scaleFrom(random, 2, std::min(9.0, std::log10(1 / (64 * spacing)))));
  const bool after = between(random, 0, 1) == 0;
  FactorTerm t = shaped("TAN(X)∓c bis 10^9", "TAN(X)" + std::string(after ? "+" : "-") + decimal(c), from, to,
                        simple(turnsIn(from, to, after ? -c : c, false)), simple(turnsIn(from, to, c, true)));
  // tan rises between its poles, and turns where it is 0.
  t.knowsTurns = true;
  t.inflections = turnsIn(from, to, 0, false);
  return endsClear(t) ? t : rootsBesidePolesFarOut(random);
}

/// Whether the language reads q·x as a whole number: where it does, FRAC(q·X) and SGN(q·X-k) are 0 at x.
bool wholeAsRead(int q, double x) {
  const double product = q * x;
  return product == std::trunc(product);
}

/// The roots of a step at k/q for the whole numbers k in [from, to]: the double nearest to k/q or a neighbour of
/// it, where the language reads q·X as k; none where it reads no double so, as beside 1/49. One at an end of the
/// range keeps the term from being used: the double beyond the end decides it there.
std::vector<double> stepRoots(int q, double from, double to) {
  std::vector<double> roots;
  for (double k = std::floor(from * q); k <= std::ceil(to * q); ++k) {
    const double x = k / q;
    for (const double y : {x, std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)}) {
      if (from <= y && y <= to && wholeAsRead(q, y)) {
        roots.push_back(y);
        break;
      }
    }
  }
  return roots;
}

/// A root of a step at the double x where the language reads q·X as the whole number k: where x is one of the doubles
/// about k/q, the place k/q itself, so that the other of them, where the language may give 0 too, is one of them.
KnownPlace stepRoot(int q, double x, int order) {
  const long long k = std::llround(q * x);
  const std::string exact = std::to_string(k) + "/" + std::to_string(q);
  const auto [below, above] = doublesAbout(exact);
  return {x, order, x == below || x == above ? exact : std::string{}};
}

/// The steps k/q with a double beside them in [from, to], at which the language reads q·X as k at no such double.
std::vector<double> stepsWithoutADouble(int q, double from, double to) {
  std::vector<double> off;
  for (double k = std::floor(from * q); k <= std::ceil(to * q); ++k) {
    const double x = k / q;
    bool inside = false, read = false;
    for (const double y : {x, std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)}) {
      if (y < from || y > to) continue;
      inside = true;
      read = read || wholeAsRead(q, y);
    }
    if (inside && !read) off.push_back(x);
  }
  return off;
}

/// The roots of FRAC(q·X) in [from, to]: at every k/q, where FRAC(q·X) is 0 whether or not the language reads a
/// double beside it as q·X = k; at that double where it does (`stepRoots`), else at k/q itself, between two doubles.
/// q·from and q·to are exact in long double.
std::vector<KnownPlace> fractionRoots(int q, double from, double to) {
  std::vector<KnownPlace> known;
  for (const double x : stepRoots(q, from, to)) known.push_back(stepRoot(q, x, x != 0 ? 2 : 1));
  for (const double x : stepsWithoutADouble(q, from, to)) {
    const long double k = std::round(static_cast<long double>(q) * x);
    if (k < static_cast<long double>(q) * from || k > static_cast<long double>(q) * to) continue;
    const long long whole = std::llround(k);
    known.push_back({x, whole != 0 ? 2 : 1, std::to_string(whole) + "/" + std::to_string(q)});
  }
  std::ranges::sort(known, {}, &KnownPlace::x);
  return known;
}

/// A range of a length from 0.3 to 100 at a decimal within ±1000, for a term with steps.
std::pair<double, double> rangeOfAnyLength(std::mt19937& random, double longest) {
  const double from = std::round(uniform(random, -1000, 1000) * 1000) / 1000;
  const double length = std::round(scaleFrom(random, -0.5, std::log10(longest)) * 1000) / 1000;
  return {from, from + length};
}

/// FRAC(q·X) with roots at k/q, which are no doubles; SGN(q·X-k) with one at k/q; X-INT(X) and INT(X)-X at every whole
/// number, over ranges of every length. FRAC and INT keep their sign across a root, but for FRAC at 0; SGN changes it.
FactorTerm stepsAtFractions(std::mt19937& random) {
  const int q = between(random, 2, 9);
  switch (between(random, 0, 2)) {
    case 0: {
      const auto [from, to] = rangeOfAnyLength(random, 100.0 / q);
      const std::vector<double> roots = stepRoots(q, from, to);
      FactorTerm t = shaped("FRAC(q·X)", "FRAC(" + std::to_string(q) + "*X)", from, to, fractionRoots(q, from, to));
      // 0 at k/q, from where it rises for k > 0 and beside which it lies below 0 for k < 0; it goes through 0 at 0.
      t.knowsTurns = true;
      for (const double x : roots) {
        if (x != 0) t.jumpExtrema.push_back(x);
      }
      return endsClear(t) ? t : stepsAtFractions(random);
    }
    case 1: {
      const long k = between(random, -1000 * q, 1000 * q);
      const double at = static_cast<double>(k) / q;
      const double from = std::floor(at - uniform(random, 0.1, 50)), to = std::ceil(at + uniform(random, 0.1, 50));
      const std::vector<double> roots = stepRoots(q, at - 0.5 / q, at + 0.5 / q);
      const std::string text = "SGN(" + std::to_string(q) + "*X" + withSign(std::to_string(-k)) + ")";
      FactorTerm t = shaped("SGN(q·X-k)", text, from, to, simple(roots));
      t.knowsTurns = true;  // it rises through its one step
      return !roots.empty() && endsClear(t) ? t : stepsAtFractions(random);
    }
    default: {
      const auto [from, to] = rangeOfAnyLength(random, 100);
      const bool up = between(random, 0, 1) == 0;
      FactorTerm t = shaped("X-INT(X)", up ? "X-INT(X)" : "INT(X)-X", from, to, simple(stepRoots(1, from, to), 2));
      // Minima 0 at the whole numbers, or maxima for INT(X)-X.
      t.knowsTurns = true;
      t.jumpExtrema = stepRoots(1, from, to);
      return endsClear(t) ? t : stepsAtFractions(random);
    }
  }
}

/// FRAC(q·X) or SGN(q·X-k) on a range that ends at the double nearest k/q or at one beside it, so that the step lies
/// at that end or between it and the double beyond: where the language reads q·X at the end as k, the end is a root;
/// where it reads no double of the range so, FRAC has none there, and SGN one at k/q where the range holds it. The
/// other end lies clear of every step.
FactorTerm stepBeyondAnEnd(std::mt19937& random) {
  const int q = between(random, 2, 9);
  const long k = between(random, -100 * q, 100 * q);
  const double at = static_cast<double>(k) / q;
  const int shift = between(random, -1, 1);
  const double end = shift == 0 ? at : std::nextafter(at, shift * HUGE_VAL);
  const double length = std::round(uniform(random, 0.3, 10) * 1000) / 1000;
  const bool atTheStart = between(random, 0, 1) == 0;
  const double from = atTheStart ? end : end - length, to = atTheStart ? end + length : end;
  const double other = atTheStart ? to : from;
  const bool frac = between(random, 0, 1) == 0;
  std::vector<KnownPlace> known;
  for (const KnownPlace& near : fractionRoots(q, from, to)) {
    if (std::abs(near.x - other) <= 1e-6 * length) return stepBeyondAnEnd(random);
  }
  for (const double x : stepRoots(q, from, to)) {
    // FRAC keeps its sign across a root but at 0, SGN changes it; SGN has its one root at k/q.
    if (!frac && std::abs(x - at) < 0.5 / q) known.push_back(stepRoot(q, x, 1));
  }
  if (frac) known = fractionRoots(q, from, to);
  // Where the language reads q·X as k at no double, SGN is 0 at k/q itself, between two doubles, if the range holds it
  // (q·from and q·to are exact in long double).
  const bool holdsTheStep = static_cast<long double>(q) * from <= k && k <= static_cast<long double>(q) * to;
  if (!frac && known.empty() && holdsTheStep) known.push_back({at, 1});
  const std::string text = frac ? "FRAC(" + std::to_string(q) + "*X)"
                                : "SGN(" + std::to_string(q) + "*X" + withSign(std::to_string(-k)) + ")";
  return shaped("Stufe am Bereichsende", text, from, to, known);
}

/// The shortest decimal of the double d, without an exponent.
std::string fixedDecimal(double d) {
  char text[64];
  const auto [end, error] = std::to_chars(std::begin(text), std::end(text), d, std::chars_format::fixed);
  return error == std::errc{} ? std::string(text, end) : decimal(d);
}

/// (p·d + q·e)/(p + q) for two decimals, to 320 digits.
std::string weightedPlace(const std::string& d, const std::string& e, int p, int q) {
  mpfr_t x, y;
  mpfr_inits2(2048, x, y, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_str(x, d.c_str(), 10, MPFR_RNDN);
  mpfr_mul_si(x, x, p, MPFR_RNDN);
  mpfr_set_str(y, e.c_str(), 10, MPFR_RNDN);
  mpfr_mul_si(y, y, q, MPFR_RNDN);
  mpfr_add(x, x, y, MPFR_RNDN);
  mpfr_div_si(x, x, p + q, MPFR_RNDN);
  char* text = nullptr;
  mpfr_asprintf(&text, "%.320Re", x);
  std::string result = text;
  mpfr_free_str(text);
  mpfr_clears(x, y, static_cast<mpfr_ptr>(nullptr));
  return result;
}

/// The sign of the place less the middle of the doubles a and b, in MPFR.
int sideOfMiddle(const std::string& place, double a, double b) {
  mpfr_t x, middle;
  mpfr_inits2(2048, x, middle, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_str(x, place.c_str(), 10, MPFR_RNDN);
  mpfr_set_d(middle, a, MPFR_RNDN);
  mpfr_add_d(middle, middle, b, MPFR_RNDN);
  mpfr_div_2ui(middle, middle, 1, MPFR_RNDN);
  const int side = mpfr_cmp(x, middle);
  mpfr_clears(x, middle, static_cast<mpfr_ptr>(nullptr));
  return side;
}

/// The factor X - d with d as the shortest decimal of its double, without an exponent.
std::string minusDouble(double d) {
  const std::string digits = fixedDecimal(std::abs(d));
  return "(X" + std::string(d < 0 ? "+" : "-") + digits + ")";
}

/// A root on an end of the range, between the end and the double beyond it or within, or a double or two beyond.
/// With d the end and e a neighbouring double, (p·(X-d)+q·(X-e))^n has its root as typed, (p·D + q·E)/(p+q) for the
/// decimals D and E that the term writes of them, between the two: within the range where e lies within, outside and
/// nearer e than d where e lies beyond. D lies up to half a unit beside d, which may move the root to the other side
/// of d or nearer it: such terms are drawn again. Either may be negated. X - e has its root on e, X - d on the end;
/// SIN(PI*X/q) on a range from a multiple of q has its root as typed on the end, where the rounded π moves the
/// language's root a third of a unit beside it, within or beyond. X - d is exact beside d, and so are small multiples
/// of it and their sums.
FactorTerm rootBesideAnEnd(std::mt19937& random) {
  const bool atTheStart = between(random, 0, 1) == 0;
  const double outward = atTheStart ? -HUGE_VAL : HUGE_VAL;
  const double length = std::round(uniform(random, 0.5, 10) * 1000) / 1000;
  const auto range = [&](double end) {
    return atTheStart ? std::pair{end, end + length} : std::pair{end - length, end};
  };
  const std::string name = "Nullstelle am Bereichsende, daneben oder dahinter";
  if (between(random, 0, 3) == 0) {
    const int q = between(random, 1, 5);
    const auto [from, to] = range(static_cast<double>(between(random, -20, 20) * q));
    std::vector<KnownPlace> roots;
    for (double x = std::ceil(from / q) * q; x <= to; x += q) roots.push_back({x, 1});
    return shaped(name, "SIN(PI*X/" + std::to_string(q) + ")", from, to, roots);
  }
  const double end = std::round(uniform(random, -100, 100) * 1000) / 1000 * std::pow(10.0, between(random, -1, 3));
  if (std::abs(end) < 0.01) return rootBesideAnEnd(random);
  const auto [from, to] = range(end);
  const double beyond = std::nextafter(end, outward), twice = std::nextafter(beyond, outward);
  const double within = std::nextafter(end, -outward);
  switch (between(random, 0, 2)) {
    case 0: {
      const int choice = between(random, 0, 2);
      const double at = std::array{end, beyond, twice}[static_cast<std::size_t>(choice)];
      return shaped(name, minusDouble(at), from, to,
                    choice == 0 ? std::vector<KnownPlace>{{end, 1}} : std::vector<KnownPlace>{});
    }
    default: {
      const bool inside = between(random, 0, 1) == 0;
      const double e = inside ? within : beyond;
      const int p = between(random, 1, 3), q = between(random, 1, 3), n = between(random, 1, 3);
      // Of either sign, so that the inequality holds at the end before an inside root of every order.
      const std::string sign = between(random, 0, 1) == 0 ? "" : "0-";
      const std::string text = sign + "(" + std::to_string(p) + "*" + minusDouble(end) + "+" + std::to_string(q) + "*" +
                               minusDouble(e) + ")" + (n > 1 ? "^" + std::to_string(n) : "");
      const std::string exact = weightedPlace(fixedDecimal(end), fixedDecimal(e), p, q);
      // As typed, within the range, or nearer the double beyond its end than the end: none beside the end outside.
      const int outwards = outward > 0 ? 1 : -1;
      if (inside ? sideOfMiddle(exact, end, end) != -outwards : sideOfMiddle(exact, end, beyond) != outwards)
        return rootBesideAnEnd(random);
      std::vector<KnownPlace> roots;
      if (inside) roots.push_back({std::strtod(exact.c_str(), nullptr), n, exact});
      return shaped(name, text, from, to, roots);
    }
  }
}

/// A step of FRAC at every whole number k, within a border or a pole: on a range right of 0, LN(FRAC(X)) has no root
/// and falls to -∞ right of each k, where FRAC(x) = x - k; SQRT(FRAC(X)) and FRAC(X)^(1/3) are 0 at each k, and rise
/// from it. Left of 0, where FRAC(x) = x - k - 1 right of k, LN(1+FRAC(X)) and FRAC(X)/(1+FRAC(X)) are 0 at each k,
/// below 0 on both sides, and fall to -∞ right of it, a pole from that side alone. The ends are no whole numbers.
FactorTerm stepWithABorderOrAPole(std::mt19937& random) {
  const double length = std::round(uniform(random, 0.6, 6) * 1000) / 1000;
  const bool right = between(random, 0, 1) == 0;
  const double from = right ? std::round(uniform(random, 0.01, 20) * 1000) / 1000
                            : -std::round(uniform(random, length + 0.01, 20) * 1000) / 1000;
  const double to = from + length;
  if (std::floor(from) == from || std::floor(to) == to) return stepWithABorderOrAPole(random);
  const int shape = between(random, 0, 1);
  const std::string text = right ? std::array{"LN(FRAC(X))", "SQRT(FRAC(X))"}[static_cast<std::size_t>(shape)]
                                 : std::array{"LN(1+FRAC(X))", "FRAC(X)/(1+FRAC(X))"}[static_cast<std::size_t>(shape)];
  const bool roots = !(right && shape == 0), poles = !right || shape == 0;
  std::vector<KnownPlace> zeros, infinite;
  for (double k = std::ceil(from); k <= to; ++k) {
    if (roots) zeros.push_back({k, 2});
    if (poles) infinite.push_back({k, 2});  // from one side: no change of sign across it
  }
  return shaped("Stufe mit Rand oder Pol", text, from, to, zeros, infinite);
}

/// s·(FRAC(u) - 1 ± c·e^-n) with u = k·X + 0.5 on a range right of 0, or the same with u - INT(u) on any range, k = 1,
/// 2 or 4, c from 1 to 9 and n from 40 to 700: the part rises towards 1 before each step (m - 0.5)/k, where u is the
/// whole number m, and falls back to 0 there. With +c·e^-n its branch passes 0 at (m - 0.5 - c·e^-n)/k, far nearer to
/// the step than the double below it, where f has the sign it has at the step itself: a root there, and the jump back
/// at the step. With -c·e^-n no root at all, where the part comes as near to 1 without reaching it. Or s·(FRAC(u) ∓
/// c·e^-n), whose branch after the step passes 0 at (m - 0.5 + c·e^-n)/k, below the double above the step, and none
/// with +. (The steps lie at no whole number, which a list would write without decimals.)
FactorTerm rootBeforeAWholeStep(std::mt19937& random) {
  const int k = std::vector{1, 2, 4}[static_cast<std::size_t>(between(random, 0, 2))];
  const int c = between(random, 1, 9), n = between(random, 40, 700);
  const bool reaches = between(random, 0, 3) != 0, frac = between(random, 0, 1) == 0,
             after = between(random, 0, 1) == 0;
  const double from = std::round(uniform(random, frac ? 0.1 : -8, 5) * 1000) / 1000;
  const double to = from + std::round(uniform(random, 0.5, 4) * 1000) / 1000;
  const std::string s =
      decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100 * (between(random, 0, 1) == 0 ? 1 : -1));
  const std::string u = "(" + (k == 1 ? std::string("X") : std::to_string(k) + "*X") + "+0.5)";
  const std::string part = frac ? "FRAC" + u : u + "-INT" + u;
  const std::string tiny = (c == 1 ? "" : std::to_string(c) + "*") + "EXP(0-" + std::to_string(n) + ")";
  const std::string text = s + "*(" + part + (after ? "" : "-1") + (reaches == after ? "-" : "+") + tiny + ")";
  std::vector<KnownPlace> roots;
  std::vector<double> steps;
  for (long m = std::lround(std::floor(from * k)); m <= std::lround(std::ceil(to * k)) + 1; ++m) {
    const double at = (m - 0.5) / k;
    // Each step lies clear of the ends, with the root before it.
    if (std::abs(at - from) <= 1e-6 * (to - from) || std::abs(at - to) <= 1e-6 * (to - from))
      return rootBeforeAWholeStep(random);
    if (at < from || at > to) continue;
    steps.push_back(at);
    const std::string exact = shiftedFraction(2 * m - 1, 2 * k, after ? 1 : -1, n, 2 * c);
    if (reaches) roots.push_back({std::strtod(exact.c_str(), nullptr), 1, exact});
  }
  FactorTerm t = shaped("Nullstelle vor einer ganzen Stufe", text, from, to, roots);
  // f' is s·k between the steps; at each step f takes its least value, or its greatest for s < 0, and the other it
  // only comes near to before the step.
  t.knowsTurns = true;
  t.jumpExtrema = steps;
  return t;
}

/// A part g that comes as near to 0 as it likes before each step but never reaches it, under ABS or a power, times s:
/// g = (X-m)-INT(X-m)-1 rises to 0 before each whole number and is -1 there, q·X-INT(q·X)-1 likewise before each k/q,
/// no double, and FRAC(q·X)-1 and 1-FRAC(q·X) before each k/q right of 0. No root anywhere, though the language reads
/// 1 + x as 1 beside 0 and so g as 0 at the doubles just left of 0. Each step is an extremum at a jump: |g|, g² and g⁴
/// are 1 there and g and g³ -1, after values near 0; between the steps the terms are linear or keep their curvature.
FactorTerm stepOnlyNeared(std::mt19937& random) {
  const int q = between(random, 2, 9), m = between(random, -3, 3), kind = between(random, 0, 3);
  const std::string qx = std::to_string(q) + "*X";
  const std::string shifted = m == 0 ? "X" : "(X" + withSign(std::to_string(-m)) + ")";
  const std::vector<std::string> parts{shifted + "-INT" + (m == 0 ? "(X)" : shifted) + "-1", qx + "-INT(" + qx + ")-1",
                                       "FRAC(" + qx + ")-1", "1-FRAC(" + qx + ")"};
  const std::string& g = parts[static_cast<std::size_t>(kind)];
  const std::vector<std::string> forms{"ABS(" + g + ")", "(" + g + ")^2", "(" + g + ")^3", "(" + g + ")^4",
                                       "(" + g + ")"};
  const std::string form = forms[static_cast<std::size_t>(between(random, 0, 4))];
  const double s =
      std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100 * (between(random, 0, 1) == 0 ? 1 : -1);
  // FRAC follows the sign of its argument: left of 0 these parts are -1 or less, and their steps no extrema alike.
  const double from = std::round(uniform(random, kind < 2 ? -4 : 0.05, kind < 2 ? 0.5 : 3) * 1000) / 1000;
  const double to = from + std::round(uniform(random, 0.3, 6) * 1000) / 1000;
  const int denominator = kind == 0 ? 1 : q;
  FactorTerm t = shaped("Stufe, vor der die Funktion 0 nur nahekommt", decimal(s) + "*" + form, from, to, {});
  t.knowsTurns = true;
  for (long k = std::lround(std::ceil(from * denominator)); k <= std::lround(std::floor(to * denominator)); ++k) {
    const double x = static_cast<double>(k) / denominator;
    if (std::abs(x - from) <= 1e-6 * (to - from) || std::abs(x - to) <= 1e-6 * (to - from))
      return stepOnlyNeared(random);
    if (x < from || x > to) continue;
    const long common = std::gcd(k, static_cast<long>(denominator));
    const long below = k / common, over = denominator / common;
    t.jumpExtrema.push_back(x);
    if (over != 1 && (over & (over - 1)) != 0)
      t.exactJumpExtrema.push_back({x, 2, std::to_string(below) + "/" + std::to_string(over)});
  }
  return t;
}

/// The place where the power u of X, X^2, X^3 or 2^X, is the value v, of the sign `sign` for X^2, as mathematics
/// reads it at 1024 bits.
KnownPlace whereThePowerIs(int power, double v, int sign, int order) {
  const std::string value = "(" + decimal(std::abs(v)) + ")";
  std::string text = power == 0 ? "LN" + value + "/LN(2)" : power == 2 ? "SQRT" + value : "EXP(LN" + value + "/3)";
  if (v == 0) text = "0";
  if (sign < 0 || (power == 3 && v < 0)) text = "0-" + text;
  const std::string exact = valueOf(std::string_view(text)).text;
  return {std::strtod(exact.c_str(), nullptr), order, exact};
}

/// The stretches of X where the power u is monotone on [from, to], with the sign of X there for X^2.
struct PowerSide {
  double lo, hi;
  int sign;
};

/// The places in [from, to] where the power u is one of the values `wanted` picks among k and k ± 1/2.
std::vector<KnownPlace> wherePowerTakes(int power, double from, double to, const std::function<bool(double)>& wanted,
                                        int order) {
  const auto valueAt = [&](double x) { return power == 0 ? std::exp2(x) : std::pow(x, power); };
  std::vector<PowerSide> sides;
  if (power == 2 && from < 0) sides.push_back({from, std::min(to, 0.0), -1});
  // A range that ends at 0 holds the root of x² there too, as X^2-INT(X^2) on -1,087..0.
  if (power != 2 || to >= 0) sides.push_back({power == 2 ? std::max(from, 0.0) : from, to, 1});
  std::vector<KnownPlace> places;
  for (const PowerSide& side : sides) {
    const double lo = std::min(valueAt(side.lo), valueAt(side.hi)), hi = std::max(valueAt(side.lo), valueAt(side.hi));
    for (double v = std::floor(lo) - 1; v <= std::ceil(hi) + 1; v += 0.5) {
      if (v < lo || v > hi || !wanted(v) || (power == 0 && v <= 0) || (v == 0 && side.sign < 0)) continue;
      places.push_back(whereThePowerIs(power, v, side.sign, order));
    }
  }
  std::erase_if(places, [&](const KnownPlace& p) { return p.x < from || p.x > to; });
  std::ranges::sort(places, {}, &KnownPlace::x);
  return places;
}

/// FRAC(u)∓0,5 and u - INT(u) or INT(u) - u for the powers u = X^2, X^3 and 2^X, whose steps lie at every place where
/// u is a whole number: on doubles at whole numbers x, as X^2 at 2, and between two doubles elsewhere, as at √2.
/// FRAC(u)-0,5 is 0 where u is k + 1/2 for k >= 0 and FRAC(u)+0,5 where u is -(k + 1/2), each a simple root between
/// its jumps; u - INT(u) is 0 at each of its steps, from where it rises, and keeps its sign beside them. Each step is
/// an extremum of f: its value there, with FRAC(u) = 0, is the least of those beside it where u >= 0 and the largest
/// where u < 0. FRAC(X^2) has its one smooth extremum at 0, FRAC(X^3) its inflection point there; about 0,
/// X^3 - INT(X^3) jumps where its curvature turns, and its ranges keep clear of it.
FactorTerm stepOfAPower(std::mt19937& random) {
  const int power = between(random, 0, 2) == 0 ? 0 : between(random, 2, 3);
  const std::string u = power == 0 ? "2^X" : "X^" + std::to_string(power);
  const double from = std::round(uniform(random, power == 0 ? -2 : -2.5, 1.5) * 1000) / 1000;
  const double to = from + std::round(uniform(random, 0.3, power == 0 ? 4 : 2.5) * 1000) / 1000;
  const bool fraction = between(random, 0, 1) == 0;
  const int offset = between(random, 0, 1) == 0 ? -1 : 1;
  const bool rising = between(random, 0, 1) == 0;
  if (!fraction && power == 3 && from < 0 && to > 0) return stepOfAPower(random);
  const auto whole = [](double v) { return v == std::floor(v); };
  // FRAC(u) + offset/2 is 0 where u is k - offset/2, on the side of 0 where FRAC(u) has the sign of -offset; u -
  // INT(u) where u is k.
  const auto root = [&](double v) { return fraction ? !whole(v) && (offset < 0 ? v > 0 : v < 0) : whole(v); };
  const auto step = [&](double v) { return whole(v) && !(v == 0 && (fraction || power == 2)); };
  const std::string text = fraction ? "FRAC(" + u + ")" + (offset < 0 ? "-0.5" : "+0.5")
                           : rising ? u + "-INT(" + u + ")"
                                    : "INT(" + u + ")-" + u;
  FactorTerm t = shaped("Stufe einer Potenz", text, from, to, wherePowerTakes(power, from, to, root, fraction ? 1 : 2));
  t.knowsTurns = true;
  t.exactJumpExtrema = wherePowerTakes(power, from, to, step, 2);
  for (const KnownPlace& p : t.exactJumpExtrema) t.jumpExtrema.push_back(p.x);
  if (power == 2 && from < 0 && to > 0) t.extrema.push_back(0);
  if (power == 3 && from < 0 && to > 0) t.inflections.push_back(0);
  // Ends clear of every step too, whose jump the double beyond the end decides.
  const double apart = 1e-6 * (to - from);
  const bool stepAtAnEnd = std::ranges::any_of(
      t.jumpExtrema, [&](double x) { return std::abs(x - from) <= apart || std::abs(x - to) <= apart; });
  return endsClear(t) && !stepAtAnEnd ? t : stepOfAPower(random);
}

/// ψ with its roots and poles, BESSJ0 and BESSJ1 with their roots, and Γ with its poles and no root, as the tables
/// give them, on ranges whose ends lie clear of them and of the stretches left of ψ's poles where the language gives
/// up on it.
FactorTerm specialFunctions(std::mt19937& random) {
  static const std::vector<double> kDigammaRoots{
      -5.6671624415568855358, -4.6532377617431424417,  -3.6352933664369010978, -2.61072086844414465,
      -1.5734984731623904588, -0.50408300826445540926, 1.4616321449683623413};
  static const std::vector<double> kBesselJ0Roots{2.4048255576957727686, 5.5200781102863106496, 8.653727912911012217,
                                                  11.791534439014281614, 14.930917708487785948, 18.071063967910922543,
                                                  21.211636629879258959, 24.352471530749302737, 27.493479132040254796,
                                                  30.634606468431975118};
  static const std::vector<double> kBesselJ1Roots{3.8317059702075123156, 7.0155866698156187535, 10.173468135062722077,
                                                  13.323691936314223032, 16.470630050877632813, 19.615858510468242021,
                                                  22.760084380592771898, 25.903672087618382625, 29.046828534916855067};
  const auto inside = [](const std::vector<double>& places, double from, double to) {
    std::vector<double> in;
    for (const double x : places) {
      if (from < x && x < to) in.push_back(x);
    }
    return in;
  };
  const auto mirrored = [](std::vector<double> places, bool zero) {
    const std::size_t n = places.size();
    for (std::size_t k = 0; k < n; ++k) places.push_back(-places[k]);
    if (zero) places.push_back(0);
    std::sort(places.begin(), places.end());
    return places;
  };
  const int which = between(random, 0, 3);
  const double largest = which < 2 ? 6.5 : 32;
  const double from = std::round(uniform(random, -largest, largest / 2) * 1000) / 1000;
  const double to = std::round(uniform(random, from + 0.5, largest) * 1000) / 1000;
  std::vector<double> poles;
  for (double n = 0; n >= -6; --n) poles.push_back(n);
  // Clear of the poles, and of the stretches of 10^-5 left of them where the language gives up on ψ.
  const bool clearOfPoles =
      std::ranges::none_of(poles, [&](double p) { return std::abs(from - p) < 1e-3 || std::abs(to - p) < 1e-3; });
  FactorTerm t;
  switch (which) {
    case 0:
      t = shaped("DIGAMMA", "DIGAMMA(X)", from, to, simple(inside(kDigammaRoots, from, to)),
                 simple(inside(poles, from, to)));
      break;
    case 1: t = shaped("GAMMA", "GAMMA(X)", from, to, {}, simple(inside(poles, from, to))); break;
    case 2:
      t = shaped("BESSJ0", "BESSJ0(X)", from, to, simple(inside(mirrored(kBesselJ0Roots, false), from, to)));
      break;
    default:
      t = shaped("BESSJ1", "BESSJ1(X)", from, to, simple(inside(mirrored(kBesselJ1Roots, true), from, to)));
      break;
  }
  return clearOfPoles && endsClear(t) ? t : specialFunctions(random);
}

/// s·(k·X - m)² + e^-n with n from 280 to 600: a minimum e^-n above 0 at m/k, which is no double, and no root. At the
/// doubles beside m/k the square is about 10^-33, far above e^-n; only the place between them tells, where e^-n lies
/// below 2^-400.
FactorTerm tinyAboveZero(std::mt19937& random) {
  const int k = std::vector{3, 7, 9, 11}[static_cast<std::size_t>(between(random, 0, 3))];
  const int m = between(random, -8 * k, 8 * k);
  if (m % k == 0) return tinyAboveZero(random);
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string n = std::to_string(between(random, 280, 600));
  const std::string text = s + "*(" + std::to_string(k) + "*X" + withSign(std::to_string(-m)) + ")^2+EXP(0-" + n + ")";
  FactorTerm t = shaped("Minimum winzig über 0", text, -10, 10, {});
  return withTurns(std::move(t), {static_cast<double>(m) / k}, {}, tinyAboveZero, random);
}

/// s·|k·X - m| + e^-n, where m/k is no double: no root, and a minimum e^-n above 0 at the corner m/k, n from 300 to
/// 3000. From n = 745 on the language reads e^-n as 0 and gives 0 at the double nearest m/k, where k·X rounds to m;
/// from about 1420 on e^-n lies below 2^-2048 too, the finest step of a halving towards the corner.
FactorTerm cornerTinyAboveZero(std::mt19937& random) {
  const int k = std::vector{3, 7, 9, 11}[static_cast<std::size_t>(between(random, 0, 3))];
  const int m = between(random, -8 * k, 8 * k);
  if (m % k == 0) return cornerTinyAboveZero(random);
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string n = std::to_string(between(random, 300, 3000));
  const std::string text = s + "*ABS(" + std::to_string(k) + "*X" + withSign(std::to_string(-m)) + ")+EXP(0-" + n + ")";
  FactorTerm t = shaped("Ecke winzig über 0", text, -10, 10, {});
  return withTurns(std::move(t), {static_cast<double>(m) / k}, {}, cornerTinyAboveZero, random);
}

/// s·||u| - c·e^-n| or s·(|u| - c·e^-n)² with u = k·X - m, m/k a rational that is no double (k = 3, 7, 9 or 11), c
/// from 1 to 9 and n from 40 to 3000: roots that touch 0 at (m ± c·e^-n)/k, and three turns, a minimum or maximum at
/// each of those and the other kind at the corner m/k, mostly all between the same two doubles.
FactorTerm threeCornersBetweenDoubles(std::mt19937& random) {
  const int k = std::vector{3, 7, 9, 11}[static_cast<std::size_t>(between(random, 0, 3))];
  const int m = between(random, -8 * k, 8 * k);
  if (m % k == 0) return threeCornersBetweenDoubles(random);
  const int c = between(random, 1, 9), n = between(random, 40, 3000);
  const std::string s =
      decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100 * (between(random, 0, 1) == 0 ? 1 : -1));
  const std::string u = "(" + std::to_string(k) + "*X" + withSign(std::to_string(-m)) + ")";
  const std::string tiny = (c == 1 ? "" : std::to_string(c) + "*") + "EXP(0-" + std::to_string(n) + ")";
  const std::string text =
      between(random, 0, 1) == 0 ? s + "*ABS(ABS" + u + "-" + tiny + ")" : s + "*(ABS" + u + "-" + tiny + ")^2";
  std::vector<KnownPlace> roots;
  std::vector<double> extrema;
  for (const int sign : {-1, 1}) {
    const std::string exact = shiftedFraction(m, k, sign, n, c);
    roots.push_back({std::strtod(exact.c_str(), nullptr), 2, exact});
    extrema.push_back(roots.back().x);
  }
  extrema.push_back(static_cast<double>(m) / k);
  FactorTerm t = shaped("drei Ecken zwischen zwei Doubles", text, -10, 10, roots);
  return withTurns(std::move(t), extrema, {}, threeCornersBetweenDoubles, random);
}

/// s·(|u| - c·e^-n) or s·(SGN(u)·u - c·e^-n) with u = k·X - m, where m/k is a double (k = 1, 2 or 4, m = 0 among them)
/// or a rational that is no double (k = 3, 7, 9 or 11), c from 1 to 9 and n from 50 to 5000, the first alone or beside
/// X^2/7 less itself, as the windows that meet two curves write it: two simple roots (m ± c·e^-n)/k, one on either side
/// of the corner at m/k, which lies c·e^-n below 0, mostly far below the spacing of the doubles there, and for n above
/// about 1420 beyond what any turn found at 2048 bits places; at 0, below the least double, where the language reads
/// EXP(0-n) as 0.
FactorTerm cornerTinyBelowZero(std::mt19937& random) {
  const int k = std::vector{1, 2, 4, 3, 7, 9, 11}[static_cast<std::size_t>(between(random, 0, 6))];
  const int m = between(random, -8 * k, 8 * k);
  const int c = between(random, 1, 9), n = between(random, 50, 5000);
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string u = "(" + std::to_string(k) + "*X" + withSign(std::to_string(-m)) + ")";
  const bool absolute = between(random, 0, 1) == 0;
  const std::string corner = absolute ? "ABS" + u : "SGN" + u + "*" + u;
  const std::string tiny = (c == 1 ? "" : std::to_string(c) + "*") + "EXP(0-" + std::to_string(n) + ")";
  std::string text = s + "*(" + corner + "-" + tiny + ")";
  if (absolute && between(random, 0, 2) == 0) text = "(" + text + ")+X^2/7-(X^2/7)";
  std::vector<KnownPlace> roots;
  for (const int sign : {-1, 1}) {
    const std::string exact = shiftedFraction(m, k, sign, n, c);
    roots.push_back({std::strtod(exact.c_str(), nullptr), 1, exact});
  }
  FactorTerm t = shaped("Ecke winzig unter 0", text, -10, 10, roots);
  return withTurns(std::move(t), {static_cast<double>(m) / k}, {}, cornerTinyBelowZero, random);
}

/// A term of another row times a factor without roots that changes slowly, e^(X/1000), -e^(X/1000) or
/// 2 + SIN(X/1000), before or after it: parts that come near 0 before each step but never reach it, roots just before
/// a whole step, and pairs of roots beside a corner between two doubles. The factor changes no root, pole or step, nor
/// any order; its slope and curvature, below a thousandth of its size, change no sign of f' or f'' on the ranges of
/// those rows, so that the turns stay where they were (a minimum turning into a maximum where the factor is negative).
FactorTerm timesARootFreeFactor(std::mt19937& random) {
  static constexpr std::array<FactorTerm (*)(std::mt19937&), 4> kBases{stepOnlyNeared, rootBeforeAWholeStep,
                                                                       threeCornersBetweenDoubles, cornerTinyBelowZero};
  static const std::array<std::string, 3> kFactors{"EXP(X/1000)", "(0-EXP(X/1000))", "(2+SIN(X/1000))"};
  FactorTerm t = kBases[static_cast<std::size_t>(between(random, 0, 3))](random);
  const std::string& h = kFactors[static_cast<std::size_t>(between(random, 0, 2))];
  t.text = between(random, 0, 1) == 0 ? h + "*(" + t.text + ")" : "(" + t.text + ")*" + h;
  t.generator = "Produkt mit einem Faktor ohne Nullstellen";
  return t;
}

/// The same steps that the function only comes near, beside a smooth summand h that it adds and takes away again, as
/// the windows write the meeting points of a curve t + h with h: (t + h) - (h), t + h - (h) and h + t - h are t
/// wherever h has a value, here everywhere. The language reads t + h as h where t is far below h's last digit, and so
/// the term as 0 at every double just before each step.
FactorTerm besideACancelledSummand(std::mt19937& random) {
  static const std::array<std::string, 4> kSummands{"SIN(X)", "X^2/7", "COS(3*X)", "EXP(X/5)"};
  FactorTerm t = stepOnlyNeared(random);
  const std::string& h = kSummands[static_cast<std::size_t>(between(random, 0, 3))];
  const std::string part = "(" + t.text + ")";
  switch (between(random, 0, 2)) {
    case 0: t.text = "(" + part + "+" + h + ")-(" + h + ")"; break;
    case 1: t.text = part + "+" + h + "-(" + h + ")"; break;
    default: t.text = h + "+" + part + "-" + h; break;
  }
  t.generator = "Stufe, vor der die Funktion 0 nur nahekommt, neben einem Summanden, der sich aufhebt";
  return t;
}

/// tanh far out, where it comes within e^-1200 to e^-40000 of ±1 and the language reads 1 - tanh x as 0: s·(1 - tanh x)
/// = 2s/(e^(2x)+1) and s·(1 - tanh² x) = s/cosh² x have no root, nor has 1 + tanh x left of 0. 1 - tanh x - e^-n and
/// 1/tanh x - 1 - e^-n = coth x - 1 - e^-n, with n from 100 to 300, within the precision of the judge, have one,
/// where e^(2x) = 2·e^n ∓ 1: at n/2 + ln(2)/2, as near as e^-n/4.
FactorTerm hyperbolicFarOut(std::mt19937& random) {
  const bool root = between(random, 0, 2) == 0;
  const int n = root ? between(random, 100, 300) : between(random, 1200, 40000);
  const double width = std::vector{1.0, 10.0, 100.0}[static_cast<std::size_t>(between(random, 0, 2))];
  const double from = std::floor(n / 2.0 - uniform(random, 0, width)), to = from + width;
  const std::string s = decimal(std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100);
  const std::string name = "TANH weit draußen";
  FactorTerm t;
  if (root) {
    // n/2 + ln(2)/2 (mpmath); e^-n/4 lies far beyond these digits.
    const std::string half = n % 2 == 0 ? "0.34657359027997265470861606072908828403775006718012762706034"
                                        : "0.84657359027997265470861606072908828403775006718012762706034";
    const std::string place = std::to_string(n / 2) + half.substr(1);
    const std::string f = between(random, 0, 1) == 0 ? "1-TANH(X)" : "1/TANH(X)-1";
    // The range keeps clear of 0, where tanh turns: n = 100 and the width 100 would start it there.
    t = shaped(name, f + "-EXP(0-" + std::to_string(n) + ")", std::max(1.0, n / 2.0 - width / 2), n / 2.0 + width / 2,
               {{std::strtod(place.c_str(), nullptr), 1, place}});
  } else {
    switch (between(random, 0, 3)) {
      case 0: t = shaped(name, s + "*(1-TANH(X))", from, to, {}); break;
      case 1: t = shaped(name, s + "*(1-TANH(X)^2)", from, to, {}); break;
      case 2: t = shaped(name, s + "*(TANH(X)-1)", from, to, {}); break;
      default: t = shaped(name, "1+TANH(X)", -to, -from, {}); break;
    }
  }
  // Far from 0, tanh and its square are monotone and bend one way.
  return withTurns(std::move(t), {}, {}, hyperbolicFarOut, random);
}

/// The sine or the cosine of u = a·(X - c) less its Taylor polynomial up to the power n - 1, n from 4 to 9: a root of
/// order n at the double c, 0 now and then, where the parts of the term cancel to u^n/n!, and no other, since the
/// Taylor polynomials of both bound them from above and below by turns. f' and f'' are such terms of orders n - 1 and n
/// - 2: an extremum at c where n is even, an inflection point where it is odd.
FactorTerm taylorRemainder(std::mt19937& random) {
  const int n = between(random, 4, 9);
  // At 0 the values beside the root fall below every double: x^9/9! is 10^-2700 at 10^-300.
  const long c = between(random, 0, 3) == 0 ? 0 : between(random, -20000, 20000);
  const std::string a = decimal(std::round(uniform(random, 0.5, 3) * 100) / 100);
  const std::string u = "(" + a + "*(" + minus(c) + "))";
  std::string text = n % 2 == 1 ? "SIN" + u : "COS" + u;
  for (int power = n % 2, k = 0; power < n; power += 2, ++k) {
    long factorial = 1;
    for (int f = 2; f <= power; ++f) factorial *= f;
    const std::string term = power == 0 ? "1" : power == 1 ? u : u + "^" + std::to_string(power);
    text += (k % 2 == 0 ? "-" : "+") + (power < 2 ? term : term + "/" + std::to_string(factorial));
  }
  const auto [below, above] = someRange(random, 4);
  FactorTerm t = shaped("Nullstelle hoher Ordnung aus Taylorgliedern", text, c / 1000.0 + below, c / 1000.0 + above,
                        {{c / 1000.0, n}});
  const std::vector<double> place{c / 1000.0};
  return withTurns(std::move(t), n % 2 == 0 ? place : std::vector<double>{}, n % 2 == 1 ? place : std::vector<double>{},
                   taylorRemainder, random);
}

/// m·10^-k as the language reads a decimal without an exponent: "0.00…0m".
std::string tinyDecimal(int m, int k) {
  const std::string digits = std::to_string(m);
  return "0." + std::string(static_cast<std::size_t>(k) - digits.size(), '0') + digits;
}

/// (c - π/2)/a from MPFR at 1024 bits: the pole of TAN(a·X-c) beside 0, for the doubles a and c, to 300 digits.
KnownPlace tangentPoleBesideZero(double a, double c) {
  mpfr_t x, half;
  mpfr_inits2(1024, x, half, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(half, MPFR_RNDN);
  mpfr_div_ui(half, half, 2, MPFR_RNDN);
  mpfr_set_d(x, c, MPFR_RNDN);
  mpfr_sub(x, x, half, MPFR_RNDN);
  mpfr_div_d(x, x, a, MPFR_RNDN);
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, 300, x, MPFR_RNDN);
  std::string text(digits);
  mpfr_free_str(digits);
  text.insert(text[0] == '-' ? 1 : 0, "0.");
  const KnownPlace pole{mpfr_get_d(x, MPFR_RNDN), 1, text + "e" + std::to_string(exponent)};
  mpfr_clears(x, half, static_cast<mpfr_ptr>(nullptr));
  return pole;
}

/// Roots, poles, steps and borders at m·10^-k or a third or seventh of it, which is no double, k up to 300, on ranges
/// about 0 from ±10^-6 to ±10^6; and the pole of TAN(a·X-c) where c lies 10^-4 to 10^-15 beside π/2, so that the
/// doubles beside the pole lie far closer than the rounding of the tangent's argument.
FactorTerm placesBesideZero(std::mt19937& random) {
  const int shape = between(random, 0, 4);
  const double largest = shape == 4 ? 0 : 6;
  const double size = std::pow(10.0, uniform(random, -6, largest));
  const double from = -size * uniform(random, 0.5, 1), to = size * uniform(random, 0.5, 1);
  const int q = std::vector{1, 3, 7}[static_cast<std::size_t>(between(random, 0, 2))];
  const std::string qx = q == 1 ? "X" : std::to_string(q) + "*X";
  const int k = between(random, std::max(4, static_cast<int>(std::ceil(-std::log10(size))) + 5), 300);
  const std::string d = tinyDecimal(between(random, 1, 999), k);
  const double place = valueOf(d) / q;
  // The place itself, d's double over q, which no double is for q = 3 or 7.
  const KnownPlace exact{place, 1, q == 1 ? "" : ExactPlace(valueOf(d)).text + "/" + std::to_string(q)};
  const std::string other = decimal(std::round(uniform(random, 0.2, 0.45) * size * 1e9) / 1e9);
  FactorTerm t;
  switch (shape) {
    case 0:
      t = shaped("Nahe 0: Nullstelle", "(" + qx + "-" + d + ")*(X+" + other + ")", from, to,
                 {exact, {-valueOf(other), 1}});
      break;
    case 1:
      t = shaped("Nahe 0: Pol", "(X-" + other + ")/(" + qx + "-" + d + ")", from, to, simple({valueOf(other)}),
                 {exact});
      break;
    case 2: {
      // A root at a double where the language reads q·X - d as 0; else between two doubles, where the sign of 0 is 0.
      std::vector<double> roots;
      for (const double y : {place, std::nextafter(place, -HUGE_VAL), std::nextafter(place, HUGE_VAL)}) {
        if (q * y - valueOf(d) == 0) {
          roots.push_back(y);
          break;
        }
      }
      t = shaped("Nahe 0: Stufe", "SGN(" + qx + "-" + d + ")", from, to,
                 roots.empty() ? std::vector{exact} : simple(roots));
      break;
    }
    case 3: t = shaped("Nahe 0: Rand", "SQRT(" + qx + "-" + d + ")", from, to, {exact}); break;
    default: {
      const std::string a = decimal(std::round(uniform(random, 1, 1.5) * 100) / 100);
      const int shift = between(random, 4, 15);
      const double half = std::numbers::pi / 2, offset = between(random, 1, 9) * std::pow(10.0, -shift);
      const std::string c = decimal(between(random, 0, 1) == 0 ? half + offset : half - offset);
      const KnownPlace pole = tangentPoleBesideZero(valueOf(a), valueOf(c));
      if (!(std::abs(pole.x) < 0.1 * std::min(-from, to))) return placesBesideZero(random);
      t = shaped("Nahe 0: TAN", "TAN(" + a + "*X-" + c + ")", from, to, {}, {pole});
      break;
    }
  }
  return endsClear(t) ? t : placesBesideZero(random);
}

/// A decimal of four places between lo and hi.
std::string fourPlaces(std::mt19937& random, double lo, double hi) {
  return decimal(std::round(uniform(random, lo, hi) * 1e4) / 1e4);
}

/// INT(X)+1/(X-p), |p| from 1.5 to 6, whose root on [n, n+1) is p - 1/n where that lies there, with the pole p.
FactorTerm stepBesidePole(std::mt19937& random) {
  const std::string p = (between(random, 0, 1) == 0 ? "-" : "") + fourPlaces(random, 1.5, 6);
  const double pole = valueOf(p);
  std::vector<double> roots;
  for (int n = -9; n <= 9; ++n) {
    const double x = pole - 1.0 / n;
    if (n != 0 && n + 1e-6 < x && x < n + 1 - 1e-6) roots.push_back(x);
  }
  const bool besidePole = std::abs(pole - std::round(pole)) > 1e-3;
  FactorTerm t = shaped("Stufe und Pol", "INT(X)+1/(X-" + p + ")", -8.5, 8.5, simple(roots), simple({pole}));
  // f falls on each piece and steps up at each whole number, which is a maximum there; f'' keeps its sign on each
  // side of the pole.
  t.knowsTurns = true;
  for (int n = -8; n <= 8; ++n) t.jumpExtrema.push_back(n);
  return besidePole && endsClear(t) ? t : stepBesidePole(random);
}

/// (X-r)/(X-p)·(1 + A·e^(-((X-m)·w)²)) with a narrow bump 10^-6 to 10^-2 beside the pole on its flank: the bump keeps
/// the sign, so that the root r and the pole p are all there is.
FactorTerm bumpOnAPolesFlank(std::mt19937& random) {
  const std::string r = fourPlaces(random, -4, 4), p = fourPlaces(random, -4, 4);
  if (std::abs(valueOf(r) - valueOf(p)) < 0.5) return bumpOnAPolesFlank(random);
  const int j = between(random, 2, 6);
  const double beside = (between(random, 0, 1) == 0 ? 1 : -1) * std::pow(10.0, -j) * uniform(random, 1, 3);
  const std::string m = decimal(valueOf(p) + beside), w = decimal(std::pow(10.0, j + 1));
  const std::string a = decimal(std::round(uniform(random, 0.5, 5) * 100) / 100);
  const std::string text = "(X-" + r + ")/(X-" + p + ")*(1+" + a + "*EXP(0-((X-" + m + ")*" + w + ")^2))";
  return shaped("Buckel an der Flanke eines Pols", text, -5, 5, simple({valueOf(r)}), simple({valueOf(p)}));
}

/// SIN(SIN(k·X-φ)) and EXP(SIN(k·X-φ))-1, 0 where the inner sine is, and LN(1+SIN(k·X-φ)^2), which touches 0 there.
FactorTerm nestedFunctions(std::mt19937& random) {
  const auto [from, to] = someRange(random, 20);
  const std::string k = decimal(std::round(uniform(random, 0.3, 6) * 100) / 100), phase = fourPlaces(random, 0.01, 3);
  const std::string inner = "SIN(" + k + "*X-" + phase + ")";
  const std::vector<double> zeros =
      periodicPlaces(valueOf(phase) / valueOf(k), std::numbers::pi / valueOf(k), from, to);
  switch (between(random, 0, 2)) {
    case 0: return shaped("verschachtelt", "SIN(" + inner + ")", from, to, simple(zeros));
    case 1: return shaped("verschachtelt", "EXP(" + inner + ")-1", from, to, simple(zeros));
    default: return shaped("verschachtelt", "LN(1+" + inner + "^2)", from, to, simple(zeros, 2));
  }
}

/// 1/(X-p)+1/(X-q) with q 10^-8 to 10^-3 beyond p, whose root lies halfway, and 1/(X-p)-1/(X-q), which has none.
FactorTerm twoNearlyEqualPoles(std::mt19937& random) {
  const std::string p = fourPlaces(random, -4, 4);
  const std::string q = decimal(valueOf(p) + std::pow(10.0, -between(random, 3, 8)));
  const bool sum = between(random, 0, 1) == 0;
  const double lo = valueOf(p), hi = valueOf(q);
  return shaped("zwei fast gleiche Pole", "1/(X-" + p + ")" + (sum ? "+" : "-") + "1/(X-" + q + ")", -5, 5,
                sum ? simple({lo / 2 + hi / 2}) : std::vector<KnownPlace>{}, simple({lo, hi}));
}

/// INT(TAN(X-a))+0.5, a whole number and a half: no root, the poles of the tangent, and jumps that crowd towards them.
FactorTerm wholePartOfATangent(std::mt19937& random) {
  const std::string a = fourPlaces(random, -1, 1);
  const double at = valueOf(a), half = std::numbers::pi / 2;
  return shaped("INT eines Tangens", "INT(TAN(X-" + a + "))+0.5", at - 2.5, at + 2.5, {},
                simple({at - half, at + half}));
}

/// SGN(X-a)·SGN(X-b)·(INT(X)+0.5): 0 at the doubles of a and b, and a jump through 0 at 0 that is no root.
FactorTerm productOfSteps(std::mt19937& random) {
  const std::string a = fourPlaces(random, -4.5, 4.5), b = fourPlaces(random, -4.5, 4.5);
  if (std::abs(valueOf(a) - valueOf(b)) < 1e-3 || std::abs(valueOf(a)) < 1e-3 || std::abs(valueOf(b)) < 1e-3) {
    return productOfSteps(random);
  }
  return shaped("Produkt von Stufen", "SGN(X-" + a + ")*SGN(X-" + b + ")*(INT(X)+0.5)", -5, 5,
                simple({valueOf(a), valueOf(b)}));
}

/// Stufen, Pole und Verschachtelungen: a step beside a pole, a bump on a pole's flank, nested functions, two poles
/// 10^-8 to 10^-3 apart, the whole part of a tangent, a product of steps, and a product of two factors on a range of
/// up to ±10^300, beyond ±10^5 of which the language refuses its values.
namespace {

/// An MPFR number in decimal, to 60 digits.
std::string decimalOf(mpfr_srcptr x) {
  char* digits = nullptr;
  mpfr_asprintf(&digits, "%.60Re", x);
  std::string text = digits;
  mpfr_free_str(digits);
  return text;
}

/// The places c + (phase + jπ)/k within [from, to], phase 0 or π/2, in decimal at 1024 bits, with their j.
std::vector<std::pair<long, std::string>> sinePlaces(mpfr_srcptr k, double c, double from, double to, bool halfway) {
  mpfr_t pi, x, bound;
  mpfr_inits2(1024, pi, x, bound, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(pi, MPFR_RNDN);
  const double shift = halfway ? 0.5 : 0;
  // j from ⌈(from - c)·k/π - shift⌉ to ⌊(to - c)·k/π - shift⌋.
  const auto index = [&](double end, mpfr_rnd_t rounding) {
    mpfr_set_d(bound, end, MPFR_RNDN);
    mpfr_sub_d(bound, bound, c, MPFR_RNDN);
    mpfr_mul(bound, bound, k, MPFR_RNDN);
    mpfr_div(bound, bound, pi, MPFR_RNDN);
    mpfr_sub_d(bound, bound, shift, MPFR_RNDN);
    mpfr_rint(bound, bound, rounding);
    return mpfr_get_si(bound, MPFR_RNDN);
  };
  std::vector<std::pair<long, std::string>> places;
  for (long j = index(from, MPFR_RNDU); j <= index(to, MPFR_RNDD); ++j) {
    mpfr_set_d(x, static_cast<double>(j) + shift, MPFR_RNDN);
    mpfr_mul(x, x, pi, MPFR_RNDN);
    mpfr_div(x, x, k, MPFR_RNDN);
    mpfr_add_d(x, x, c, MPFR_RNDN);
    places.emplace_back(j, decimalOf(x));
  }
  mpfr_clears(pi, x, bound, static_cast<mpfr_ptr>(nullptr));
  return places;
}

/// The turns of s·sin(k·(x - c)) within [from, to]: the extrema ±s at c + (j + 1/2)π/k, and the inflection points at
/// its roots c + jπ/k with the value 0 and the slopes ±s·k.
std::vector<FactorTerm::ExactTurn> sineTurns(double s, mpfr_srcptr k, double c, double from, double to) {
  std::vector<FactorTerm::ExactTurn> turns;
  mpfr_t v;
  mpfr_init2(v, 1024);
  for (const auto& [j, x] : sinePlaces(k, c, from, to, true)) {
    mpfr_set_d(v, j % 2 == 0 ? s : -s, MPFR_RNDN);
    turns.push_back({.order = 1, .x = x, .value = decimalOf(v), .slope = "0"});
  }
  for (const auto& [j, x] : sinePlaces(k, c, from, to, false)) {
    mpfr_mul_d(v, k, j % 2 == 0 ? s : -s, MPFR_RNDN);
    turns.push_back({.order = 2, .x = x, .value = "0", .slope = decimalOf(v)});
  }
  mpfr_clear(v);
  return turns;
}

}  // namespace

/// s·SIN((X-c)·2^26·2^e·m) on a few doubles beside c, whose argument moves 0,5 to 8 from one double to the next: up
/// to two roots between two neighbouring doubles, also where the term has one sign at both, and at c itself. The
/// roots c + jπ/K, K = 2^(26+e)·m, by MPFR at 1024 bits; c and the factors are typed as the doubles they are. Its
/// extrema ±s and inflection points, as many between the doubles, are known as well.
FactorTerm fastBetweenDoubles(std::mt19937& random) {
  const double c = std::vector{1.0, 2.0, 0.75, 0.5, 3.0, -0.75, 0.625}[static_cast<std::size_t>(between(random, 0, 6))];
  const double step = uniform(random, 0.5, 8);
  const int beside = between(random, -20, 20), width = between(random, 1, 12);
  double from = c;
  for (int k = 0; k < std::abs(beside); ++k) from = std::nextafter(from, beside < 0 ? -HUGE_VAL : HUGE_VAL);
  double to = from;
  for (int k = 0; k < width; ++k) to = std::nextafter(to, HUGE_VAL);
  if (from == c || to == c) return fastBetweenDoubles(random);
  // K·spacing ≈ step, with the spacing of the doubles above c.
  const double spacing = std::nextafter(std::abs(c), HUGE_VAL) - std::abs(c);
  const int e = static_cast<int>(std::floor(std::log2(step / spacing))) - 26;
  // A multiple of 2^-10, which its decimal and its double both are exactly.
  const double m = std::round(step / spacing / std::ldexp(1.0, 26 + e) * 1024) / 1024;
  const double s =
      std::round(std::pow(10.0, uniform(random, -2, 2)) * 100) / 100 * (between(random, 0, 1) == 0 ? 1 : -1);
  const std::string text = decimal(s) + "*SIN((X-(" + decimal(c) + "))*67108864*" +
                           std::to_string(static_cast<long long>(std::ldexp(1.0, e))) + "*" + decimal(m) + ")";
  mpfr_t k;
  mpfr_init2(k, 1024);
  mpfr_set_d(k, m, MPFR_RNDN);
  mpfr_mul_2si(k, k, 26 + e, MPFR_RNDN);
  std::vector<KnownPlace> roots;
  for (const auto& [j, exact] : sinePlaces(k, c, from, to, false)) {
    // c itself is a double, and a root there may be listed with those beside it between its neighbours.
    roots.push_back({j == 0 ? c : std::strtod(exact.c_str(), nullptr), 1, j == 0 ? decimal(c) : exact});
  }
  FactorTerm term = shaped("schnell zwischen zwei Gleitkommazahlen", text, from, to, roots);
  term.exactTurns = sineTurns(s, k, c, from, to);
  mpfr_clear(k);
  return term;
}

FactorTerm stepsPolesAndNesting(std::mt19937& random) {
  switch (between(random, 0, 6)) {
    case 0: return stepBesidePole(random);
    case 1: return bumpOnAPolesFlank(random);
    case 2: return nestedFunctions(random);
    case 3: return twoNearlyEqualPoles(random);
    case 4: return wholePartOfATangent(random);
    case 5: return productOfSteps(random);
    default: {
      const std::string r = fourPlaces(random, -100, 100), s = fourPlaces(random, -100, 100);
      const double reach = std::pow(10.0, between(random, 6, 300));
      return shaped("riesiger Bereich", "(X-" + r + ")*(X-" + s + ")", -reach, reach,
                    r == s ? std::vector<KnownPlace>{{valueOf(r), 2}} : simple({valueOf(r), valueOf(s)}));
    }
  }
}

const std::vector<FactorGenerator>& shapesThatDefeatSamples() {
  static const std::vector<FactorGenerator> table{
      {"Nullstellen im Abstand 10^-9 bis 10^-6", closeAtLarge},
      {"weit draußen, bis 10^6", farOut},
      {"auf Stützstellen und an den Rändern", onSamples},
      {"Faktoren SIN, LN und EXP", transcendentalFactors},
      {"COS(k·PI·X)-c", cosineLevel},
      {"COS(k·PI·X)±1, an den Rändern berührend", cosineTouchingAtTheEnds},
      {"schmale Senke", narrowDip},
      {"Minimum knapp über 0", minimumAboveZero},
      {"hebbare Lücke", removableGap},
      {"hohe Vielfachheit", highPowers},
      {"Rand des Definitionsbereichs am Bereichsende", borderAtTheEnd},
      {"Werte nur auf Abschnitten", valuesOnStretches},
      {"Rand zwischen zwei Gleitkommazahlen", borderBetweenDoubles},
      {"von der Sprache überall verweigert", refusedEverywhere},
      {"TAN(X)∓c bis 10^9", rootsBesidePolesFarOut},
      {"Stufen an Brüchen und ganzen Zahlen", stepsAtFractions},
      {"spezielle Funktionen", specialFunctions},
      {"Stellen nahe 0", placesBesideZero},
      {"Stufen, Pole und Verschachtelungen", stepsPolesAndNesting},
      {"Stufe am Bereichsende", stepBeyondAnEnd},
      {"von der Sprache für ihre Größe verweigert", refusedForTheirSize},
      {"zwei Nullstellen beiderseits einer Gleitkommazahl", twoBesideADouble},
      {"mehrere Nullstellen zwischen denselben Gleitkommazahlen", severalBetweenDoubles},
      {"Nullstellen zwischen einer Gleitkommazahl und dem Rand eines Logarithmus", besideALogarithmsEnd},
      {"Nullstellen auf benachbarten Gleitkommazahlen", rootsOnNeighbouringDoubles},
      {"Nullstellen nahe beieinander weit draußen", closeRootsFarOut},
      {"Nullstellen zwischen einer Gleitkommazahl und einem Pol von TAN", besideATangentsPole},
      {"Stufe einer Potenz", stepOfAPower},
      {"Nullstelle am Bereichsende, daneben oder dahinter", rootBesideAnEnd},
      {"Stufe mit Rand oder Pol", stepWithABorderOrAPole},
      {"Nullstelle vor einer ganzen Stufe", rootBeforeAWholeStep},
      {"Stufe, vor der die Funktion 0 nur nahekommt", stepOnlyNeared},
      {"Produkt mit einem Faktor ohne Nullstellen", timesARootFreeFactor},
      {"Stufe, vor der die Funktion 0 nur nahekommt, neben einem Summanden, der sich aufhebt", besideACancelledSummand},
  };
  return table;
}

const std::vector<FactorGenerator>& shapesWithTurns() {
  static const std::vector<FactorGenerator> table{
      {"A·SIN(k·X-φ)+c", sineWave},
      {"Glocke A·EXP(-((X-m)·w)²)-c", gaussBump},
      {"TAN(k·X-φ)-c", tangentLevel},
      {"SQRT(X-a)·(X-b)", rootAtTheEdge},
      {"Ecke", corner},
      {"LN(X-a)-c", logarithmLevel},
      {"s·(X-a)^n-c", shiftedPower},
      {"Minimum knapp über 0", hairAboveZero},
      {"(X-r)·TAN(k·X-φ)", rootBesideTangent},
      {"zwei schmale Glocken", twoNarrowBells},
      {"Minimum winzig über 0", tinyAboveZero},
      {"Nullstelle hoher Ordnung aus Taylorgliedern", taylorRemainder},
      {"hohe Vielfachheit neben sich aufhebenden Teilen", highPowerBesideCancellingParts},
      {"Ecke winzig über 0", cornerTinyAboveZero},
      {"TANH weit draußen", hyperbolicFarOut},
      {"Ecke winzig unter 0", cornerTinyBelowZero},
      {"drei Ecken zwischen zwei Doubles", threeCornersBetweenDoubles},
  };
  return table;
}

const std::vector<FactorGenerator>& shapesWithStretches() {
  static const std::vector<FactorGenerator> table{
      {"Betragssumme, 0 auf einem Abschnitt", absoluteSum},
      {"Maximum oder Minimum aus Beträgen", maximumLike},
      {"Stufe INT oder SGN", stepAtADecimal},
      {"schmaler Buckel auf Nullen", bumpOnZeros},
  };
  return table;
}

std::vector<FactorTerm> stretchTerms(unsigned seed, int perGenerator) {
  std::mt19937 random(seed);
  std::vector<FactorTerm> terms;
  for (const FactorGenerator& g : shapesWithStretches()) {
    for (int i = 0; i < perGenerator; ++i) terms.push_back(g.make(random));
  }
  return terms;
}

std::vector<FactorTerm> unnamedTerms(unsigned seed, int perGenerator) {
  std::mt19937 random(seed);
  std::vector<FactorTerm> terms;
  for (const auto* table : {&factorGenerators(), &shapesThatDefeatSamples(), &shapesWithTurns()}) {
    for (const FactorGenerator& g : *table) {
      for (int i = 0; i < perGenerator; ++i) terms.push_back(g.make(random));
    }
  }
  return terms;
}

std::vector<FactorTerm> turnTerms(unsigned seed, int perGenerator) {
  std::mt19937 random(seed);
  std::vector<FactorTerm> terms;
  for (const FactorGenerator& g : shapesWithTurns()) {
    for (int i = 0; i < perGenerator; ++i) terms.push_back(g.make(random));
  }
  return terms;
}

std::vector<FactorTerm> hardTerms(unsigned seed, int perGenerator) {
  std::mt19937 random(seed);
  std::vector<FactorTerm> terms;
  for (const FactorGenerator& g : shapesThatDefeatSamples()) {
    for (int i = 0; i < perGenerator; ++i) terms.push_back(g.make(random));
  }
  return terms;
}

/// Terms whose roots crowd between the doubles, as the search alone lists them so far: the windows write such places
/// by their decimals, which hold more than the roots of one bracket.
const std::vector<FactorGenerator>& shapesBetweenDoubles() {
  static const std::vector<FactorGenerator> table{
      {"schnell zwischen zwei Gleitkommazahlen", fastBetweenDoubles},
  };
  return table;
}

std::vector<FactorTerm> termsOf(std::string_view generator, unsigned seed, int count) {
  std::mt19937 random(seed);
  std::vector<FactorTerm> terms;
  for (const auto* table : {&factorGenerators(), &shapesThatDefeatSamples(), &shapesWithTurns(), &shapesWithStretches(),
                            &shapesBetweenDoubles()}) {
    for (const FactorGenerator& g : *table) {
      for (int i = 0; g.name == generator && i < count; ++i) terms.push_back(g.make(random));
    }
  }
  return terms;
}

std::vector<FactorTerm> factorTerms(unsigned seed, int perGenerator) {
  std::mt19937 random(seed);
  std::vector<FactorTerm> terms;
  for (const FactorGenerator& g : factorGenerators()) {
    for (int i = 0; i < perGenerator; ++i) terms.push_back(g.make(random));
  }
  return terms;
}

int exactSignAt(const FactorTerm& term, const std::string& x) {
  if (term.numerator.empty() && term.denominator.empty()) return 0;
  mpfr_t at, value, product;
  mpfr_inits2(512, at, value, product, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_str(at, x.c_str(), 10, MPFR_RNDN);
  int sign = term.factor > 0 ? 1 : -1;
  const auto times = [&](const std::vector<LinearFactor>& factors) {
    for (const LinearFactor& f : factors) {
      // c·x − d, exact for the doubles c and d and the 512 bits of x
      mpfr_mul_d(product, at, f.c, MPFR_RNDN);
      mpfr_sub_d(value, product, f.d, MPFR_RNDN);
      const int s = mpfr_sgn(value);
      sign *= f.order % 2 == 0 ? s * s : s;
    }
  };
  times(term.numerator);
  times(term.denominator);
  mpfr_clears(at, value, product, static_cast<mpfr_ptr>(nullptr));
  return sign;
}

std::string randomTerm(std::mt19937& random, int depth) {
  static const char* const kFunctions[] = {"SIN", "COS", "TAN", "EXP", "LN", "SQRT", "ARCTAN", "ABS"};
  static const char* const kOperators[] = {"+", "-", "*", "/"};
  const auto constant = [&] {
    const double v = std::round(std::pow(10.0, uniform(random, -6, 6)) * 1e4) / 1e4;
    return decimal(v == 0 ? 1 : v);
  };
  const int choice = between(random, 0, depth <= 0 ? 1 : 5);
  switch (choice) {
    case 0: return "X";
    case 1: return "(" + constant() + "*X-" + constant() + ")";
    case 2: return std::string(kFunctions[between(random, 0, 7)]) + "(" + randomTerm(random, depth - 1) + ")";
    case 3: return "(" + randomTerm(random, depth - 1) + ")^" + std::to_string(between(random, 2, 5));
    default:
      return "(" + randomTerm(random, depth - 1) + kOperators[between(random, 0, 3)] + randomTerm(random, depth - 1) +
             ")";
  }
}

namespace {

/// How far a generator's double may lie from the place it stands for: it computes k·π/c + d and the like from doubles
/// of the range's size, so a place beside 0 carries the rounding of the larger parts.
double generatorSlack(double x) { return 1e-11 * std::max(1.0, std::abs(x)); }

/// The terms that MPFR reads, by their text, for judging many places of one term; nothing for a text it does not read.
/// Shared, since a judge holds one reading while it asks for another.
std::shared_ptr<const ExactTerm> exactOf(std::string_view text, int bits) {
  thread_local std::map<std::pair<std::string, int>, std::shared_ptr<const ExactTerm>> read;
  const auto key = std::pair{std::string(text), bits};
  if (const auto at = read.find(key); at != read.end()) return at->second;
  std::shared_ptr<const ExactTerm> term;
  try {
    term = std::make_shared<const ExactTerm>(text, bits);
  } catch (const std::invalid_argument&) {
  }
  if (read.size() > 64) read.clear();
  return read.emplace(key, term).first->second;
}

}  // namespace

std::pair<std::vector<double>, Placed> shownPlaces(const std::vector<std::string>& lines,
                                                   const std::vector<std::string_view>& starts,
                                                   const std::vector<std::string_view>& skip) {
  std::vector<double> places;
  Placed placed;
  for (const std::string& line : lines) {
    if (std::any_of(skip.begin(), skip.end(), [&](std::string_view w) { return line.find(w) != std::string::npos; }))
      continue;
    std::optional<std::size_t> from;
    if (starts.empty()) from = 0;
    for (const std::string_view start : starts) {
      if (!from && line.starts_with(start)) from = start.size();
    }
    if (!from) continue;
    std::string number = line.substr(*from, line.find_first_of("|;", *from) - *from);
    std::replace(number.begin(), number.end(), ',', '.');
    while (!number.empty() && number.back() == ' ') number.pop_back();
    while (!number.empty() && number.front() == ' ') number.erase(number.begin());
    const std::size_t mark = number.find('.');
    places.push_back(std::stod(number));
    placed.units.push_back(std::pow(10.0, mark == std::string::npos ? 0 : -static_cast<int>(number.size() - mark - 1)));
  }
  return {places, placed};
}

bool placedAt(double listed, std::size_t i, const Placed& placed, const KnownPlace& truth, std::string_view text,
              double apart, bool pole, int derivative) {
  const std::optional<std::pair<double, double>> bracket =
      i < placed.brackets.size() ? placed.brackets[i] : std::optional<std::pair<double, double>>{};
  // Where the list says the place lies: the bracket, or the doubles that round to the decimal shown.
  const double unit = i < placed.units.size() ? placed.units[i] : placed.unit;
  const std::pair<double, double> shown = bracket ? *bracket : doublesShown(listed, unit);
  if (!truth.exact.empty()) {
    // Known to many digits: the bracket holds it, or one of the doubles about it is among those shown.
    return bracket ? holds(*bracket, truth.exact) : shows(listed, unit, truth.exact);
  }
  // Which known place the listed one stands for; the signs below decide.
  if (std::abs(listed - truth.x) > std::min(unit / 2 + generatorSlack(truth.x), apart / 2)) return false;
  // A double beyond on each side.
  const double lo = std::nextafter(shown.first, -INFINITY), hi = std::nextafter(shown.second, INFINITY);
  const std::shared_ptr<const ExactTerm> f = derivative < 0 ? nullptr : exactOf(text, derivative > 0 ? 2048 : 512);
  const double farthest = std::max(hi - truth.x, truth.x - lo);
  if (f != nullptr && farthest < apart / 2) {
    const auto sign = [&](double x) {
      return derivative > 0 ? f->derivativeSignAt(x, derivative) : pole ? f->signWithoutLimitsAt(x) : f->signAt(x);
    };
    if (truth.order % 2 == 1) {
      const std::optional<int> left = sign(lo), right = sign(hi);
      if (left && right) return *left * *right <= 0;
    } else if (!pole && derivative == 0 && f->signAt(lo) && f->signAt(hi)) {
      if (exactOf(text, 1200)->leastSizeLog2Between(lo, hi, -1000) <= -1000) return true;
      // A step to 0, as FRAC(9*X) takes at the double nearest 7395/9, reaches 0 at a single place between the
      // doubles, beside values far from 0; a minimum a tiny amount above 0 stays as near 0 about it.
      const auto size = [&](double x) { return f->sizeLog2At(x).value_or(-INFINITY); };
      if (std::max(size(lo), size(hi)) < -40) return false;
    }
  }
  // Where the values stop, at a border or a pole that a side has no values of, the place lies between an end with
  // values and one without.
  if (f != nullptr && farthest < apart / 2 && derivative == 0 &&
      f->signWithoutLimitsAt(lo).has_value() != f->signWithoutLimitsAt(hi).has_value())
    return true;
  // Else the generator's double is the place itself, as where the language gives 0 at a step or no value at a pole:
  // the bracket, the listed double or the decimal shown holds it.
  return holds(shown, ExactPlace(truth.x));
}

std::string wrongRoots(const FactorTerm& term, const std::vector<double>& found, const Placed& placed,
                       const std::vector<int>& orders) {
  std::ostringstream out;
  out.precision(17);
  std::vector<int> hits(found.size(), 0);
  // Each known place is told from the others beside it, roots and poles alike.
  std::vector<double> places;
  for (const auto* known : {&term.roots, &term.poles}) {
    for (const KnownPlace& p : *known) places.push_back(p.x);
  }
  for (const KnownPlace& r : term.roots) {
    double apart = INFINITY;
    for (const double x : places) {
      if (x != r.x) apart = std::min(apart, std::abs(x - r.x));
    }
    int times = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      // Roots between the same doubles, known to many digits, take the entries there one each, in their order.
      if (!r.exact.empty() && (times > 0 || hits[i] > 0)) continue;
      if (!placedAt(found[i], i, placed, r, term.text, apart, false, term.derivative)) continue;
      ++times;
      ++hits[i];
      if (!orders.empty() && orders[i] != r.order) out << "root " << r.x << " shown " << orders[i] << "-fold; ";
    }
    if (times != 1)
      out << "root " << (r.exact.empty() ? std::to_string(r.x) : r.exact.substr(0, 40)) << " listed " << times
          << " times; ";
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (hits[i] == 0) out << "listed " << found[i] << ", which is no root; ";
  }
  const std::string wrong = out.str();
  return wrong.empty() ? wrong : wrong + "for " + term.describe();
}

FactorTerm meetingOf(const FactorTerm& t, const std::string& /*h*/) {
  // The curves meet where the term is 0, the steps of FRAC between two doubles among them.
  return t;
}

}  // namespace support
