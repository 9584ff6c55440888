#include "search/roots.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "base/place_text.h"
#include "search/across_a_step.h"

namespace search::detail {
namespace {

/// The significant digits written in a decimal, as `base::shortestDigits` counts them: 1 for 0.0100 and for 100.
int significantDigits(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c != '.') digits.push_back(c);
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return static_cast<int>(digits.size());
}

/// Whether `digits` · 10^-`decimals` is a double, as 0.5 and 2.25 are and 0.1 is not: 5^decimals divides the digits.
bool exactAsADouble(std::string_view digits, int decimals) {
  constexpr int kMostFives = 26;  // 10 · 5^26 < 2^64
  if (decimals == 0) return true;
  if (decimals > kMostFives) return false;
  unsigned long long power = 1, rest = 0;
  for (int k = 0; k < decimals; ++k) power *= 5;
  for (const char c : digits) rest = (rest * 10 + static_cast<unsigned long long>(c - '0')) % power;
  return rest == 0;
}

/// How the term's numbers read with their numbers as typed (`TypedNumbers`). A number read as typed is the shortest
/// decimal that reads back as its double: it has no more digits than that one, and fewer than 17, where several
/// decimals of as many digits read back as one double. Digits that end a name, as in BESSJ0, are none; a number with
/// an exponent is taken as read otherwise.
TypedNumbers typedNumbersOf(std::string_view text) {
  constexpr int kUniqueDigits = 16;
  bool rounded = false;
  for (std::size_t k = 0; k < text.size();) {
    const bool startsANumber = (std::isdigit(static_cast<unsigned char>(text[k])) || text[k] == '.') &&
                               (k == 0 || !std::isalnum(static_cast<unsigned char>(text[k - 1])));
    if (!startsANumber) {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
    if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) return TypedNumbers::ReadOtherwise;
    const std::string number(text.substr(k, end - k));
    const int digits = significantDigits(number);
    if (digits > kUniqueDigits || digits > base::shortestDigits(std::strtod(number.c_str(), nullptr)))
      return TypedNumbers::ReadOtherwise;
    std::string whole = number, decimals;
    if (const std::size_t point = number.find('.'); point != std::string::npos) {
      whole = number.substr(0, point);
      decimals = number.substr(point + 1);
    }
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!exactAsADouble(whole + decimals, static_cast<int>(decimals.size()))) rounded = true;
    k = end;
  }
  return rounded ? TypedNumbers::Rounded : TypedNumbers::Doubles;
}

/// The derivatives at a double where f is exactly 0 that are read for the first that is not.
constexpr std::size_t kMostOrderBesideAnExactZero = 12;

/// The sign of an enclosure at a point, 0 where it holds 0 or is not defined.
int provenSign(const Enclosure& e) {
  if (e.defined != Defined::Everywhere || !e.excludesZero()) return 0;
  return e.lower > 0 ? 1 : -1;
}

/// The bound of an enclosure that excludes 0 nearer to 0, as a bound of its values.
double innerBound(const Enclosure& e) { return e.lower > 0 ? lowerBound(e) : upperBound(e); }

/// The bracket of a root as its place keeps it: unset where the root is the one double.
std::optional<std::pair<double, double>> bracketOf(const Bracket& b) {
  if (b.lo == b.hi) return std::nullopt;
  return std::pair{b.lo, b.hi};
}

}  // namespace

bool Roots::holdsZero(std::size_t order, const Bracket& b, bool smoothOnly) {
  const Enclosure e = in_.enclose(order, b.lo, b.hi, kSharpPrecision);
  if (smoothOnly && !e.continuous) return false;
  return e.defined != Defined::Nowhere && !e.excludesZero();
}

/// Narrows [u, v], where f^(order) is monotone and changes its sign, down to two neighbouring doubles, or to the one
/// double where it is exactly 0: the bracket always holds the root. An interval Newton step m - g(m)/g'([u, v]) for
/// g = f^(order) holds every root of g in [u, v] where g' excludes 0; it meets the half that the sign at m leaves.
/// Where it did not shrink the bracket well, the next step only halves it. A sign that the usual precision leaves
/// open is asked again at the higher one: a root of (X-r)^2 lies between two doubles, and f' at the nearer one is
/// too small for 64 bits, but not 0.
Bracket Roots::refined(std::size_t order, double u, double v, int signAtU) {
  bool newton = true;
  while (true) {
    const double m = middle(u, v);
    if (m <= u || m >= v) return {u, v};
    const bool far = v - u > kNewtonFinish * spacingAt(std::max(std::abs(u), std::abs(v)));
    const Enclosure value = in_.valueAt(order, m);
    int s = provenSign(value);
    const bool tried = newton && far;
    if (s == 0 && !tried) {
      s = in_.signAt(order, m);
      if (s == 0) return in_.exactlyZeroAt(order, m) ? Bracket{m, m} : besideUntold(order, u, v, m, signAtU);
    }
    Bracket next{u, v};
    if (s != 0) (s == signAtU ? next.lo : next.hi) = m;
    if (tried) {
      if (const std::optional<Bracket> step = newtonStep(order, u, v, m, value)) {
        const Bracket both{std::max(next.lo, step->lo), std::min(next.hi, step->hi)};
        // Both hold the root; where rounding lets them miss each other, the signs alone decide.
        if (both.lo <= both.hi) next = both;
      }
    }
    newton = !tried || next.hi - next.lo <= (v - u) / 4;
    u = next.lo;
    v = next.hi;
    if (u == v) return {u, v};
  }
}

/// Where the sign at m, between u and v, cannot be told even at the higher precision, f^(order) lies within 2^-256
/// of 0 there, as where two curves meet whose difference cancels a part exactly, (X-r)·g+SIN(X)-SIN(X) at r: the
/// root lies between the nearest doubles beside m whose signs tell it, and not anywhere in [u, v].
Bracket Roots::besideUntold(std::size_t order, double u, double v, double m, int signAtU) {
  constexpr int kMostSteps = 64;
  double lo = m, hi = m;
  for (int step = 0; step < kMostSteps && lo > u && in_.signAt(order, lo) == 0; ++step) lo = std::nextafter(lo, u);
  for (int step = 0; step < kMostSteps && hi < v && in_.signAt(order, hi) == 0; ++step) hi = std::nextafter(hi, v);
  if (in_.signAt(order, lo) == signAtU && in_.signAt(order, hi) == -signAtU) return {lo, hi};
  return halvedByPreciseSigns(order, u, v, signAtU);
}

/// [u, v], where f^(order) changes its sign, narrowed by its signs at the higher precisions: down to two neighbouring
/// doubles, or to one where f is 0 as `exactlyZeroAt` tells, as the root 0 of the difference of two narrow dips,
/// whose parts lie 10^-47296 low. Where a sign cannot be told, what is narrowed so far.
Bracket Roots::halvedByPreciseSigns(std::size_t order, double u, double v, int signAtU) {
  while (!in_.stopped()) {
    const double m = middle(u, v);
    if (m <= u || m >= v) break;
    const std::optional<int> s = in_.preciseSignAt(order, m);
    if (!s) return in_.exactlyZeroAt(order, m) ? Bracket{m, m} : Bracket{u, v};
    if (*s == 0) break;
    (*s == signAtU ? u : v) = m;
  }
  return {u, v};
}

/// The interval Newton step m - value/g'([u, v]), as a bracket of doubles rounded outwards.
std::optional<Bracket> Roots::newtonStep(std::size_t order, double u, double v, double m, const Enclosure& value) {
  if (value.defined != Defined::Everywhere || !value.bounded()) return std::nullopt;
  const Enclosure slope = in_.derivatives(u, v, order + 1)[order + 1];
  if (!slope.regular() || !slope.excludesZero()) return std::nullopt;
  // A slope whose least magnitude is not known, as that of (X-0.0121)·e^(X-1890), about 10^-820, gives no step.
  if (innerBound(slope) == 0) return std::nullopt;
  const double lower = lowerBound(value), upper = upperBound(value);
  const double quotients[] = {lower / slope.lower, lower / slope.upper, upper / slope.lower, upper / slope.upper};
  const auto [least, most] = std::minmax_element(std::begin(quotients), std::end(quotients));
  // Each quotient and the difference lose at most half a unit.
  const double lo = std::nextafter(std::nextafter(m - std::nextafter(*most, kInfinity), -kInfinity), -kInfinity);
  const double hi = std::nextafter(std::nextafter(m - std::nextafter(*least, -kInfinity), kInfinity), kInfinity);
  if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
  return Bracket{lo, hi};
}

/// A root of f where f' keeps its sign: simple, rising where f is negative left of it.
void Roots::addSimpleRoot(const Bracket& b, int signLeft) {
  if (vanishing_) return;
  written_.found.push_back(
      {.x = nearerToZero(b), .kind = Place::Root, .signChange = true, .rising = signLeft < 0, .bracket = bracketOf(b)});
}

