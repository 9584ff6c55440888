#include "support/range_judge.h"

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "support/exact_term.h"
#include "support/known_place.h"
#include "terms/term.h"

namespace support {
namespace {

/// A product of linear factors without poles, whose removable gaps leave its extrema and inflection points alone.
bool linearProduct(const FactorTerm& t) { return !t.numerator.empty() && t.poles.empty(); }

std::vector<KnownPlace> simplePlaces(const std::vector<double>& places) {
  std::vector<KnownPlace> known;
  for (const double x : places) known.push_back({x, 1});
  return known;
}

constexpr std::string_view kNames[] = {"root", "extremum", "inflection point"};

/// The precision at which a root that touches 0 is looked for between the doubles, and how near 0 it must come.
constexpr int kTouchingBits = 1200;
constexpr double kTouchingLog2 = -1000;
/// How small the values must be at a border of the domain that is a root, at that precision, and how much they must
/// fall from half its depth on.
constexpr double kBorderLog2 = -200;
constexpr double kBorderFall = 40;
/// How far a generator's double of a known place may lie from it, by its size: it computes k·π/c + d and the like from
/// doubles of the range's size. It only tells which place a listed one stands for; the signs decide.
constexpr double kGeneratorSlack = 1e-11;
/// How many doubles beside the end of a stretch as typed its named end may lie, where the language or the doubles of
/// the term's numbers decide them: INT(X+1.003) is 0 up to 180 doubles beyond -0.003 as the double of 1.003 reads it,
/// the rounding of a number about 1 seen at 0.003.
constexpr int kMostDoublesIn = 4096;
/// Places of a stretch named as 0 throughout at which f must be 0.
constexpr int kStretchPlaces = 1024;

/// Whether a root at a border of the domain lies within `reach` of x, where f has a value: as that of SQRT where its
/// argument falls to 0 between two doubles, one or two doubles from x. The doubles about the border are found by
/// halving towards a place without a value; between them, halvings in MPFR go on towards the border, where the values
/// must fall to 0: below 2^-200, and by more than 2^-40 from half the precision's depth to all of it, as √ε does, while
/// those of LN fall without bound there, they stay at ±π/2 for ARCSIN at ±1, and at 1 for SQRT(u)+1.
bool atBorder(const ExactTerm& f, const ExactTerm& deep, double x, double reach) {
  for (const double direction : {-1.0, 1.0}) {
    double inside = x, outside = x + direction * std::max(reach, 4 * std::abs(std::nextafter(x, INFINITY) - x));
    if (f.valueAt(outside) || !f.valueAt(inside)) continue;
    while (std::nextafter(inside, outside) != outside) {
      const double middle = inside + (outside - inside) / 2;
      if (middle == inside || middle == outside) break;
      (f.valueAt(middle) ? inside : outside) = middle;
    }
    const double halfway = deep.sizeLog2TowardsBorder(inside, outside, kTouchingBits / 2);
    const double deepest = deep.sizeLog2TowardsBorder(inside, outside, kTouchingBits);
    if (deepest <= kBorderLog2 && deepest <= halfway - kBorderFall) return true;
  }
  return false;
}

/// The shortest decimal that reads back as x.
std::string shortestDecimal(double x) {
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, x).ptr};
}

/// The doubles that a listed place stands for: the double listed, where `unit` is 0, or each double that rounds to the
/// decimal shown, [lo, hi]; and the doubles beyond them, a and b. The listing is right where one of the doubles about
/// the place is among lo..hi: where the place lies strictly between a and b.
struct Claim {
  double a = 0, lo = 0, hi = 0, b = 0;
  bool bracket = false;  ///< a bracket that a search proved: the place lies in [lo, hi] itself, a = lo and b = hi
};