/// A root of f in the bracket (two neighbouring doubles, or one where f is 0), with its multiplicity; false where
/// it was not added, as it did not count at least `least` times with the parity that `least` asks for, or its
/// multiplicity cannot be told and the bracket is left undecided.
bool Roots::addRoot(const Bracket& b, int least) {
  if (vanishing_) return true;
  const std::optional<Order> order = orderAt(b);
  if (!order) {
    written_.undecided.push_back({b.lo, b.hi});
    return false;
  }
  int multiplicity = order->multiplicity;
  bool rising = order->sign > 0;
  bool oneSided = false;
  if (order->proven) {
    if (least > 1 && (multiplicity < least || multiplicity % 2 != least % 2)) return false;
    // The derivative bounds how often f vanishes in the bracket; where f changes its sign across it, it vanishes an
    // odd number of times: ((X-1)^2-EXP(0-280))*(X+2) has one simple root between 1 and the double above, beside the
    // root of its slope there, where f'' alone excludes 0.
    // Likewise an even number where it keeps its sign: (X-1)^2*(X-1-EXP(0-35))^2 touches 0 between the third and
    // the fourth double above 1, where its third derivative keeps 0 out.
    if (b.lo < b.hi) {
      const int across = in_.signAt(0, b.lo) * in_.signAt(0, b.hi);
      if ((multiplicity % 2 == 0 && across < 0) || (multiplicity % 2 == 1 && across > 0)) --multiplicity;
    }
    // At most one root, and f of one sign at both doubles: none.
    if (multiplicity == 0) return false;
  } else if (const std::optional<bool> across = acrossACorner(b)) {
    return *across;
  } else {
    // A derivative that is not smooth there, as at the corner of ABS, ends the count: the signs beside it tell the
    // parity. With values on one side only, as SQRT(X-2) at 2, there is none to tell, and the root counts once.
    const double below = std::nextafter(b.lo, -kInfinity), above = std::nextafter(b.hi, kInfinity);
    const int left = in_.signAt(0, below), right = in_.signAt(0, above);
    oneSided = in_.definedAt(below).defined == Defined::Nowhere || in_.definedAt(above).defined == Defined::Nowhere;
    if (!oneSided) multiplicity = std::max(multiplicity, least);
    if (!oneSided && (left * right < 0) != (multiplicity % 2 == 1)) ++multiplicity;
    rising = left < 0;
  }
  const bool change = !oneSided && multiplicity % 2 == 1;
  written_.found.push_back({.x = nearerToZero(b),
                            .kind = Place::Root,
                            .signChange = change,
                            .rising = change && rising,
                            .multiplicity = multiplicity,
                            .bracket = bracketOf(b)});
  return true;
}

/// Two simple roots between two neighbouring doubles where f has one sign, on either side of a corner or a sign of f
/// that turns between them, as its branches prove (`rootsByTheBranchesBetween`).
void Roots::addTwoAboutACorner(const Bracket& b) {
  if (vanishing_) return;
  written_.found.push_back({.x = nearerToZero(b),
                            .kind = Place::Root,
                            .signChange = false,
                            .rising = in_.signAt(0, b.lo) < 0,
                            .multiplicity = 2,
                            .roots = 2,
                            .orders = {1, 1},
                            .bracket = bracketOf(b)});
}

void Roots::addSimpleRootsBetween(const Bracket& b, int count, int signLeft) {
  if (vanishing_) return;
  countedOverTheReals_.push_back(b);
  if (count == 1) {
    addSimpleRoot(b, signLeft);
    written_.found.back().countedBetween = b.lo < b.hi;
    return;
  }
  const bool change = count % 2 == 1;
  written_.found.push_back({.x = nearerToZero(b),
                            .kind = Place::Root,
                            .signChange = change,
                            .rising = change && signLeft < 0,
                            .multiplicity = count,
                            .roots = count,
                            .orders = std::vector<int>(static_cast<std::size_t>(count), 1),
                            .bracket = bracketOf(b),
                            .countedBetween = true});
}

/// Where f is ABS(g) or (g)^2 and touches 0 between two neighbouring doubles, its roots there are those of g, each
/// touching 0: the search of g over the two counts them, where the halving of the turn by the signs of f' finds one
/// place alone. ABS(ABS(X-1/3)-EXP(0-100)) touches 0 at 1/3 ± e^-100, and (ABS(X-1/3)-EXP(0-1500))^2 at 1/3 ±
/// e^-1500, all between the doubles about 1/3. False, and nothing added, where g has fewer than two roots there, each
/// proven with its order; a root of g between a double and the one beyond, outside the two, is none of them.
bool Roots::addTouchingRootsOfItsPart(const Bracket& b) {
  const std::optional<ItsPartRoots> found = ordersByItsPart(b);
  if (!found) return false;
  const std::vector<int>& orders = found->orders;
  countedByItsPart_.push_back(b);
  written_.found.push_back({.x = nearerToZero(b),
                            .kind = Place::Root,
                            .signChange = false,
                            .multiplicity = std::accumulate(orders.begin(), orders.end(), 0),
                            .roots = static_cast<int>(orders.size()),
                            .orders = orders,
                            .bracket = bracketOf(b)});
  return true;
}

/// The part of f whose roots over [lo, hi] are those of f: g where f is ABS(g) or (g)^2, where a summand that f adds
/// and takes away again has a value all over it; or the rest of a product whose other factors keep 0 out there.
std::optional<Roots::ItsPart> Roots::itsPartOver(double lo, double hi) const {
  if (vanishing_ || !(lo < hi)) return std::nullopt;
  const std::optional<EvenPart> even = evenPartOf(text_);
  if (!even) {
    const std::optional<ProductRest> product = restOfAProductOver(text_, lo, hi, 0);
    if (!product) return std::nullopt;
    return ItsPart{.text = product->rest, .kind = ItsPart::Kind::Factor, .sign = product->sign};
  }
  if (!even->cancelled.empty() &&
      terms::TermEnclosure(terms::Term(even->cancelled)).over(lo, hi).defined != terms::Defined::Everywhere) {
    return std::nullopt;
  }
  return ItsPart{.text = even->part, .kind = even->square ? ItsPart::Kind::Square : ItsPart::Kind::Absolute};
}

int Roots::ItsPart::orderInF(int m) const {
  switch (kind) {
    case Kind::Absolute: return m + m % 2;
    case Kind::Square: return 2 * m;
    default: return m;
  }
}

/// Whether a root of the part of that order is one of f of the order `orderInF` gives: the factors left out of a
/// product must be smooth up to it over [lo, hi], where f's derivatives up to it are the part's times them.
bool Roots::keepsItsOrders(const ItsPart& part, double lo, double hi, int highest) const {
  if (part.kind != ItsPart::Kind::Factor) return true;
  const std::optional<ProductRest> smooth = restOfAProductOver(text_, lo, hi, highest);
  return smooth && smooth->rest == part.text;
}

bool Roots::addRootsOfItsPartIn(const Interval& i) {
  const std::optional<ItsPart> part = itsPartOver(i.lo, i.hi);
  if (!part) return false;
  const RangeSearch inner = searchRange(part->text, i.lo, i.hi);
  if (!inner.complete || !inner.undecided.empty() || inner.vanishes || !inner.zeroStretches.empty() ||
      !inner.gaps.empty()) {
    return false;
  }
  std::vector<RangeFinding> roots;
  int highest = 0;
  for (RangeFinding r : inner.found) {
    if (r.kind != Place::Root || (r.roots > 1 && r.orders.size() != static_cast<std::size_t>(r.roots))) return false;
    if (r.roots == 1) r.orders = {r.multiplicity};
    highest = std::max(highest, std::ranges::max(r.orders));
    for (int& m : r.orders) m = part->orderInF(m);
    r.multiplicity = std::accumulate(r.orders.begin(), r.orders.end(), 0);
    // ABS and the square touch 0 at each root; the factors left out turn the sense of a change where they are below 0.
    if (part->kind != ItsPart::Kind::Factor) r.signChange = false;
    r.rising = r.signChange && r.rising == (part->sign > 0);
    roots.push_back(r);
  }
  if (!keepsItsOrders(*part, i.lo, i.hi, highest)) return false;
  for (const RangeFinding& r : roots) {
    if (r.bracket) countedByItsPart_.push_back({r.bracket->first, r.bracket->second});
    written_.found.push_back(r);
  }
  return true;
}

/// The orders as roots of f of the roots of its part between the doubles of b (`itsPartOver`), with the doubles that
/// hold them all. None where the part has fewer than two roots there, each proven with its order.
std::optional<Roots::ItsPartRoots> Roots::ordersByItsPart(const Bracket& b) {
  const std::optional<ItsPart> part = itsPartOver(b.lo, b.hi);
  if (!part) return std::nullopt;
  const RangeSearch inner = searchRange(part->text, b.lo, b.hi);
  if (!inner.complete || !inner.undecided.empty() || inner.vanishes || !inner.zeroStretches.empty()) {
    return std::nullopt;
  }
  ItsPartRoots found{.within = {b.hi, b.lo}};
  std::vector<int>& orders = found.orders;
  for (const RangeFinding& r : inner.found) {
    if (r.kind != Place::Root || !r.bracket) return std::nullopt;
    if (r.bracket->first < b.lo || r.bracket->second > b.hi) continue;
    if (r.roots > 1 && r.orders.size() != static_cast<std::size_t>(r.roots)) return std::nullopt;
    if (r.roots > 1) orders.insert(orders.end(), r.orders.begin(), r.orders.end());
    if (r.roots == 1) orders.push_back(r.multiplicity);
    found.within = {std::min(found.within.lo, r.bracket->first), std::max(found.within.hi, r.bracket->second)};
  }
  if (orders.size() < 2 || !keepsItsOrders(*part, b.lo, b.hi, std::ranges::max(orders))) return std::nullopt;
  for (int& m : orders) m = part->orderInF(m);
  return found;
}

/// A root on a double x where the language reads f as 0, but f with its numbers as typed keeps 0 out there: where f
/// is ABS(g) or (g)^2, the roots of g between the doubles beside x are those of f, as for
/// ABS(SGN(3*X+11)*(3*X+11)-2*EXP(0-926)) at the double nearest -11/3, which stands for the two roots -11/3 ±
/// (2/3)·e^-926 beside it. False where that is not so.
bool Roots::countedByItsPartAbout(RangeFinding& root) {
  if (root.bracket || root.signChange || !evenPartOf(text_)) return false;
  const double x = root.x;
  in_.spend(kSharperVanishingPrecision / kSharpPrecision);
  const Enclosure typed = in_.typedOver(x, x, kSharperVanishingPrecision);
  if (typed.defined != Defined::Everywhere || !typed.excludesZero()) return false;
  const Bracket about{std::max(a_, std::nextafter(x, -kInfinity)), std::min(b_, std::nextafter(x, kInfinity))};
  const std::optional<ItsPartRoots> found = ordersByItsPart(about);
  if (!found) return false;
  countedByItsPart_.push_back(found->within);
  // Listed at the double between them where they lie on either side of it, else at the nearer end.
  if (x == found->within.lo || x == found->within.hi) root.x = nearerToZero(found->within);
  root.multiplicity = std::accumulate(found->orders.begin(), found->orders.end(), 0);
  root.roots = static_cast<int>(found->orders.size());
  root.orders = found->orders;
  root.bracket = bracketOf(found->within);
  return true;
}

/// A root that the search of a part of f counted, as one of g for SQRT(g), listed as that search counted it.
void Roots::addCountedByItsPart(const RangeFinding& root) {
  if (root.bracket) countedByItsPart_.push_back({root.bracket->first, root.bracket->second});
  written_.found.push_back(root);
}

/// A root in a bracket of two doubles where f changes its sign and is not smooth, while the doubles beyond it have
/// one sign: the corner lies at an end of the bracket, and another root lies beyond it. ABS(X)-EXP(0-1000) is
/// -e^-1000 at 0 and positive at the doubles beside it, with a root on either side. Where the branch of f on the
/// bracket's side of the corner proves it, the bracket holds one simple root, which is added; else the bracket is
/// named. None where the signs beside the bracket agree with it, and they tell the parity.
std::optional<bool> Roots::acrossACorner(const Bracket& b) {
  if (!(b.lo < b.hi)) return std::nullopt;
  const int lo = in_.signAt(0, b.lo), hi = in_.signAt(0, b.hi);
  if (lo == 0 || hi != -lo) return std::nullopt;
  const double below = std::nextafter(b.lo, -kInfinity), above = std::nextafter(b.hi, kInfinity);
  if (in_.signAt(0, below) * in_.signAt(0, above) <= 0) return std::nullopt;
  if (rootsByTheBranchesBetween(text_, b.lo, b.hi) != 1) {
    written_.undecided.push_back({b.lo, b.hi});
    return false;
  }
  addSimpleRoot(b, lo);
  return true;
}

/// The order of a root in the bracket: that of the first derivative that excludes 0 over it, at the higher
/// precision, as (COS(X)^5)^5 has 25 at π/2. Where the derivatives are not smooth there, only that f holds 0 is
/// known; where all that the search encloses hold 0, nothing.
std::optional<Roots::Order> Roots::orderAt(const Bracket& b) {
  for (const std::size_t highest : {std::size_t{kHighestDerivative}, kMostMultiplicity}) {
    const std::vector<Enclosure> d = in_.derivatives(b.lo, b.hi, highest, kSharpPrecision);
    for (std::size_t k = 1; k <= highest; ++k) {
      if (!d[k].continuous) return Order{};
      if (d[k].defined == Defined::Everywhere && d[k].excludesZero()) {
        return Order{.multiplicity = static_cast<int>(k), .proven = true, .sign = d[k].lower > 0 ? 1 : -1};
      }
      if (!d[k].bounded()) return std::nullopt;
    }
  }
  return std::nullopt;
}

/// Of two neighbouring doubles, the one where f is nearer to 0: at the higher precision only where the usual one
/// cannot tell.
double Roots::nearerToZero(const Bracket& b) {
  if (b.lo == b.hi) return b.lo;
  // Where parts cancel, as beside a root of order 10 plus SIN(X) minus SIN(X), only four times the high precision
  // tells the two values apart.
  for (const long precision : {kPrecision, kSharpPrecision, kSharperVanishingPrecision}) {
    const Enclosure lo = in_.enclose(0, b.lo, b.lo, precision), hi = in_.enclose(0, b.hi, b.hi, precision);
    const double loLeast = std::min(std::abs(lo.lower), std::abs(lo.upper)),
                 loMost = std::max(std::abs(lo.lower), std::abs(lo.upper)),
                 hiLeast = std::min(std::abs(hi.lower), std::abs(hi.upper)),
                 hiMost = std::max(std::abs(hi.lower), std::abs(hi.upper));
    if (hiMost < loLeast) return b.hi;
    if (loMost < hiLeast) return b.lo;
    // Below the doubles by their powers of two: ABS(X)-EXP(0-1000) is -e^-1000 at 0, and 5·10^-324 less that beside.
    if (hi.mostMagnitudeLog2 < lo.leastMagnitudeLog2) return b.hi;
    if (lo.mostMagnitudeLog2 < hi.leastMagnitudeLog2) return b.lo;
    if (precision == kSharperVanishingPrecision) return std::abs(valueOf(hi)) < std::abs(valueOf(lo)) ? b.hi : b.lo;
  }
  return b.lo;
}

/// The few doubles of i about the place where |f| is least, found by golden sections.
Interval Roots::leastIn(const Interval& i) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double lo = i.lo, hi = i.hi;
  const auto size = [&](double x) { return std::abs(valueOf(in_.enclose(0, x, x, kSharpPrecision))); };
  for (int step = 0; step < 200; ++step) {
    const double u = hi - ratio * (hi - lo), v = lo + ratio * (hi - lo);
    if (!(lo < u && u < v && v < hi)) break;
    if (size(u) < size(v)) {
      hi = v;
    } else {
      lo = u;
    }
  }
  return {lo, hi};
}

/// Two neighbouring doubles of i between which f, of one sign on both, touches 0 (`turnTouchesZero`): a root that
/// touches 0 at a place that is no double, as (X-1/3)^6 or the corner of ABS(3·X-1) at 1/3. Where f falls at the
/// one and rises at the other, halving by the sign of f' at places between them finds where it is least. `apart` is
/// told the first two where f turns and is proven not to touch 0.
std::optional<Bracket> Roots::touchingIn(const Interval& i, std::optional<Bracket>* apart) {
  for (double x = i.lo; x < i.hi; x = std::nextafter(x, kInfinity)) {
    const double next = std::nextafter(x, kInfinity);
    const int side = in_.signAt(0, x);
    if (side == 0 || in_.signAt(0, next) != side) continue;
    if (in_.signAt(1, x) * side >= 0 || in_.signAt(1, next) * side <= 0) continue;
    // Where the ball over the two has no bound, f has no value at a place between them, as SIN(3*X-1)/(3*X-1)-1 at
    // 1/3, whose values fall towards 0 from both sides there: a gap, which no value of f reaches.
    if (!in_.enclose(0, x, next, kSharpPrecision).bounded()) continue;
    if (turnTouchesZero(x, next)) return Bracket{x, next};
    if (apart != nullptr && !*apart) *apart = Bracket{x, next};
  }
  return std::nullopt;
}

/// Whether f keeps its sign all over i, where it turns between the neighbouring doubles of `turn` without touching 0
/// there: f' keeps one sign from each end of i up to the turn, so that f lies between its values at the ends of each
/// side, as ABS(X-1/3)+EXP(0-700) does on either side of the doubles about 1/3.
bool Roots::keepsItsSignBeside(const Interval& i, const Bracket& turn) {
  const int side = in_.signAt(0, i.lo);
  if (side == 0 || in_.signAt(0, i.hi) != side || in_.signAt(0, turn.lo) != side || in_.signAt(0, turn.hi) != side)
    return false;
  const auto monotone = [&](double lo, double hi) {
    if (lo == hi) return true;
    const Enclosure slope = in_.enclose(1, lo, hi, kSharpPrecision);
    return slope.defined == Defined::Everywhere && slope.continuous && slope.excludesZero();
  };
  return i.lo <= turn.lo && turn.hi <= i.hi && monotone(i.lo, turn.lo) && monotone(turn.hi, i.hi);
}