Claim claimOf(double x, double unit, const std::optional<std::pair<double, double>>& bracket = std::nullopt) {
  if (bracket)
    return {.a = bracket->first, .lo = bracket->first, .hi = bracket->second, .b = bracket->second, .bracket = true};
  Claim claim{.lo = x, .hi = x};
  if (unit > 0) {
    // The decimal shown, the shortest that reads as the listed double, and half the unit beside it, in MPFR: 2,3E-50
    // to 10^-51 stands for the doubles from 2,25·10^-50 to 2,35·10^-50.
    const std::string half = "5e" + std::to_string(std::lround(std::log10(unit)) - 1);
    mpfr_t place, lower, upper, other;
    mpfr_inits2(1024, place, lower, upper, other, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_str(place, shortestDecimal(x).c_str(), 10, MPFR_RNDN);
    mpfr_set_str(lower, half.c_str(), 10, MPFR_RNDN);
    mpfr_add(upper, place, lower, MPFR_RNDN);
    mpfr_sub(lower, place, lower, MPFR_RNDN);
    claim.lo = std::min(x, mpfr_get_d(lower, MPFR_RNDU));
    claim.hi = std::max(x, mpfr_get_d(upper, MPFR_RNDD));
    // Some windows round the shortest decimal of a double, a 5 away from 0: the double below 0.2495, whose shortest
    // decimal is 0.2495, reads 0,25. The double beyond each end stands for the decimal shown too where its shortest
    // decimal rounds so.
    const auto roundsInto = [&](double d, mpfr_srcptr end, bool towardsZero) {
      mpfr_set_str(other, shortestDecimal(d).c_str(), 10, MPFR_RNDN);
      const int side = mpfr_cmp(other, end);
      return side == 0 ? towardsZero : (side > 0) == (end == lower);
    };
    if (const double d = std::nextafter(claim.lo, -INFINITY); roundsInto(d, lower, x > 0)) claim.lo = d;
    if (const double d = std::nextafter(claim.hi, INFINITY); roundsInto(d, upper, x < 0)) claim.hi = d;
    mpfr_clears(place, lower, upper, other, static_cast<mpfr_ptr>(nullptr));
  }
  claim.a = std::nextafter(claim.lo, -INFINITY);
  claim.b = std::nextafter(claim.hi, INFINITY);
  return claim;
}

}  // namespace

std::pair<double, double> doublesShown(double listed, double unit) {
  const Claim claim = claimOf(listed, unit);
  return {claim.lo, claim.hi};
}

bool shows(double listed, double unit, const ExactPlace& exact) {
  const auto [lo, hi] = doublesShown(listed, unit);
  const auto [below, above] = doublesAbout(exact);
  return (lo <= below && below <= hi) || (lo <= above && above <= hi);
}

namespace {

/// The two doubles about the decimal that the double of a stretch's end was typed as, the shortest that reads as it:
/// the term is 0 throughout from 0.3 by its decimals as typed, and 3/10 lies between the double 0.3 and the next one.
std::pair<double, double> doublesAboutTyped(double x) {
  if (!std::isfinite(x)) return {x, x};
  return doublesAbout(ExactPlace(shortestDecimal(x)));
}

}  // namespace

std::string wrongStretches(const FactorTerm& t, const std::vector<std::pair<double, double>>& named) {
  const terms::Term f(t.text);
  // Read where an end lies beyond the typed one; MPFR does not read every term, as the comparisons of a bump.
  std::optional<ExactTerm> exact;
  const auto zeroWithDoubles = [&](double x) {
    if (!exact) {
      try {
        exact.emplace(t.text);
      } catch (const std::invalid_argument&) {
        return false;
      }
    }
    return exact->signAt(x) == 0;
  };
  // Each end at one of the doubles about the end as typed, or further in where the language's values at every double
  // between are not 0: SGN(X-10.296)+1 is 1 at the double below 10.296, where the language reads X - 10.296 as 0, and
  // INT(X+0.871) is 1 at the two doubles below 0.129, where X + 0.871 rounds to 1. Or further out where f with the
  // doubles of its numbers is 0 exactly at every double up to it: ABS(X-5.625)+ABS(X-16.932)-11.307 is 0 at the
  // double below 5.625, where the doubles of 16.932 and 11.307 leave -2^-49 on the stretch.
  const auto at = [&](double x, double end, double inwards) {
    const auto [below, above] = doublesAboutTyped(end);
    if (x == below || x == above) return true;
    if (inwards > 0 ? x < below : x > above) {
      double outside = inwards > 0 ? below : above;
      for (int k = 0; k < kMostDoublesIn && outside != x; ++k) {
        outside = std::nextafter(outside, -inwards);
        if (!zeroWithDoubles(outside)) return false;
      }
      return outside == x;
    }
    double between = inwards > 0 ? above : below;
    for (int k = 0; k < kMostDoublesIn && (inwards > 0 ? between < x : between > x); ++k) {
      const terms::TermValue there = f.evaluate(between);
      if (there.usable() && there.value == 0) return false;
      between = std::nextafter(between, inwards);
    }
    return between == x;
  };
  const auto same = [&](const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return at(a.first, b.first, INFINITY) && at(a.second, b.second, -INFINITY);
  };
  if (named.size() == t.stretches.size() && std::equal(named.begin(), named.end(), t.stretches.begin(), same))
    return "";
  std::ostringstream out;
  out.precision(17);
  out << "named as 0 throughout:";
  for (const auto& [from, to] : named) out << " " << from << ".." << to;
  return out.str() + " for " + t.describe();
}

namespace {

/// A number as a window writes it, with point or comma, and the unit of its last decimal.
std::optional<std::pair<double, double>> writtenNumber(const std::string& word) {
  std::string number = word;
  std::replace(number.begin(), number.end(), ',', '.');
  if (number.ends_with('.')) number.pop_back();  // the end of a sentence
  char* end = nullptr;
  const double v = std::strtod(number.c_str(), &end);
  if (end == number.c_str() || *end != '\0') return std::nullopt;
  const std::size_t mark = number.find('.');
  const int decimals = mark == std::string::npos ? 0 : static_cast<int>(number.size() - mark - 1);
  return std::pair{v, std::pow(10.0, -decimals)};
}

}  // namespace

std::string wrongStretchLines(const FactorTerm& t, const std::vector<std::string>& lines) {
  constexpr std::string_view kNamed = " für alle x zwischen ";
  std::ostringstream out;
  out.precision(17);
  std::size_t named = 0;
  for (const std::string& text : lines) {
    for (std::size_t at = text.find(kNamed); at != std::string::npos; at = text.find(kNamed, at + 1)) {
      const std::string line = text.substr(at);
      std::istringstream words(line.substr(kNamed.size()));
      std::string a, und, b;
      words >> a >> und >> b;
      const auto from = writtenNumber(a), to = writtenNumber(b);
      if (!from || !to || und != "und") {
        out << "unreadable: " << line << "; ";
        continue;
      }
      if (named >= t.stretches.size()) {
        out << "named " << line << ", beyond the stretches; ";
        ++named;
        continue;
      }
      const auto [p, q] = t.stretches[named++];
      // Never beyond the doubles about the end as typed, but for those that round to the decimal shown, and short of
      // it by less than the unit shown.
      const double least = doublesAboutTyped(p).first, most = doublesAboutTyped(q).second;
      const bool fromInside =
          claimOf(from->first, from->second).hi >= least && from->first < std::nextafter(p + from->second, INFINITY);
      const bool toInside =
          claimOf(to->first, to->second).lo <= most && to->first > std::nextafter(q - to->second, -INFINITY);
      if (!fromInside || !toInside) out << "named " << line << " for " << p << ".." << q << "; ";
    }
  }
  if (named != t.stretches.size()) out << "named " << named << " of " << t.stretches.size() << " stretches; ";
  const std::string wrong = out.str();
  return wrong.empty() ? wrong : wrong + "for " + t.describe();
}

bool longConstants(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])) ||
        (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.'))) {
      continue;
    }
    const std::size_t end = text.find_first_not_of("0123456789.", i);
    const std::string number(text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
    const double v = std::strtod(number.c_str(), nullptr);
    char rounded[400];
    std::snprintf(rounded, sizeof rounded, "%.10f", v);
    if (std::strtod(rounded, nullptr) != v) return true;
    i += number.size();
  }
  return false;
}

double decimalUnit(std::string_view number) {
  const std::size_t end = number.find_first_not_of("-+0123456789.,");
  const std::string_view digits = number.substr(0, end);
  const std::size_t mark = digits.find_first_of(".,");
  int power = mark == std::string_view::npos ? 0 : -static_cast<int>(digits.size() - mark - 1);
  // 2,3E-50 is written to a tenth of 10^-50.
  if (end != std::string_view::npos && (number[end] == 'E' || number[end] == 'e'))
    power += std::atoi(std::string(number.substr(end + 1)).c_str());
  return std::pow(10.0, power);
}

std::optional<NamedSpan> namedSpan(std::string_view missing) {
  std::istringstream words{std::string(missing)};
  std::string previous, word;
  // The ends with the unit they are written to: six decimals, trailing zeros cut, or all those of a double's
  // shortest decimal, as "1,4999999999999998".
  std::vector<std::pair<double, double>> ends;
  while (words >> word) {
    if (previous == "zwischen" || previous == "und" || previous == "bei" || previous == "bis") {
      std::string number = word;
      std::replace(number.begin(), number.end(), ',', '.');
      while (!number.empty() && number.back() == '.') number.pop_back();
      char* end = nullptr;
      const double v = std::strtod(number.c_str(), &end);
      if (end != number.c_str() && *end == '\0') ends.emplace_back(v, std::min(decimalUnit(number), 1e-6));
    }
    previous = word;
  }
  if (ends.empty()) return std::nullopt;
  const auto [least, most] = std::minmax_element(ends.begin(), ends.end());
  // The doubles that round to them, and the one beyond each, which a place between them may stand for.
  return NamedSpan{std::nextafter(doublesShown(least->first, least->second).first, -INFINITY),
                   std::nextafter(doublesShown(most->first, most->second).second, INFINITY)};
}