/// Whether f, of one sign at the ends of i, has the other at a double inside where a corner or a sign of f turns, as
/// ABS(X+6)-EXP(0-100) at -6, which lies e^-100 below 0 there and 8,9·10^-16 less that above 0 at the doubles beside
/// it: its branches prove a root on either side of the double, between it and its neighbours, and f keeps its sign
/// from each end of i up to those (`keepsItsSignBeside`). The two roots are added.
bool Roots::crossedAtACornerIn(const Interval& i) {
  const int side = in_.signAt(0, i.lo);
  if (side == 0 || in_.signAt(0, i.hi) != side) return false;
  const Interval least = leastIn(i);
  std::optional<double> corner;
  for (double x = least.lo; x <= least.hi && !corner; x = std::nextafter(x, kInfinity)) {
    if (in_.signAt(0, x) == -side) corner = x;
  }
  if (!corner) return false;
  const double below = std::nextafter(*corner, -kInfinity), above = std::nextafter(*corner, kInfinity);
  if (below < i.lo || above > i.hi || !keepsItsSignBeside(i, {below, above})) return false;
  if (rootsByTheBranchesBetween(text_, below, *corner) != 1 || rootsByTheBranchesBetween(text_, *corner, above) != 1)
    return false;
  addSimpleRoot({below, *corner}, side);
  addSimpleRoot({*corner, above}, -side);
  return true;
}

/// Whether f, whose enclosure over the bracket of a root of a derivative holds 0, reaches 0 there. The ball of
/// t+SIN(X)-SIN(X) over a few doubles holds the width of the sine twice, which may hide a minimum of t 10^-15 above
/// 0: two curves that stay so far apart have no meeting point. The mean-value form keeps 0 out where the values
/// stay away from it; where f keeps one sign at both ends and turns towards 0 between them, it reaches 0 only if it
/// touches 0 where it turns.
bool Roots::reachesZeroIn(const Bracket& m) {
  const int side = in_.signAt(0, m.lo);
  if (side == 0 || in_.signAt(0, m.hi) != side) return true;
  // A root of f' at a double where f has a sign, at whatever precision told it: no root there, though the balls of f
  // and of its derivatives hold 0 where parts cancel, as those of two bells 10^-388 high between them plus X^2/7 minus
  // X^2/7.
  if (m.lo == m.hi) return false;
  Taylor sharp{{m.lo, m.hi}, kSharpPrecision};
  const Enclosure f = in_.tightened(0, sharp, in_.enclose(0, m.lo, m.hi, kSharpPrecision));
  if (f.defined == Defined::Everywhere && f.excludesZero()) return false;
  const int slopeLo = in_.signAt(1, m.lo), slopeHi = in_.signAt(1, m.hi);
  if (slopeLo == 0 || slopeHi == 0 || slopeLo == slopeHi) return true;
  // Turning away from 0, as a minimum of f - g below 0 between two meeting points 10^-8 apart, f stays beyond its
  // values at the ends.
  if (slopeLo == side) return false;
  return turnTouchesZero(m.lo, m.hi, true);
}

/// Where f is exactly 0 at both ends of the bracket of a root of f' and f'' keeps its sign over it, f' vanishes there
/// once and f, by Rolle's theorem, at most twice: the two ends are its roots, each simple, as 2 and the double above it
/// of (X-2)*(X-2.0000000000000004), and not one root that touches 0 between them. They are added, and true returned.
bool Roots::addExactZerosAbout(const Bracket& m) {
  if (!(m.lo < m.hi) || !in_.exactlyZeroAt(0, m.lo) || !in_.exactlyZeroAt(0, m.hi)) return false;
  const Enclosure curvature = in_.enclose(2, m.lo, m.hi, kSharpPrecision);
  if (!curvature.regular() || !curvature.excludesZero()) return false;
  // f' goes from the sign opposite to that of f'' at lo to the sign of f'' at hi.
  const int bend = curvature.lower > 0 ? 1 : -1;
  addSimpleRoot({m.lo, m.lo}, bend);
  addSimpleRoot({m.hi, m.hi}, -bend);
  return true;
}

/// Whether f, which turns towards 0 between the neighbouring doubles lo and hi, touches 0 at the place where it
/// turns: its ball there holds 0 at the point precision, its enclosure over the bracket about that place, at four times
/// that precision, holds 0 too, and so does its ball at the turn found at four times that precision, or it lies beyond
/// 0. A minimum e^-280 above 0, as of (3*X-1)^2+EXP(0-280), is none, nor one e^-392 above 0 that the sines of
/// (3*X-19)^2+EXP(0-392)+SIN(X)-SIN(X) hide at the point precision: a root in the bracket would be in every enclosure
/// over it. Where the turn lies beyond 0, f crosses it twice between
/// the doubles, and the two roots stand at one place (`countRootsApart`): (X-1/3)^2-10^-34 is 10^-34 below 0 at 1/3
/// and positive at the doubles beside it. A minimum closer to 0 than the point precision places the turn, as e^-700
/// above 0 for (X-1/3)^4+EXP(0-700)+X^2/7-X^2/7, is told by the turn found at four times that precision, where the ball
/// over the bracket holds 0 for the width of the bracket. `withoutValue`: what to say where f has no value there.
bool Roots::turnTouchesZero(double lo, double hi, bool withoutValue) {
  in_.spend(kPointPrecision + kSharperVanishingPrecision / kSharpPrecision);
  const TermEnclosure::Turn turn = in_.pureTurnBetween(lo, hi, kPointPrecision, kSharperVanishingPrecision);
  const Enclosure& e = turn.at;
  if (e.defined != Defined::Everywhere) return withoutValue;
  const int side = in_.signAt(0, lo);
  // At a kink between the doubles, where f' has no enclosure there, the ball is one at a place within the width of
  // the turn, not at the turn itself: where the slope can make all of its value from that distance, as at the corner
  // of ABS(5-TAN(X)) at arctan 5, where it is ±26 at the doubles on either side, it tells nothing. Beyond 0, f crosses
  // it twice.
  const Enclosure across = in_.enclose(1, lo, hi, kSharpPrecision);
  const bool kink = !(across.defined == Defined::Everywhere && across.continuous);
  // Below the doubles, as beside the corner of ABS(X-1/3)+EXP(0-1400), where the places lie 2^-2048 apart and the
  // value is e^-1400, both are compared by their powers of two.
  const auto told = [&](const TermEnclosure::Turn& t) -> std::optional<bool> {
    const Enclosure& at = t.at;
    if (!at.excludesZero()) return std::nullopt;
    if ((at.lower > 0 ? 1 : -1) != side) return true;
    if (!kink) return false;
    constexpr double kSlopeMargin = 2;
    double steepest = 0;
    for (const double x : {lo, hi}) {
      const Enclosure slope = in_.enclose(1, x, x, kSharpPrecision);
      if (slope.defined != Defined::Everywhere || !slope.bounded()) return false;
      steepest = std::max({steepest, std::abs(slope.lower), std::abs(slope.upper)});
    }
    if (std::min(std::abs(at.lower), std::abs(at.upper)) > kSlopeMargin * steepest * t.width) return false;
    if (steepest > 0 && at.leastMagnitudeLog2 > std::log2(kSlopeMargin * steepest) + 1 + t.widthLog2) return false;
    return std::nullopt;
  };
  if (const std::optional<bool> touches = told(turn)) return *touches;
  // Beyond 0 about the turn, f crosses it on both sides, as (7*X-2)^2-EXP(0-388)+X^2/7-X^2/7, whose X^2/7 hides
  // -e^-388 at the point precision.
  if (turn.over.defined == Defined::Everywhere && turn.over.excludesZero())
    return (turn.over.lower > 0 ? 1 : -1) != side;
  // A ball at the point precision wider than the rounding of parts that cancel proves nothing either way: where the
  // slope's sign at neither double can be told at that precision, it is the ball over both, which holds the width of
  // every part that cancels. The turn found at four times the precision tells it, and the corner of
  // ABS(5-TAN(X))+EXP(0-700), whose ball over the turn holds 0 for the width of its bound, lies e^-700 above 0 there.
  in_.spend(kSharperVanishingPrecision / kSharpPrecision * kSharperVanishingPrecision / kSharpPrecision);
  const TermEnclosure::Turn sharper = in_.pureTurnBetween(lo, hi, kSharperVanishingPrecision, 0);
  if (sharper.at.defined != Defined::Everywhere) return true;
  return told(sharper).value_or(true);
}

/// A double of i where f is 0, exactly or as near as `exactlyZeroAt` tells.
std::optional<double> Roots::exactZeroIn(const Interval& i) {
  for (double x = i.lo; x <= i.hi; x = std::nextafter(x, kInfinity)) {
    if (in_.exactlyZeroAt(0, x)) return x;
    if (x == i.hi) break;
  }
  return std::nullopt;
}

/// Where a step function is exactly 0 at the end of a finest interval, as SGN(X) at 0, the signs on either side of
/// that end tell what kind of root it is; 0 stands for a side not seen or where f is 0 too. It is 0 there also where
/// only a part that cancels leaves its ball about 0, as SGN(X-0.5)+SIN(X)-SIN(X) at 0.5.
void Roots::noteExactZero(const Interval& i, const Enclosure& lo, const Enclosure& hi) {
  if (vanishing_) return;
  const auto exactZero = [&](const Enclosure& e, double x) {
    if (e.lower == 0 && e.upper == 0) return true;
    return e.defined == Defined::Everywhere && !e.excludesZero() && in_.exactlyZeroAt(0, x);
  };
  const bool zeroLo = exactZero(lo, i.lo), zeroHi = exactZero(hi, i.hi);
  if (zeroLo && !zeroHi) exactZeros_[i.lo].second = signOf(valueOf(hi));
  if (zeroHi && !zeroLo) exactZeros_[i.hi].first = signOf(valueOf(lo));
}

void Roots::addExactZeros() {
  for (const auto& [x, sides] : exactZeros_) {
    auto [left, right] = sides;
    // A pole at x lies beside it, on a side where f grows beyond every bound towards its 0 at x.
    const bool known = std::any_of(written_.found.begin(), written_.found.end(),
                                   [&](const RangeFinding& p) { return p.x == x && p.kind != Place::Pole; });
    if (known) continue;
    // At an end of the range the side not seen lies beyond it, as for SGN(X-1) at 1 on 1..3.
    const bool told = withinBudget([&, x = x] {
      if (left == 0 && x == a_) left = in_.signBeyond(x, -kInfinity);
      if (right == 0 && x == b_) right = in_.signBeyond(x, kInfinity);
    });
    if (!told) written_.undecided.push_back({x, x});
    if (left == 0 && right == 0) continue;
    // On the border of a stretch where f is 0, as INT(X) at 0 and 1, it is no single root; at an end of the range
    // beyond which the stretch lies, as INT(X) at 0 on -3..0, it is one, with values on one side.
    if (left == 0 || right == 0) {
      if (x == a_ || x == b_) written_.found.push_back({.x = x, .kind = Place::Root, .signChange = false});
      continue;
    }
    const bool change = left * right < 0;
    written_.found.push_back({.x = x,
                              .kind = Place::Root,
                              .signChange = change,
                              .rising = change && left < 0,
                              .multiplicity = change ? 1 : 2});
  }
}

/// A root between an end of the range and the double beyond it lies outside the range, and is listed at the end only
/// where the term as typed is 0 there; so is a root where f touches 0 there without changing its sign, found by the
/// turn of f' between the two. The root of
/// X-0.33333333333333337+X-1/3 lies half way between 1/3 and the double above it, below that double as typed too,
/// and a range from that double holds none.
void Roots::addRootsAtTheEnds() {
  for (const bool atA : {true, false}) {
    const double end = atA ? a_ : b_, beyond = std::nextafter(end, atA ? -kInfinity : kInfinity);
    if (!std::isfinite(beyond)) continue;
    const int here = in_.signAt(0, end), there = in_.signAt(0, beyond);
    // An end where f is 0 has its root already.
    if (here == 0 || there == 0) continue;
    const Bracket between = atA ? Bracket{beyond, end} : Bracket{end, beyond};
    if (here == there ? !touchesZeroBetween(between)
                      : !in_.enclose(0, between.lo, between.hi, kSharpPrecision).regular())
      continue;
    if (nearerToZero(between) == end && typedHoldsZeroAt(end)) addRoot(between, here == there ? 2 : 1);
  }
}

/// Whether the term with its numbers as typed holds 0 at x at every precision the roots are read at.
bool Roots::typedHoldsZeroAt(double x) {
  for (const long precision : {kSharperVanishingPrecision, kRaisedTurnPrecision}) {
    in_.spend(precision / kSharpPrecision);
    const Enclosure e = in_.typedOver(x, x, precision);
    if (e.defined != Defined::Everywhere || e.excludesZero()) return false;
  }
  return true;
}

/// Whether the term as typed is another than its doubles make, and the reading with the numbers as typed takes each
/// number as it stands in the text: that reading takes the shortest decimal of each double, 7501.4689 for
/// 7501.46889999999984866008, and where a number has more digits than that, it reads yet another term.
bool Roots::roundedAsTyped() {
  if (!typedNumbers_) typedNumbers_ = typedNumbersOf(text_);
  return *typedNumbers_ == TypedNumbers::Rounded;
}

/// The sign of f^(order) with its numbers as typed at x, 0 where its ball holds 0.
int Roots::typedSignAt(std::size_t order, double x) {
  in_.spend();
  const Enclosure e = in_.typedSeriesOver(x, x, order, kSharpPrecision)[order];
  if (e.defined != Defined::Everywhere || !e.excludesZero()) return 0;
  return e.lower > 0 ? 1 : -1;
}

/// The two neighbouring doubles of `over` between which f with its numbers as typed turns towards 0 from `side`,
/// where it touches 0: f'' as typed keeps the sign of `side` over the whole of `over`, f' as typed goes from -side to
/// side across it, and f as typed holds 0 between the doubles about its one root at every precision the turns are read
/// at. None where any of that fails.
std::optional<RangeFinding> Roots::typedTurnIn(const Bracket& over, int side) {
  in_.spend();
  const Enclosure bend = in_.typedSeriesOver(over.lo, over.hi, 2, kSharpPrecision)[2];
  if (!bend.regular() || !bend.excludesZero() || (bend.lower > 0 ? 1 : -1) != side) return std::nullopt;
  double lo = over.lo, hi = over.hi;
  if (typedSignAt(1, lo) != -side || typedSignAt(1, hi) != side) return std::nullopt;
  std::optional<double> at;
  while (std::nextafter(lo, kInfinity) < hi && !at) {
    const double m = lo + (hi - lo) / 2;
    if (!(lo < m && m < hi)) break;
    const int s = typedSignAt(1, m);
    // f' as typed may be 0 at a double, as that of (0,1·x - 1)^2 at 10: its neighbours tell.
    if (s == 0) {
      lo = std::nextafter(m, -kInfinity);
      hi = std::nextafter(m, kInfinity);
      if (typedSignAt(1, lo) != -side || typedSignAt(1, hi) != side) return std::nullopt;
      at = m;
    } else {
      (s == side ? hi : lo) = m;
    }
  }
  if (typedSignOver({lo, hi}, kSharperVanishingPrecision) != 0) return std::nullopt;
  // Halved beyond the doubles: (x - 3,38)·(x - 3,3800000000000003) turns 2·10^-32 below 0 between its roots, which
  // lie on two neighbouring doubles, as typed and as the language reads them.
  for (const auto& [precision, sharper] :
       {std::pair{kPointPrecision, kSharperVanishingPrecision}, std::pair{kSharperVanishingPrecision, 0L},
        std::pair{kRaisedTurnPrecision, 0L}}) {
    in_.spend(precision / kSharpPrecision + sharper / kSharpPrecision);
    const TermEnclosure::Turn t = in_.typedTurnBetween(lo, hi, precision, sharper);
    for (const Enclosure* e : {&t.at, &t.over}) {
      if (e->defined == Defined::Everywhere && e->excludesZero()) return std::nullopt;
    }
  }
  return RangeFinding{.x = at ? *at : nearerToZero({lo, hi}),
                      .kind = Place::Root,
                      .signChange = false,
                      .rising = false,
                      .multiplicity = 2,
                      .bracket = std::pair{lo, hi},
                      .asTyped = true};
}

/// The sign that f with its numbers as typed keeps over b, 0 where that is not proven. Over a few doubles the ball of
/// x^2 - 0.2*x + 0.01 is wider than its values, which the value at an end and the slope over b bound: f lies within
/// sup |f'| times the width of its value there.
int Roots::typedSignOver(const Bracket& b, long precision) {
  in_.spend(2 * precision / kSharpPrecision);
  const Enclosure whole = in_.typedOver(b.lo, b.hi, precision);
  if (whole.defined != Defined::Everywhere) return 0;
  if (whole.excludesZero()) return whole.lower > 0 ? 1 : -1;
  const Enclosure at = in_.typedOver(b.lo, b.lo, precision);
  const Enclosure slope = in_.typedSeriesOver(b.lo, b.hi, 1, precision)[1];
  if (at.defined != Defined::Everywhere || !at.excludesZero() || !slope.regular()) return 0;
  const double steepest = std::max(std::abs(slope.lower), std::abs(slope.upper));
  // The width of neighbouring doubles is exact; the product is rounded up by a margin.
  const double reach = steepest * (b.hi - b.lo) * (1 + 0x1p-40);
  const double nearest = at.lower > 0 ? at.lower : -at.upper;
  if (!std::isfinite(reach) || !(nearest > reach)) return 0;
  return at.lower > 0 ? 1 : -1;
}