std::optional<std::vector<KnownPlace>> knownPlaces(const FactorTerm& t, Searched what) {
  if (what == Searched::Roots) return t.roots;
  if (t.knowsTurns && what == Searched::Extrema) {
    std::vector<KnownPlace> places = simplePlaces(t.extrema);
    // At a jump f' changes no sign: the extremum counts as one of even order.
    for (const double x : t.jumpExtrema) {
      const auto exact = std::ranges::find(t.exactJumpExtrema, x, &KnownPlace::x);
      places.push_back({x, 2, exact != t.exactJumpExtrema.end() ? exact->exact : std::string{}});
    }
    std::sort(places.begin(), places.end(), [](const KnownPlace& p, const KnownPlace& q) { return p.x < q.x; });
    return places;
  }
  if (t.knowsTurns) return simplePlaces(t.inflections);
  if (!linearProduct(t)) return std::nullopt;
  return (what == Searched::Extrema ? extremaOf(t) : inflectionsOf(t)).roots;
}

namespace {

std::vector<Claim> claimsOf(const Listing& listed) {
  std::vector<Claim> claims;
  for (std::size_t i = 0; i < listed.places.size(); ++i) {
    claims.push_back(claimOf(listed.places[i], i < listed.units.size() ? listed.units[i] : listed.unit,
                             i < listed.brackets.size() ? listed.brackets[i] : std::nullopt));
  }
  return claims;
}

/// Whether a known place is one that the listing stands for: its exact place where it has one, else its generator's
/// double, which lies within `kGeneratorSlack` of the place, where `slack`; the signs decide then.
/// Whether a span named as missing holds a known place: its exact place where it has one, else its generator's double,
/// within `kGeneratorSlack` of it.
bool namedIn(const std::optional<NamedSpan>& span, const KnownPlace& p) {
  if (!span) return false;
  if (!p.exact.empty()) return holds({span->from, span->to}, p.exact);
  const double reach = kGeneratorSlack * std::max(1.0, std::abs(p.x));
  return p.x >= span->from - reach && p.x <= span->to + reach;
}

bool within(const Claim& c, const KnownPlace& p, bool slack) {
  if (!p.exact.empty()) {
    if (c.bracket) return holds({c.lo, c.hi}, p.exact);
    const auto [below, above] = doublesAbout(p.exact);
    return above >= c.lo && below <= c.hi;
  }
  const double reach = slack ? kGeneratorSlack * std::max(1.0, std::abs(p.x)) : 0;
  return p.x >= c.lo - reach && p.x <= c.hi + reach;
}

/// Whether g, of the kind searched, changes its sign strictly between a and b, by MPFR, or is 0 at a double the
/// listing stands for; nothing where it has no value at an end. Where it keeps its sign across the whole, a change
/// across a narrower stretch about the listed double, down to a few doubles, counts too: two places within the unit, as
/// the two extrema of a narrow bump 2·10^-6 apart, change it twice across the whole of it.
std::optional<bool> changesSign(const ExactTerm& f, Searched what, double x, const Claim& c) {
  const int order = static_cast<int>(what);
  const auto sign = [&](double at) { return order == 0 ? f.signAt(at) : f.derivativeSignAt(at, order); };
  for (const double at : {x, c.lo, c.hi}) {
    if (sign(at) == 0) return true;
  }
  const auto across = [&](double lo, double hi) -> std::optional<bool> {
    const std::optional<int> left = sign(lo), right = sign(hi);
    if (!left || !right) return std::nullopt;
    return *left * *right < 0;
  };
  const std::optional<bool> whole = across(c.a, c.b);
  if (!whole || *whole) return whole;
  // A bracket holds its ends, and the place may lie at one of them, as an extremum of e^(x/1000)·|11x - 77| at the
  // corner 7, where f' has no value and its differences about 7 tell nothing: the derivatives from before its start
  // and from after its end do.
  if (order > 0 && c.bracket) {
    const std::optional<int> before = f.derivativeSignAt(c.a, order, -1), after = f.derivativeSignAt(c.b, order, 1);
    if (before && after && *before * *after < 0) return true;
  }
  const double finest = 4 * std::abs(std::nextafter(x, INFINITY) - x);
  for (double d = std::min(x - c.a, c.b - x) / 8; d >= finest; d /= 8) {
    if (across(x - d, x + d).value_or(false)) return true;
  }
  return false;
}

/// Whether f comes within 2^-1000 of 0 strictly between a and b, at 1200 bits, as a root that touches 0 does, and by
/// far nearer than at a and b: where f is 0 at an end, or tiny there, as COS(PI*X)-1 at the doubles beside 0, the
/// sections may come near 0 only towards that end. A bracket holds its ends.
bool touchesZero(const ExactTerm& deep, const Claim& c) {
  double enough = kTouchingLog2;
  if (!c.bracket) {
    for (const double end : {c.a, c.b}) {
      const double size = deep.sizeLog2At(end).value_or(INFINITY);
      if (size == -INFINITY) return false;
      enough = std::min(enough, size - 64);
    }
  }
  return deep.leastSizeLog2Between(c.a, c.b, enough) <= enough;
}

/// Why a listed place does not stand for the known place `p` of f, f' or f'', alone within the claim; empty where it
/// does. A place of odd order changes the sign between a and b; a root of even order comes within 2^-1000 of 0 there
/// at 1200 bits, or is a step to 0 at the generator's double, beside values far from 0; an extremum at a jump is at the
/// generator's double, where the jump is by construction.
std::string wrongPlace(const ExactTerm& f, const ExactTerm& deep, Searched what, double x, const Claim& c,
                       const KnownPlace& p) {
  if (!p.exact.empty()) return within(c, p, false) ? "" : "not at " + p.exact.substr(0, 40);
  if (p.order % 2 == 1) {
    const std::optional<bool> change = changesSign(f, what, x, c);
    return change && !*change ? "no change of sign" : "";
  }
  if (what == Searched::Roots) {
    for (const double at : {x, c.lo, c.hi}) {
      if (f.signAt(at) == 0) return "";
    }
    if (!f.signAt(c.a) || !f.signAt(c.b)) return "";
    if (touchesZero(deep, c)) return "";
    const auto size = [&](double at) { return f.sizeLog2At(at).value_or(-INFINITY); };
    if (std::max(size(c.a), size(c.b)) < -40) return "no touching of 0";
  }
  return within(c, p, false) ? "" : "not at the step";
}

}  // namespace