/// A touching root that only the roundings of the typed decimals hide, about the bracket m of a root of f' inside
/// the piece i, where f keeps 0 out: 0.09*X^2-0.6*X+1 is (0,3·x - 1)^2 as typed, while its doubles stay 10^-17 above
/// 0 at 10/3. Where the turn of the term as typed, a few doubles about m, touches 0 (`typedTurnIn`), the touching
/// root is listed there. False where that is not so.
bool Roots::addTouchingAsTyped(const Bracket& m, const Interval& i) {
  if (vanishing_ || !roundedAsTyped()) return false;
  const int side = in_.signAt(0, m.lo);
  if (side == 0 || in_.signAt(0, m.hi) != side) return false;
  // The doubles' turn and the typed one lie a few roundings apart.
  Bracket over = m;
  for (int k = 0; k < kTypedTurnApart; ++k) {
    over.lo = std::max(i.lo, std::nextafter(over.lo, -kInfinity));
    over.hi = std::min(i.hi, std::nextafter(over.hi, kInfinity));
  }
  const std::optional<RangeFinding> turn = typedTurnIn(over, side);
  if (!turn) return false;
  written_.found.push_back(*turn);
  return true;
}

/// Two neighbouring simple roots, one rising and one falling, that only the roundings of the typed decimals make:
/// X^2-0.2*X+0.01 is (x - 0,1)^2 as typed, which touches 0 at 0,1, while its doubles cross 0 10^-9 on either side.
/// Where the term as typed keeps 0 out at both crossings, on the side beyond them, and its turn between them touches
/// 0 (`typedTurnIn`), the touching root is listed in their place.
void Roots::touchingAsTypedBetweenCrossings() {
  if (vanishing_ || !roundedAsTyped()) return;
  std::vector<RangeFinding>& found = written_.found;
  std::vector<std::size_t> order(found.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) { return found[p].x < found[q].x; });
  std::vector<std::size_t> dropped;
  const auto bracketOf = [](const RangeFinding& r) {
    return r.bracket ? Bracket{r.bracket->first, r.bracket->second} : Bracket{r.x, r.x};
  };
  const auto simple = [](const RangeFinding& r) {
    return r.kind == Place::Root && r.signChange && r.multiplicity == 1 && r.roots == 1;
  };
  for (std::size_t n = 0; n + 1 < order.size(); ++n) {
    RangeFinding &left = found[order[n]], &right = found[order[n + 1]];
    if (!simple(left) || !simple(right) || left.rising == right.rising) continue;
    if (right.x - left.x > kTypedTwinsApart * std::max(1.0, std::abs(left.x))) continue;
    const int side = left.rising ? -1 : 1;
    const Bracket over{bracketOf(left).lo, bracketOf(right).hi};
    const auto keptOut = [&](const RangeFinding& r) {
      return typedSignOver(bracketOf(r), kSharperVanishingPrecision) == side;
    };
    if (!keptOut(left) || !keptOut(right)) continue;
    const std::optional<RangeFinding> turn = typedTurnIn(over, side);
    if (!turn) continue;
    left = *turn;
    dropped.push_back(order[++n]);
  }
  std::sort(dropped.rbegin(), dropped.rend());
  for (const std::size_t n : dropped) found.erase(found.begin() + static_cast<std::ptrdiff_t>(n));
}

/// Whether f^(order) holds 0 at x at every precision the ends are read at.
bool Roots::holdsZeroAtTheEnds(std::size_t order, double x) {
  for (const long precision : {kSharperVanishingPrecision, kRaisedTurnPrecision}) {
    in_.spend(precision / kSharpPrecision);
    const Enclosure e = in_.enclose(order, x, x, precision);
    if (e.defined != Defined::Everywhere || e.excludesZero()) return false;
  }
  return true;
}

/// Whether f, of one sign at two neighbouring doubles, turns towards 0 between them and reaches it.
bool Roots::touchesZeroBetween(const Bracket& b) {
  const int slopeLo = in_.signAt(1, b.lo), slopeHi = in_.signAt(1, b.hi);
  return slopeLo != 0 && slopeHi == -slopeLo && holdsZero(0, b, true) && reachesZeroIn(b);
}

/// Where no double tells roots apart that the enclosures prove, each root found counts the roots it stands for
/// (`RangeFinding::roots`): two where f touches 0 between two doubles in the eyes of their signs, but its ball where
/// it turns lies beyond 0, as (X-1/3)^2-EXP(0-280) about 1/3; more where f is 0 at a double and its slope there
/// turns it back towards the signs of the doubles beside it, as (X-1)^3-EXP(0-300)*(X-1) at 1.
void Roots::countRootsApart(std::vector<RangeFinding>& found) {
  std::vector<double> doubtful;
  for (RangeFinding& root : found) {
    if (root.kind != Place::Root || root.roots > 1) continue;
    const bool touching = !root.signChange && root.bracket && root.bracket->first < root.bracket->second;
    if (touching && crossesTwiceBetween(root.bracket->first, root.bracket->second)) {
      root.roots = 2;
      root.rising = in_.signAt(0, root.bracket->first) < 0;
      // Where f'' keeps its sign, f crosses 0 there no more than twice.
      const Bracket between{root.bracket->first, root.bracket->second};
      const Enclosure curvature = in_.enclose(2, between.lo, between.hi, kSharpPrecision);
      (curvature.regular() && curvature.excludesZero() ? crossedTwice_ : crossedBeyondZero_).push_back(between);
    } else if (!root.bracket || root.bracket->first == root.x || root.bracket->second == root.x) {
      if (!countedByItsPartAbout(root)) root.roots = rootsBesideAnExactZero(root);
    }
    if (root.roots == 1 && !root.signChange && sharperDoubtsTouching(root)) doubtful.push_back(root.x);
  }
  countTogether(found, doubtful);
}

/// Whether a root where f touches 0, as the point precision reads it, is told otherwise by the sharper one, so that
/// the roots there must be counted: the place where f turns between two doubles lies beyond 0, as for
/// (9*X-40)^2-EXP(0-478), whose e^-478 lies below what 512 bits tell beside 1600; or f has a sign at the double that
/// stood for a root, as ((X+5)^2-EXP(0-450))+SIN(X)-SIN(X) at -5, whose sines hide it at 512 bits.
bool Roots::sharperDoubtsTouching(const RangeFinding& root) {
  // Where a step may lie, as FRAC(3*X) at 1/3, the language's 0 at the double is the root, whatever lies beside it.
  const double below = std::nextafter(root.bracket ? root.bracket->first : root.x, -kInfinity);
  const double above = std::nextafter(root.bracket ? root.bracket->second : root.x, kInfinity);
  if (!in_.enclose(0, below, above, kSharpPrecision).continuous) return false;
  if (!root.bracket || root.bracket->first == root.bracket->second) {
    const Enclosure at = in_.pure(root.x, root.x, kSharperVanishingPrecision);
    return at.defined == Defined::Everywhere && at.excludesZero();
  }
  const auto [lo, hi] = *root.bracket;
  const int side = in_.signAt(0, lo);
  if (side == 0 || in_.signAt(0, hi) != side) return false;
  in_.spend(kSharperVanishingPrecision / kSharpPrecision);
  return provenSign(in_.pureAtTurnBetween(lo, hi, kSharperVanishingPrecision)) == -side;
}

/// Where a root counts several times, or a place stands for several roots, or a sharper precision doubts that f only
/// touches 0 there (`doubtful`), the values and derivatives at the doubles beside it do not tell how many roots lie
/// between them, nor how often each counts: ((X-1/3)^2-EXP(0-280))^2 has two
/// double roots between the doubles about 1/3, and is at each of them as it would be beside one root of order 4. The
/// roots about it are counted over the reals between the doubles (`Enclosures::rootsBetween`), from a few doubles
/// before it to a few beyond, and replace the roots found there; where that proves nothing, the place is named.
/// Whether the roots between lo and hi are those that searches of the part of f under ABS or the square counted, or
/// the count over the reals between the doubles, in brackets that join up from lo to hi: two brackets on either side
/// of 7 for ABS(ABS(X-7)-EXP(0-100)).
bool Roots::countedByItsPartFrom(double lo, double hi) const {
  double reached = lo;
  bool any = false;
  std::vector<Bracket> counted = countedByItsPart_;
  counted.insert(counted.end(), countedOverTheReals_.begin(), countedOverTheReals_.end());
  for (bool grew = true; grew && reached < hi;) {
    grew = false;
    for (const Bracket& b : counted) {
      if (b.lo == reached && b.hi > reached && b.hi <= hi) {
        reached = b.hi;
        any = grew = true;
      }
    }
  }
  return any && reached == hi;
}