std::string wrongListing(const FactorTerm& t, Searched what, const Listing& listed) {
  const std::string_view name = kNames[static_cast<int>(what)];
  // The differences that give f' and f'' keep a third of the bits, which the cancellation of a root of high order
  // beside the place, as of SIN(u)-u+u^3/6-u^5/120 at u = 0, needs many of; so does f at the doubles beyond a root of
  // order 9 beside parts that cancel, as COS(u)^9+X^2/7-X^2/7, (10^-17)^9 beside 10^-3.
  const ExactTerm exact(t.text, 2048);
  const ExactTerm deep(t.text, kTouchingBits);
  const std::optional<std::vector<KnownPlace>> known = knownPlaces(t, what);
  // A root is told from the poles beside it as well.
  std::vector<KnownPlace> places = known ? *known : std::vector<KnownPlace>{};
  if (what == Searched::Roots) places.insert(places.end(), t.poles.begin(), t.poles.end());
  const std::vector<Claim> claims = claimsOf(listed);
  // The known places that a listed one may stand for, by their generators' doubles.
  const auto candidates = [&](std::size_t i) {
    return std::count_if(places.begin(), places.end(), [&](const KnownPlace& p) { return within(claims[i], p, true); });
  };
  const auto slack = [](double x) { return kGeneratorSlack * std::max(1.0, std::abs(x)); };
  std::ostringstream out;
  out.precision(15);
  const std::optional<NamedSpan> span = namedSpan(listed.missing);
  std::vector<int> matched(listed.places.size(), -1);
  if (known) {
    // A shown place belongs to the known place nearest to it that it may stand for: two roots 6·10^-9 apart, shown as
    // -4,144 and -4,14399999, are each rounded right, though the second lies nearer the first than half their
    // distance. Of places as near, as those between the same doubles, it takes one not taken yet; so it does of those
    // in a bracket proven to hold them, as the three roots 6,6, 6,6 + 2^-50 and 6,6 + 2^-49 that three entries at
    // 6,6 stand for.
    std::vector<int> times(known->size(), 0);
    for (std::size_t i = 0; i < listed.places.size(); ++i) {
      const double x = listed.places[i];
      double nearest = INFINITY;
      const auto better = [&](std::size_t k, double distance) {
        if (matched[i] < 0) return true;
        const int fewer = times[k] - times[static_cast<std::size_t>(matched[i])];
        if (claims[i].bracket && fewer != 0) return fewer < 0;
        return distance < nearest || (distance == nearest && fewer < 0);
      };
      for (std::size_t k = 0; k < known->size(); ++k) {
        if (!within(claims[i], (*known)[k], true)) continue;
        const double distance = std::abs(x - (*known)[k].x);
        if (better(k, distance)) nearest = distance, matched[i] = static_cast<int>(k);
      }
      if (matched[i] >= 0) ++times[static_cast<std::size_t>(matched[i])];
    }
    for (std::size_t k = 0; k < known->size(); ++k) {
      const KnownPlace& p = (*known)[k];
      if (listed.upTo && p.x > *listed.upTo + slack(p.x)) continue;
      const bool named = namedIn(span, p);
      if (times[k] > 1 || (times[k] == 0 && !named)) out << name << " " << p.x << " listed " << times[k] << " times; ";
    }
  }
  for (std::size_t i = 0; i < listed.places.size(); ++i) {
    const double x = listed.places[i];
    if (known && matched[i] < 0) out << "listed " << x << ", which is no " << name << "; ";
    // Within its unit, yet on the wrong side of 0, or as 0: a place beside 0 is told from it.
    const double truth = matched[i] >= 0 ? (*known)[static_cast<std::size_t>(matched[i])].x : 0;
    if (truth != 0 && (x == 0 || (x > 0) != (truth > 0)))
      out << "listed " << x << " for the " << name << " " << truth << "; ";
    if (known && matched[i] < 0) continue;
    // Places listed within a few doubles of each other, as two inflection points between the same doubles, which no
    // sign between them tells apart, change the sign as often as they are many: the first is judged for them all,
    // across the doubles that all of them stand for. A place listed beyond them within those doubles changes it too:
    // "1,89" for the extremum between the first two of four roots on neighbouring doubles stands for 1,885 to 1,895,
    // which holds all three extrema.
    const auto near = [&](double y) { return std::abs(y - x) <= 4 * std::abs(std::nextafter(x, INFINITY) - x); };
    if (std::count_if(listed.places.begin(), listed.places.end(), near) > 1 && !known) {
      if (i > 0 && near(listed.places[i - 1])) continue;
      Claim all = claims[i];
      std::size_t j = i;
      for (; j < listed.places.size() && (near(listed.places[j]) || listed.places[j] <= all.b); ++j) {
        all.hi = std::max(all.hi, claims[j].hi), all.b = std::max(all.b, claims[j].b);
      }
      const std::size_t together = j - i;
      // Where the list names a place among them, that may hold sign changes of its own: the parity tells nothing.
      if (span && span->to >= all.a && span->from <= all.b) continue;
      const auto sign = [&](double at) {
        return what == Searched::Roots ? exact.signAt(at) : exact.derivativeSignAt(at, static_cast<int>(what));
      };
      const std::optional<int> left = sign(all.a), right = sign(all.b);
      const std::optional<bool> change =
          left && right && *left != 0 && *right != 0 ? std::optional(*left != *right) : std::nullopt;
      if (change && *change != (together % 2 == 1))
        out << together << " places at " << x << " change the sign " << (*change ? "" : "not ") << "once; ";
      continue;
    }
    const KnownPlace p = known ? (*known)[static_cast<std::size_t>(matched[i])] : KnownPlace{x, 1};
    // Several known places within the claim, as roots a few doubles apart shown to eight decimals: the signs across it
    // tell their count by its parity, and each known to many digits must lie within it.
    std::string wrong;
    if (known && candidates(i) > 1) {
      int order = 0;
      for (const KnownPlace& q : places) order += within(claims[i], q, true) ? q.order : 0;
      const std::optional<bool> change = changesSign(exact, what, x, claims[i]);
      if (!p.exact.empty() && !within(claims[i], p, false)) wrong = "not at " + p.exact.substr(0, 40);
      if (order % 2 == 1 && change && !*change) wrong = "no change of sign across several";
    } else {
      wrong = wrongPlace(exact, deep, what, x, claims[i], p);
    }
    if (!wrong.empty()) out << wrong << " at the listed " << x << "; ";
  }
  const std::string wrong = out.str();
  if (wrong.empty()) return wrong;
  return wrong + (listed.missing.empty() ? "" : "(" + listed.missing + ") ") + "for " + t.describe();
}

bool rootWithin(std::string_view text, double listed, double unit) {
  const ExactTerm f(text), deep(text, kTouchingBits);
  const Claim c = claimOf(listed, unit);
  return changesSign(f, Searched::Roots, listed, c).value_or(false) || touchesZero(deep, c);
}

bool polesKnown(const FactorTerm& t) { return t.generator.starts_with("Nahe 0"); }

std::string wrongPoles(const FactorTerm& t, const Listing& listed) {
  const ExactTerm f(t.text);
  const std::vector<Claim> claims = claimsOf(listed);
  // A listed pole stands for the doubles about it, or for those that round to the decimal shown, as a root does: one
  // of odd order changes the sign of the term as mathematics reads it between the doubles beyond them, one of even
  // order lies at its generator's double.
  const auto standsFor = [&](std::size_t i, const KnownPlace& p) {
    if (!within(claims[i], p, true)) return false;
    if (!p.exact.empty() || p.order % 2 == 0) return within(claims[i], p, false);
    const std::optional<int> left = f.signWithoutLimitsAt(claims[i].a), right = f.signWithoutLimitsAt(claims[i].b);
    return left && right ? *left * *right < 0 : within(claims[i], p, false);
  };
  std::ostringstream out;
  out.precision(15);
  const std::optional<NamedSpan> span = namedSpan(listed.missing);
  std::vector<bool> used(listed.places.size(), false);
  for (const KnownPlace& p : t.poles) {
    int times = 0;
    for (std::size_t i = 0; i < listed.places.size(); ++i) {
      if (!standsFor(i, p)) continue;
      const double x = listed.places[i];
      ++times;
      used[i] = true;
      if (p.x != 0 && (x == 0 || (x > 0) != (p.x > 0))) out << "pole " << p.x << " listed as " << x << "; ";
    }
    const bool named = namedIn(span, p);
    if (times > 1 || (times == 0 && !named)) out << "pole " << p.x << " listed " << times << " times; ";
  }
  for (std::size_t i = 0; i < listed.places.size(); ++i) {
    if (!used[i]) out << "listed the pole " << listed.places[i] << ", where there is none; ";
  }
  const std::string wrong = out.str();
  return wrong.empty() ? wrong
                       : wrong + (listed.missing.empty() ? "" : "(" + listed.missing + ") ") + "for " + t.describe();
}