void Roots::countTogether(std::vector<RangeFinding>& found, const std::vector<double>& doubtful) {
  for (std::size_t i = 0; i < found.size(); ++i) {
    const RangeFinding root = found[i];
    const bool doubted = std::find(doubtful.begin(), doubtful.end(), root.x) != doubtful.end();
    if (root.kind != Place::Root || (root.roots == 1 && root.multiplicity < 3 && !doubted)) continue;
    // A root between an end of the range and the double beyond it is listed at the end, and no count within the
    // range holds it: f'' of (X+2.92)*(X+2.9199999999999995)*(X+2.919999999999999)^2 on
    // -2,9199999999999995..-2,9199999999999986 has one there and one beyond the start, each proven by its signs.
    if (root.bracket && (root.bracket->first < a_ || root.bracket->second > b_)) continue;
    if (root.roots > 1 && countedByTheBranches(found[i])) continue;
    if (root.bracket && countedByItsPartFrom(root.bracket->first, root.bracket->second)) continue;
    const Counting about = countingAbout(root);
    if (!about.told) {
      // Where an end of the range lies among the doubles that no sign tells, the roots there are not counted, as
      // those of (X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)+SIN(X)-SIN(X) on 2..2,0000000000000009, where
      // the sines keep every ball from telling that f is 0 at the ends: the doubles about them are named.
      if (about.atARangeEnd && (root.roots > 1 || root.multiplicity >= 3)) {
        nameWithin(found, i--, about.within);
      } else if (root.roots == 1 && !mayBeOneOfItsOrder(root)) {
        nameAbout(root);
      }
      continue;
    }
    TermEnclosure::RootsBetween counted = in_.rootsBetween(about.within.lo, about.within.hi);
    // A count of fewer than two where the turn lies beyond 0 proves nothing: (X-1/3)^4-EXP(0-6000) has its two roots
    // 1/3 ± e^-1500 below what the count's precision tells from one root of order 4.
    const bool beyondZero = root.bracket && std::ranges::any_of(crossedBeyondZero_, [&](const Bracket& b) {
                              return b.lo == root.bracket->first && b.hi == root.bracket->second;
                            });
    if (beyondZero && counted.roots.size() < 2) counted.proven = false;
    if (!counted.proven) {
      // A touching root that only the sharper precision doubts stays as the point precision proved it.
      if (!about.atEnds.empty()) {
        nameWithin(found, i--, about.within);
      } else if (root.roots > 1 || root.multiplicity >= 3) {
        nameAbout(root);
      }
      continue;
    }
    // A root whose bracket reaches beyond the ends, where f has a sign, is none of those counted; the count leaves
    // out an end where f is exactly 0, and the root there is the end's own.
    const auto atAnEnd = [&](double x) {
      return std::ranges::any_of(about.atEnds, [&](const TermEnclosure::RootBetween& r) { return r.lo == x; });
    };
    const auto inside = [&](const RangeFinding& f) {
      if (f.kind != Place::Root) return false;
      if (f.bracket) return about.within.lo <= f.bracket->first && f.bracket->second <= about.within.hi;
      return (about.within.lo < f.x && f.x < about.within.hi) || atAnEnd(f.x);
    };
    std::erase_if(found, inside);
    for (const TermEnclosure::RootBetween& r : about.atEnds) {
      counted.roots.insert(r.lo == about.within.lo ? counted.roots.begin() : counted.roots.end(), r);
    }
    auto at = std::find_if(found.begin(), found.end(), [&](const RangeFinding& f) { return f.x > root.x; });
    if (counted.roots.empty()) {
      // The next one to look at is the first beyond the roots taken out; i counts up to it.
      i = static_cast<std::size_t>(at - found.begin()) - 1;
      continue;
    }
    int signLeft = about.signLeft;
    for (const std::vector<TermEnclosure::RootBetween>& group : apartAtTheirDoubles(counted.roots)) {
      at = std::next(found.insert(at, togetherIn(root, group, signLeft)));
      for (const TermEnclosure::RootBetween& r : group) signLeft *= r.multiplicity % 2 == 0 ? 1 : -1;
    }
    i = static_cast<std::size_t>(at - found.begin()) - 1;
  }
}

/// Whether the roots that a place stands for are those that the branches of f prove between the doubles of its
/// bracket, where a corner or a sign of f turns (`rootsByTheBranchesBetween`), or that its turn beyond 0 proves where
/// f'' keeps its sign (`crossesTwiceBetween`), which no count of its derivatives at a lower precision reaches: every
/// double of the bracket has a sign, and the roots between each two neighbouring ones, odd where their signs differ,
/// add up to the place's. Each is simple; so the place counts them.
bool Roots::countedByTheBranches(RangeFinding& root) {
  constexpr int kMostPieces = 8;
  if (root.kind != Place::Root || !root.bracket) return false;
  const auto [from, to] = *root.bracket;
  int counted = 0, pieces = 0;
  for (double x = from; x < to; ++pieces) {
    const double next = std::nextafter(x, kInfinity);
    const int here = in_.signAt(0, x), there = in_.signAt(0, next);
    if (pieces == kMostPieces || here == 0 || there == 0) return false;
    const bool twice = std::ranges::any_of(crossedTwice_, [&](const Bracket& b) { return b.lo == x && b.hi == next; });
    const std::optional<int> roots = twice ? 2 : rootsByTheBranchesBetween(text_, x, next);
    if (!roots || (*roots % 2 == 1) != (here != there)) return false;
    counted += *roots;
    x = next;
  }
  if (counted != root.roots) return false;
  root.orders.assign(static_cast<std::size_t>(counted), 1);
  root.multiplicity = counted;
  root.signChange = counted % 2 == 1;
  return true;
}

/// The roots of a piece where f is exactly 0 at an end and no derivative decides what lies beyond it, counted over the
/// reals between its ends (`Enclosures::rootsBetween`), each end where f is exactly 0 a root of the order of the first
/// derivative that is not: -1,4999999999999998..-1,4999999999999989 is one piece for
/// (X+1.5)*(X+1.5)*(X+1.4999999999999998)*(X+1.4999999999999993)*(X+1.4999999999999991), whose roots are its start
/// and the second and third doubles beyond it. False, and nothing added, where an end has no sign and is no such root,
/// or the count proves nothing.
bool Roots::addCountedIn(const Interval& i) {
  if (vanishing_) return true;
  std::vector<TermEnclosure::RootBetween> ends;
  int signLeft = in_.signAt(0, i.lo);
  for (const double x : {i.lo, i.hi}) {
    if (in_.signAt(0, x) != 0) continue;
    const std::optional<Order> order = exactOrderAt(x);
    if (!order) return false;
    ends.push_back({.multiplicity = order->multiplicity, .lo = x, .hi = x});
    if (x == i.lo) signLeft = order->multiplicity % 2 == 0 ? order->sign : -order->sign;
  }
  TermEnclosure::RootsBetween counted = in_.rootsBetween(i.lo, i.hi);
  if (!counted.proven) return false;
  for (const TermEnclosure::RootBetween& r : ends) {
    counted.roots.insert(r.lo == i.lo ? counted.roots.begin() : counted.roots.end(), r);
  }
  const RangeFinding none{.x = std::numeric_limits<double>::quiet_NaN()};
  for (const std::vector<TermEnclosure::RootBetween>& group : apartAtTheirDoubles(counted.roots)) {
    written_.found.push_back(togetherIn(none, group, signLeft));
    for (const TermEnclosure::RootBetween& r : group) signLeft *= r.multiplicity % 2 == 0 ? 1 : -1;
  }
  return true;
}

/// The roots counted, in groups that no double tells apart: each root at a double of its own where f is exactly 0
/// there stands alone, as 2, 2 + 2^-51 and 2 + 2^-50 of (X-2)*(X-2.0000000000000004)*(X-2.0000000000000009); roots
/// whose brackets share a double, as 1 and 1 ± e^-150 of (X-1)^3-EXP(0-300)*(X-1), are one group.
std::vector<std::vector<TermEnclosure::RootBetween>> Roots::apartAtTheirDoubles(
    const std::vector<TermEnclosure::RootBetween>& counted) {
  std::vector<std::vector<TermEnclosure::RootBetween>> groups;
  for (const TermEnclosure::RootBetween& r : counted) {
    if (groups.empty() || groups.back().back().hi < r.lo) groups.emplace_back();
    groups.back().push_back(r);
  }
  return groups;
}

/// The exact order of a root at the double x where f is exactly 0: that of the first derivative that is not exactly 0
/// there, with its sign; none where one holds 0 without being 0, or none that the search encloses is told. At an end
/// of the range a derivative that holds 0 at every precision the ends are read at counts as 0 there, as the term
/// itself does (`typedHoldsZeroAt`): sin(πx)·(cos(πx) + 1) has a root of order 3 at the end 1 of 0,5..1, where no
/// ball of π is exact.
std::optional<Roots::Order> Roots::exactOrderAt(double x) {
  const bool end = x == a_ || x == b_;
  for (std::size_t order = 0; order < kMostOrderBesideAnExactZero; ++order) {
    const Enclosure e = in_.enclose(order, x, x, kSharpPrecision);
    if (e.defined != Defined::Everywhere) return std::nullopt;
    if (e.lower == 0 && e.upper == 0) continue;
    if (end && !e.excludesZero() && (order == 0 ? typedHoldsZeroAt(x) : holdsZeroAtTheEnds(order, x))) continue;
    if (!e.excludesZero() || order == 0) return std::nullopt;
    return Order{.multiplicity = static_cast<int>(order), .proven = true, .sign = e.lower > 0 ? 1 : -1};
  }
  return std::nullopt;
}