std::vector<double> sampledRoots(std::string_view text, double from, double to, int samples) {
  const ExactTerm f(text);
  std::vector<double> roots;
  const auto at = [&](int i) { return i == samples ? to : from + (to - from) * i / samples; };
  std::optional<int> before = f.signAt(from);
  for (int i = 1; i <= samples; ++i) {
    const std::optional<int> now = f.signAt(at(i));
    if (before && now && *before * *now < 0) {
      double lo = at(i - 1), hi = at(i);
      bool judged = true;
      while (judged && std::nextafter(lo, hi) < hi) {
        const double mid = lo + (hi - lo) / 2;
        const std::optional<int> s = f.signAt(mid);
        judged = s.has_value();  // a border of the domain or a clamp between: no root to judge
        if (!judged) break;
        if (*s == 0) lo = hi = mid;
        (*s == *before ? lo : hi) = mid;
      }
      const std::optional<double> left = f.valueAt(lo), right = f.valueAt(hi);
      // A pole changes the sign too, and its values grow towards it, also where they all lie far below 10^-3, as
      // those of EXP(-131000)/X; those of a root fall towards it, and between the two doubles about it to far below
      // their own, as near 0 as the precision goes, however steep: by some 2^450 at 512 bits, where beside a pole
      // they stay above those at the doubles.
      const auto size = [&](double x) { return f.sizeLog2At(x).value_or(INFINITY); };
      const bool falls = size(lo) <= size(at(i - 1)) && size(hi) <= size(at(i));
      constexpr double kRootFall = 200;
      const bool dips =
          judged && (lo == hi || f.leastSizeLog2Between(lo, hi) < std::min(size(lo), size(hi)) - kRootFall);
      if (judged && falls && left && right && dips) roots.push_back(lo);
    } else if (before && now && *now == 0) {
      roots.push_back(at(i));
    }
    before = now;
  }
  return roots;
}

namespace {

/// Whether neighbouring places, listed in ascending order, are roots of their own: f keeps one sign between each two
/// and another just beyond them on both sides. A root listed twice leaves the same sign between and beyond.
bool apartBySigns(const ExactTerm& f, const std::vector<double>& places) {
  for (std::size_t i = 1; i < places.size(); ++i) {
    const double p = places[i - 1], q = places[i], half = (q - p) / 2;
    const std::optional<int> between = f.signAt(p + half), before = f.signAt(p - half), after = f.signAt(q + half);
    if (!between || !before || !after || *between == 0 || *between == *before || *between == *after) return false;
  }
  return true;
}

}  // namespace

std::string wrongSampledRoots(std::string_view text, double from, double to, const Listing& listed, int samples) {
  const ExactTerm f(text);
  std::ostringstream out;
  out.precision(15);
  // A listed place stands for the doubles about its root, as a double, a decimal or a bracket: the root lies strictly
  // between the doubles beyond them.
  const std::vector<Claim> claims = claimsOf(listed);
  // A root beside a pole or a border of the domain is judged within ever narrower stretches about the listed place,
  // down to the doubles beside it; one of the roots that crowd towards a border, as those of TAN(LN(X)) towards 0, on
  // the side where f has values.
  const auto crossing = [&](double x, const Claim& c) {
    const auto inside = [&](double y) { return c.a < y && y < c.b; };
    for (double delta = std::min(x - c.a, c.b - x); delta >= std::abs(std::nextafter(x, INFINITY) - x) / 2;
         delta /= 1000) {
      std::optional<int> before;
      for (int k = -8; k <= 8; ++k) {
        const double y = x + delta * k / 8;
        const std::optional<int> now = f.signAt(y);
        if (now == 0 && inside(y)) return true;
        if (before && now && *before * *now < 0) return true;
        if (now) before = now;
      }
    }
    return false;
  };
  // A root that touches 0 with values on both sides, as at a corner of ABS or (X-1/3)^2, reaches 0 at a place between
  // the doubles, which golden sections at 1200 bits find: there |f| lies below 2^-1000, while a minimum e^-600 above
  // 0 stays at 2^-866. As for crossings, within ever narrower stretches, since beside a steep touching root, as those
  // of LN(COS(u)) that crowd towards a pole of u, f swings through many turns within the widest.
  const ExactTerm deep(text, kTouchingBits);
  const auto touching = [&](double x, double value, const Claim& c) {
    if (value == 0 && f.signAt(x) == 0) return true;
    if (f.valueAt(c.a) && f.valueAt(c.b) && touchesZero(deep, c)) return true;
    for (double delta = std::min(x - c.a, c.b - x) / 10; delta >= std::abs(std::nextafter(x, INFINITY) - x);
         delta /= 10) {
      const std::optional<double> left = f.valueAt(x - delta), right = f.valueAt(x + delta);
      if (left && right && deep.leastSizeLog2Between(x - delta, x + delta, kTouchingLog2) <= kTouchingLog2) return true;
    }
    return atBorder(f, deep, x, std::max(x - c.a, c.b - x));
  };
  for (std::size_t i = 0; i < listed.places.size(); ++i) {
    // Where a value on the way passes 10^10, the language cuts it, which the exact values do not follow.
    const double x = listed.places[i];
    const std::optional<double> value = f.valueAt(x);
    if (value && !crossing(x, claims[i]) && !touching(x, *value, claims[i]))
      out << "listed " << x << ", which is no root; ";
  }
  for (const auto& [a, b] : listed.vanishing) {
    for (int k = 1; k < kStretchPlaces; ++k) {
      const double x = a + (b - a) * k / kStretchPlaces;
      const std::optional<int> sign = f.signAt(x);
      if (sign && *sign != 0) out << "named " << a << " to " << b << " as zeros, but f is not 0 at " << x << "; ";
    }
  }
  // A root that the samples find lies between the double r that they bisect it to and the next, or at r.
  const auto inStretch = [&](double r) {
    return std::any_of(listed.vanishing.begin(), listed.vanishing.end(),
                       [&](const auto& s) { return std::nextafter(r, INFINITY) >= s.first && r <= s.second; });
  };
  const std::optional<NamedSpan> span = namedSpan(listed.missing);
  for (const double r : sampledRoots(text, from, to, samples)) {
    std::vector<double> near;
    for (std::size_t i = 0; i < listed.places.size(); ++i) {
      if (claims[i].a <= r && std::nextafter(r, INFINITY) <= claims[i].b) near.push_back(listed.places[i]);
    }
    const bool listedOnce = !near.empty() && apartBySigns(f, near);
    const bool named = span && std::nextafter(r, INFINITY) >= span->from && r <= span->to;
    if (!listedOnce && !named && !inStretch(r)) out << "root " << r << " not listed once; ";
  }
  const std::string wrong = out.str();
  if (wrong.empty()) return wrong;
  return wrong + (listed.missing.empty() ? "" : "(" + listed.missing + ") ") + "for " + std::string(text) + " in [" +
         std::to_string(from) + ", " + std::to_string(to) + "]";
}

bool changesSignAt(std::string_view text, double x, int order) {
  const ExactTerm f(text);
  const auto sign = [&](double at) { return order == 0 ? f.signAt(at) : f.derivativeSignAt(at, order); };
  if (sign(x) == 0) return true;
  const std::optional<int> left = sign(std::nextafter(x, -INFINITY)), right = sign(std::nextafter(x, INFINITY));
  return left && right && *left * *right <= 0;
}

std::vector<unsigned> testSeeds(std::vector<unsigned> fixed) {
  const char* given = std::getenv("RANGE_SEEDS");
  if (given == nullptr) return fixed;
  std::vector<unsigned> seeds;
  std::istringstream list(given);
  std::string item;
  while (std::getline(list, item, ',')) {
    const std::size_t dash = item.find('-');
    const unsigned first = static_cast<unsigned>(std::stoul(item.substr(0, dash)));
    const unsigned last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(item.substr(dash + 1)));
    for (unsigned s = first; s <= last; ++s) seeds.push_back(s);
  }
  return seeds;
}

}  // namespace support