/// The doubles about a root between which its roots are counted: a few on each side within the range, and beyond a
/// double where f is exactly 0 as far again. Where an end of the range is one where f is exactly 0, as 1 of (X-1)^4 on
/// 1..2, the root there, of the order of the first derivative that is not exactly 0 there, is the end's own, and the
/// count covers what lies beyond it: (X-2)^3*(X-2-EXP(0-300)) has a second root e^-300 beyond its root of order 3 at
/// the start 2 of 2..3, and on 2..2,0000000000000004 the ends of (X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)
/// are its two simple roots, with none between them. Not told where an end has no sign and is no such root.
Roots::Counting Roots::countingAbout(const RangeFinding& root) {
  constexpr int kBeside = 4;
  Counting about{.within = {root.bracket ? std::min(root.x, root.bracket->first) : root.x,
                            root.bracket ? std::max(root.x, root.bracket->second) : root.x}};
  const auto outwards = [&](double x, bool up) {
    return std::clamp(std::nextafter(x, up ? kInfinity : -kInfinity), a_, b_);
  };
  for (const bool up : {false, true}) {
    double& end = up ? about.within.hi : about.within.lo;
    for (int k = 0; k < kBeside; ++k) end = outwards(end, up);
    for (int k = 0; k < kBeside && in_.signAt(0, end) == 0 && end != (up ? b_ : a_); ++k) end = outwards(end, up);
    if (in_.signAt(0, end) != 0) continue;
    about.atARangeEnd = about.atARangeEnd || end == (up ? b_ : a_);
    const std::optional<Order> order = end == (up ? b_ : a_) ? exactOrderAt(end) : std::nullopt;
    if (!order) about.told = false;
    if (!order) continue;
    about.atEnds.push_back({.multiplicity = order->multiplicity, .lo = end, .hi = end});
    // Left of the start of the range, f has the sign it would have there beyond the root of its order.
    if (!up) about.signLeft = order->multiplicity % 2 == 0 ? order->sign : -order->sign;
    // Where no ball is exactly 0 at the end, the count ends at the double before it: the root of its order there
    // takes every root that its derivative leaves about it.
    if (const Enclosure e = in_.enclose(0, end, end, kSharpPrecision); e.lower != 0 || e.upper != 0)
      end = std::nextafter(end, up ? -kInfinity : kInfinity);
  }
  about.told = about.told && about.within.lo < about.within.hi;
  if (about.signLeft == 0) about.signLeft = in_.signAt(0, about.within.lo);
  return about;
}

/// The place that stands for the roots counted between two doubles, with f of the sign `signLeft` before them: at
/// the double of the root found where that lies among them, in the bracket that holds them all.
RangeFinding Roots::togetherIn(const RangeFinding& root, const std::vector<TermEnclosure::RootBetween>& counted,
                               int signLeft) {
  RangeFinding together{.kind = Place::Root, .multiplicity = 0, .roots = static_cast<int>(counted.size())};
  double from = kInfinity, to = -kInfinity;
  for (const TermEnclosure::RootBetween& r : counted) {
    from = std::min(from, r.lo);
    to = std::max(to, r.hi);
    together.multiplicity += r.multiplicity;
    together.orders.push_back(r.multiplicity);
  }
  if (counted.size() == 1) together.orders.clear();
  together.signChange = together.multiplicity % 2 == 1;
  together.rising = signLeft < 0;
  if (from == to) {
    together.x = from;
    return together;
  }
  together.bracket = std::pair{from, to};
  together.x = from <= root.x && root.x <= to ? root.x : nearerToZero({from, to});
  return together;
}

/// The doubles between which the roots about found[i] were not counted, named in place of it.
void Roots::nameWithin(std::vector<RangeFinding>& found, std::size_t i, const Interval& within) {
  written_.undecided.push_back({within.lo, within.hi});
  found.erase(found.begin() + static_cast<std::ptrdiff_t>(i));
}

void Roots::nameAbout(const RangeFinding& root) {
  written_.undecided.push_back({std::nextafter(root.x, -kInfinity), std::nextafter(root.x, kInfinity)});
}

/// Whether a root that counts m ≥ 3 times, as the first derivative that keeps 0 out tells, may be one root of the
/// order m between the doubles beside its double x, rather than several that no double tells apart. One at x + δ has
/// f^(m-1)(x) = f^(m)(η)·(-δ), so |δ| is at most |f^(m-1)(x)| over the least |f^(m)| there, and each derivative below
/// it has f^(k)(x) = f^(m)(η_k)·(-δ)^(m-k)/(m-k)!. ((X-1)^2-EXP(0-280))^2 is no such root: f'''(1) = 0 puts it at 1,
/// where f''(1) = -4·e^-280; its roots are two of order 2 at 1 ± e^-140.
bool Roots::mayBeOneOfItsOrder(const RangeFinding& root) {
  constexpr double kTellsASize = 0x1p-960;
  const auto m = static_cast<std::size_t>(root.multiplicity);
  const double x = root.x;
  const Enclosure top =
      in_.derivatives(std::nextafter(x, -kInfinity), std::nextafter(x, kInfinity), m, kSharpPrecision)[m];
  if (!top.regular() || !top.excludesZero()) return true;
  const std::vector<Enclosure> at = in_.derivatives(x, x, m - 1, kSharpPrecision);
  // Bounds near the least double tell no size: those of (COS(X)^5)^5 about π/2 lie far below it.
  const auto least = [](const Enclosure& e) {
    const double size = std::min(std::abs(e.lower), std::abs(e.upper));
    return e.excludesZero() && size > kTellsASize ? size : 0.0;
  };
  const auto most = [](const Enclosure& e) { return std::max(std::abs(e.lower), std::abs(e.upper)); };
  for (const Enclosure& e : at) {
    if (!e.regular()) return true;
  }
  const double leastTop = least(top);
  if (leastTop == 0) return true;
  // In powers of 2, with a bit to spare for the rounding of each.
  const double reach = std::log2(most(at[m - 1])) - std::log2(leastTop);
  for (std::size_t k = 0; k + 1 < m; ++k) {
    const double allowed = std::log2(most(top)) + static_cast<double>(m - k) * reach -
                           std::lgamma(static_cast<double>(m - k + 1)) / std::log(2.0) + 1;
    if (least(at[k]) > 0 && std::log2(least(at[k])) > allowed) return false;
  }
  return true;
}

/// Whether f, of one sign at the neighbouring doubles lo and hi, has the other where it turns between them: it
/// crosses 0 on each side of the turn.
/// The turn is found at the point precision first and, where f there does not lie beyond 0, at the sharper ones: the
/// corner of ABS(X-1/3)-EXP(0-700) lies e^-700 below 0, and halvings at 512 bits end 10^-155 beside it; the minimum
/// -e^-3000 of (X-1/3)^2-EXP(0-3000) lies below the square of what 2048 bits place.
bool Roots::crossesTwiceBetween(double lo, double hi) {
  const int side = in_.signAt(0, lo);
  if (side == 0 || in_.signAt(0, hi) != side || !in_.enclose(0, lo, hi, kSharpPrecision).continuous) return false;
  for (const long precision : {kPointPrecision, kSharperVanishingPrecision, kRaisedTurnPrecision}) {
    // The highest for a few places only: a term that touches 0 at thousands of them, as SIN(X)^2, touches it there.
    if (precision == kRaisedTurnPrecision && raisedTurns_++ >= kMostRaisedTurns) break;
    in_.spend(precision + kSharperVanishingPrecision / kSharpPrecision);
    if (provenSign(in_.pureTurnBetween(lo, hi, precision, kSharperVanishingPrecision).at) == -side) return true;
  }
  return false;
}

/// The roots about a double x where f is exactly 0, and so are its derivatives below the order j of the first one
/// that is not, continuous about x: right beside x, f has the sign of f^(j)(x), left of it that sign times (-1)^j, and
/// a double beside x of the other sign has a root between. The bracket grows to hold them: 1 ± e^-150 beside the
/// simple root 1 of (X-1)^3-EXP(0-300)*(X-1), and 1 ± e^-140 beside the double root 1 of
/// (X-1)^4-EXP(0-280)*(X-1)^2, whose f''(1) = -2·e^-280 makes f negative right beside 1.
int Roots::rootsBesideAnExactZero(RangeFinding& root) {
  const double x = root.x;
  const Enclosure value = in_.valueAt(0, x);
  if (!(value.defined == Defined::Everywhere && value.lower == 0 && value.upper == 0)) return 1;
  const double below = std::nextafter(x, -kInfinity), above = std::nextafter(x, kInfinity);
  std::size_t order = 1;
  while (order < kMostOrderBesideAnExactZero && in_.exactlyZeroAt(order, x)) ++order;
  const Enclosure about = in_.enclose(order, below, above, kSharpPrecision);
  if (about.defined != Defined::Everywhere || !about.continuous) return 1;
  const int nearRight = in_.signAt(order, x);
  if (nearRight == 0) return 1;
  const int nearLeft = order % 2 == 0 ? nearRight : -nearRight;
  // Beyond an end of the range no root is counted.
  const bool left = x > a_ && in_.signAt(0, below) == -nearLeft, right = x < b_ && in_.signAt(0, above) == -nearRight;
  if (!left && !right) return 1;
  root.bracket = std::pair{left ? below : x, right ? above : x};
  // The first root lies left of x, where f goes from the sign beside x to the other, or is x itself.
  root.rising = left ? nearLeft > 0 : nearLeft < 0;
  return 1 + (left ? 1 : 0) + (right ? 1 : 0);
}

}  // namespace search::detail
