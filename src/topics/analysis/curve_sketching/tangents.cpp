#include "topics/analysis/curve_sketching/tangents.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "base/number_text.h"
#include "base/place_text.h"
#include "base/polynomial_text.h"
#include "platform/text.h"
#include "search/meeting_height.h"
#include "search/proven_turn.h"
#include "search/range_search.h"
#include "search/slope_across.h"
#include "terms/enclosure.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_discussion.h"
#include "topics/analysis/curve_sketching/precise_term.h"

namespace topics::analysis {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;
/// A normal needs a slope of the tangent beyond this; otherwise it is vertical.
constexpr double kFlattest = 0.00001;
constexpr std::string_view kNoTangent = "Keine Tangente: f ist an dieser Stelle nicht differenzierbar.";
constexpr std::string_view kUndecidedTangent =
    "Keine Tangente angegeben: Ob f an dieser Stelle differenzierbar ist, ist nicht entschieden.";
/// How near x a step of f or of its derivative is looked for.
double near(double x) { return 1e-9 * std::max(1.0, std::abs(x)); }
/// The head of the equation of an upright normal from the point, followed by its x.
constexpr std::string_view kUprightNormal = "Normale von P : X = ";

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

/// Bounds of a number, each rounded outwards.
struct Span {
  double lo = -HUGE_VAL, hi = HUGE_VAL;
  bool known() const { return std::isfinite(lo) && std::isfinite(hi); }
  bool keepsZeroOut() const { return lo > 0 || hi < 0; }
};
double down(double v) { return std::nextafter(v, -HUGE_VAL); }
double up(double v) { return std::nextafter(v, HUGE_VAL); }
Span minus(const Span& a, const Span& b) { return {down(a.lo - b.hi), up(a.hi - b.lo)}; }
Span plus(const Span& a, const Span& b) { return {down(a.lo + b.lo), up(a.hi + b.hi)}; }
Span times(const Span& a, const Span& b) {
  const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return {down(std::ranges::min(p)), up(std::ranges::max(p))};
}
/// None where the divisor may be 0.
Span over(const Span& a, const Span& b) {
  if (!b.keepsZeroOut()) return {};
  return times(a, {down(1 / b.hi), up(1 / b.lo)});
}

/// |n| / √(1 + m²), the distance of a line from the origin, from the spans of m and n.
Span distanceFrom(const Span& m, const Span& n) {
  if (!m.known() || !n.known()) return {};
  const double least = m.keepsZeroOut() ? std::min(m.lo * m.lo, m.hi * m.hi) : 0;
  const double most = std::max(m.lo * m.lo, m.hi * m.hi);
  const Span root{down(std::sqrt(down(1 + down(least)))), up(std::sqrt(up(1 + up(most))))};
  const Span size = n.keepsZeroOut()
                        ? Span{std::min(std::abs(n.lo), std::abs(n.hi)), std::max(std::abs(n.lo), std::abs(n.hi))}
                        : Span{0, std::max(std::abs(n.lo), std::abs(n.hi))};
  return over(size, root);
}

/// A line y = m·x + n.
struct Line {
  double m = 0;
  double n = 0;
  /// The size of the parts from which n was computed: where n is far below it, the rounding of their difference may
  /// be all it is. Unknown where infinite.
  double scale = HUGE_VAL;
  /// What the enclosures of f and f' at 256 bits prove of m and n, where they have them.
  Span slope{}, intercept{};
};

/// Bits of the enclosure of the zero of a tangent whose slope lies below the doubles.
constexpr long kQuotientBits = 256;

/// Roundings of a difference of parts of the size of its scale, within which it may be 0.
constexpr double kRoundings = 8 * std::numeric_limits<double>::epsilon();

/// Bounds of a value that may lie below the doubles, as a long double holds them down to 10^-4900.
struct WideBounds {
  long double lower = 0, upper = 0;
};

/// Each bound moved outwards past the rounding of the operation that gave it.
WideBounds outwards(long double a, long double b) {
  constexpr long double kShare = 0x1p-60L;
  const auto [low, high] = std::minmax(a, b);
  return {low - std::abs(low) * kShare, high + std::abs(high) * kShare};
}

/// The bounds of a value: from its enclosure where it lies below the doubles, else the value itself.
WideBounds wideOf(const std::optional<terms::Enclosure>& below, double value) {
  if (!below) return {value, value};
  return outwards(std::ldexp(static_cast<long double>(below->scaledLower), static_cast<int>(below->scale)),
                  std::ldexp(static_cast<long double>(below->scaledUpper), static_cast<int>(below->scale)));
}

WideBounds differenceOf(WideBounds a, WideBounds b) { return outwards(a.lower - b.upper, a.upper - b.lower); }

WideBounds productOf(WideBounds a, long double x) { return outwards(a.lower * x, a.upper * x); }

WideBounds quotientOf(WideBounds a, long double x) { return outwards(a.lower / x, a.upper / x); }

/// a/b where b keeps 0 out.
WideBounds quotientOf(WideBounds a, WideBounds b) {
  const long double q[] = {a.lower / b.lower, a.lower / b.upper, a.upper / b.lower, a.upper / b.upper};
  const auto [low, high] = std::minmax_element(std::begin(q), std::end(q));
  return outwards(*low, *high);
}

/// The enclosure of the bounds, scaled where they lie below the doubles, as `search::provenNumber` reads it.
terms::Enclosure enclosureOf(WideBounds w) {
  const auto nearest = [](long double x, bool up) -> double {
    const double d = static_cast<double>(x);
    // Below the doubles a bound keeps its sign as the least double.
    if (d == 0 && x != 0) return std::copysign(std::numeric_limits<double>::denorm_min(), x < 0 ? -1.0 : 1.0);
    return std::nextafter(d, up ? HUGE_VAL : -HUGE_VAL);
  };

  terms::Enclosure e{.lower = nearest(w.lower, false),
                     .upper = nearest(w.upper, true),
                     .defined = terms::Defined::Everywhere,
                     .continuous = true};
  const long double most = std::max(std::abs(w.lower), std::abs(w.upper));
  if (most != 0 && most < DBL_MIN) {
    int exponent = 0;
    std::frexp(most, &exponent);
    e.scale = exponent;
    e.scaledLower = nearest(std::ldexp(w.lower, -exponent), false);
    e.scaledUpper = nearest(std::ldexp(w.upper, -exponent), true);
  }
  return e;
}

class Tangents {
 public:
  explicit Tangents(const TangentRequest& request)
      : request_(request),
        f_(request.f),
        d1_(request.derivatives.first),
        d2_(request.derivatives.second),
        intercept_(terms::asPart(request.f) + "-X*" + terms::asPart(request.derivatives.first)),
        zeroOfTangent_(terms::Term("X-" + terms::asPart(request.f) + "/" + terms::asPart(request.derivatives.first)),
                       terms::TermEnclosure::Mode::Pure) {}

  TangentResult run() {
    if (request_.mode == TangentMode::AtTwoPoints) {
      atTwoPoints();
    } else {
      fromPoint(request_.mode == TangentMode::TangentsFromPoint);
    }
    return result_;
  }

 private:
  std::string number(double x, int width = 1) const { return base::zahlzutext(x, width, request_.decimals); }
  /// A value that reads as 0 only where it is 0: below the decimals as a power of ten, as the second derivative
  /// -3,5527E-15 of (X-4.67)*(X-4.670000000000001)^2 at 4,67. One computed from parts of the size `scale` that it lies
  /// far below may be their rounding alone, and is written with the decimals.
  std::string value(double x, int width = 1, double scale = 0) const {
    const int d = request_.decimals;
    const bool tiny = x != 0 && std::abs(x) < 0.5 * std::pow(10.0, -d) && std::abs(x) > kRoundings * scale;
    return tiny ? base::measureText(x, d) : base::zahlzutext(x, width, d);
  }
  /// A number that `proven` bounds, with the decimals both its ends share, or below them as a power of ten; as `value`
  /// writes it where they share none.
  std::string provenValue(double x, const Span& proven, double scale) const {
    const auto decimals = [](double v, int d) { return base::zahlzutext(v, 1, d); };
    // Where the bounds keep 0 out but tell no digit below the decimals, 0 would be false: the value stands.
    if (proven.known() && !(proven.keepsZeroOut() && std::max(std::abs(proven.lo), std::abs(proven.hi)) <
                                                         0.5 * std::pow(10.0, -request_.decimals))) {
      if (const std::optional<std::string> text =
              search::provenHeight({proven.lo, proven.hi}, request_.decimals, decimals))
        return *text;
    }
    if (proven.known() && proven.keepsZeroOut()) {
      if (const std::optional<std::string> tiny = search::tinyHeight({proven.lo, proven.hi}, request_.decimals))
        return *tiny;
    }
    return value(x, 1, scale);
  }
  /// A slope or an angle, which reads as 0 only where it is 0: a tangent far out is nearly level, not level.
  std::string steepness(double x, int width, int decimals) const {
    const int shown = base::decimalsShowing(x, decimals);
    // Below what the most decimals show, as the slope -5·10^-17 of SQRT(X^2+1)-X at 10^8: a power of ten.
    if (x != 0 && std::abs(x) < 0.5 * std::pow(10.0, -shown)) return base::measureText(x, decimals);
    return base::zahlzutext(x, width, shown);
  }
  std::string angle(double slope) const { return steepness(std::atan(slope) * kDegrees, 2, request_.decimals); }
  void add(std::string line) { result_.lines.push_back(std::move(line)); }

  /// Also a term: "2*x -1", "x +2", "3".
  std::string lineText(double m, double n, std::string_view variable) const {
    const double line[] = {n, m};
    const int d = request_.decimals;
    return base::polynomtext(
        line, {.decimals = base::decimalsShowing(m, d), .constantDecimals = d, .variable = variable, .times = "*"});
  }
  std::string equation(const Line& line) const { return "y = " + lineText(line.m, line.n, "x"); }
  /// The same with a slope and an intercept that are not 0 but would read 0 as powers of ten: the tangent at the
  /// simple root 4,67 of (X-4.67)*(X-4.670000000000001)^2 is y = 7,8886E-31*x -3,684E-30, not y = 0.
  std::string trueEquation(const Line& line) const { return "y = " + trueLineText(line, "x"); }
  std::string trueLineText(const Line& line, std::string_view variable) const {
    const int d = request_.decimals;
    const bool tinySlope = line.m != 0 && std::abs(line.m) < 0.5 * std::pow(10.0, -base::decimalsShowing(line.m, d));
    const std::string constant = provenValue(line.n, line.intercept, line.scale);
    const bool tinyIntercept = constant.find('E') != std::string::npos;
    if (!tinySlope && !tinyIntercept) return lineText(line.m, line.n, variable);
    const std::string rising = line.m == 0 ? ""
                               : tinySlope ? base::measureText(line.m, d) + "*" + std::string(variable)
                                           : lineText(line.m, 0, variable);
    if (constant == "0") return rising.empty() ? "0" : rising;
    if (rising.empty()) return constant;
    return rising + " " + (line.n >= 0 ? "+" : "") + constant;
  }

  void offer(std::string equation) {
    equation = platform::replaceAll(equation, "\t", "  ");
    if (std::find(result_.equations.begin(), result_.equations.end(), equation) == result_.equations.end()) {
      result_.equations.push_back(std::move(equation));
    }
  }

  /// The lines of a tangent, normal or secant: its equation, the distance from the origin and its zero.
  /// The list writes the line as it is; what it offers to draw is a term that the language reads, which has no powers
  /// of ten far below 1, and draws the same picture.
  void describe(std::string_view name, const Line& line) {
    add(std::string(name) + "\t" + trueEquation(line));
    offer(std::string(name) + "\t" + equation(line));
  }

  void distanceAndZero(const Line& line, std::string_view zeroName) {
    const double root = std::sqrt(1 + line.m * line.m);
    add("Abstand zu (0,0)\t" +
        provenValue(std::abs(line.n) / root, distanceFrom(line.slope, line.intercept), line.scale / root));
    if (line.m != 0) add(std::string(zeroName) + "\t" + number(-line.n / line.m));
  }

  /// The analysis at x; the tangent, if f' exists there.
  std::optional<Line> pointAnalysis(int k, double x) {
    add("Untersuchte Stelle x" + std::to_string(k));
    add(" ");
    const terms::TermValue y = f_.evaluate(x);
    if (!usable(y)) {
      add("Kein Funktionswert bestimmbar !");
      return std::nullopt;
    }
    add("Funktionswert =\t" + belowText(f_, x).value_or(value(y.value, 2)));
    const terms::TermValue slope = d1_.evaluate(x);
    std::optional<Line> tangent;
    // At a corner or a jump the text of f' has a value, as SGN(0) = 0 for |x|, but f has no tangent there.
    const search::Smoothness smoothness = derivativeAt(request_.f, request_.derivatives.first, x, near(x));
    const bool differentiable = smoothness == search::Smoothness::Smooth;
    if (usable(slope) && smoothness == search::Smoothness::NotDifferentiable) add(std::string(kNoTangent));
    if (usable(slope) && smoothness == search::Smoothness::Undecided) add(std::string(kUndecidedTangent));
    if (const std::optional<terms::Enclosure> tiny = d1_.belowTheDoubles(x);
        usable(slope) && differentiable && tiny && tinyTangent(x, *tiny)) {
      tangent = Line{slope.value, y.value - x * slope.value, std::abs(y.value) + std::abs(x * slope.value)};
      prove(*tangent, x);
    } else if (usable(slope) && differentiable) {
      add("Funktionswert der 1.Ableitung =\t" + steepness(slope.value, 2, request_.decimals));
      add("Anstieg der Tangente = \t" + steepness(slope.value, 2, request_.decimals));
      add("Anstiegswinkel (in °) der Tangente =\t" + angle(slope.value));
      tangent = Line{slope.value, y.value - x * slope.value, std::abs(y.value) + std::abs(x * slope.value)};
      prove(*tangent, x);
      describe("Tangentengleichung ", *tangent);
      distanceAndZero(*tangent, "Nullstelle der Tangente bei");
      add(" ");
      if (std::abs(slope.value) > kFlattest) {
        const Line normal{-1 / slope.value, y.value + x / slope.value, std::abs(y.value) + std::abs(x / slope.value)};
        add("Anstieg der Normale =\t" + steepness(normal.m, 2, request_.decimals));
        add("Anstiegswinkel (in °) der Normale = \t" + angle(normal.m));
        describe("Normalengleichung ", normal);
        distanceAndZero(normal, "Nullstelle der Normale bei");
      }
    }
    const bool twice = differentiable && derivativeAt(request_.derivatives.first, request_.derivatives.second, x,
                                                      near(x)) == search::Smoothness::Smooth;
    if (const terms::TermValue curvature = d2_.evaluate(x); twice && usable(curvature)) {
      add("Funktionswert der 2.Ableitung = \t" + belowText(d2_, x).value_or(value(curvature.value, 2)));
    }
    return tangent;
  }

  /// The spans of the tangent at x, from the enclosures of f and of the text of f' at x at 256 bits: its intercept
  /// f(x) − x·f'(x) may cancel far below what the doubles of both tell, as 3,3333E-22 for SIN(X)+EXP(0-40)*X^2 at
  /// 10^-7, where they gave 3,5734E-22.
  void prove(Line& tangent, double x) const {
    const auto at = [x](const std::string& text) {
      return terms::TermEnclosure(terms::Term(text), terms::TermEnclosure::Mode::Pure).at(x, 256);
    };
    // The intercept as one term, so that its parts cancel within the 256 bits, not between two doubles.
    const std::string& f = request_.f;
    const std::string& slope = request_.derivatives.first;
    const terms::Enclosure m = at(slope), n = at(terms::asPart(f) + "-X*" + terms::asPart(slope));
    const auto bounded = [](const terms::Enclosure& e) {
      return !e.unsupported && e.defined == terms::Defined::Everywhere && e.bounded();
    };
    if (!bounded(m) || !bounded(n)) return;
    tangent.slope = {m.lower, m.upper};
    tangent.intercept = {n.lower, n.upper};
  }

  /// A value of t at x below the doubles, which the language and the double of its enclosure give as 0, as the power
  /// of ten that its enclosure proves.
  std::optional<std::string> belowText(const PreciseTerm& t, double x) const {
    const std::optional<terms::Enclosure> e = t.belowTheDoubles(x);
    return e ? search::provenNumber(*e, request_.decimals, request_.decimals) : std::nullopt;
  }

  /// The lines of the tangent at x where its slope lies below the doubles, as e^-800 of EXP(0-800)*(X-1): the slope
  /// and its angle as their enclosures prove them, the intercept f - x·f' and the tangent's zero x - f/f' from the
  /// enclosures of those terms. Its normal is upright. False, and nothing written, where they are not proven.
  bool tinyTangent(double x, const terms::Enclosure& slope) {
    const std::optional<std::string> m = search::provenNumber(slope, request_.decimals, request_.decimals);
    const std::optional<std::string> angle =
        search::provenNumber(search::degreesOf(slope), request_.decimals, request_.decimals);
    const terms::TermValue n = intercept_.evaluate(x);
    // The quotient of two values below the doubles, which the language reads as 0/0.
    const terms::Enclosure zeroAt = zeroOfTangent_.at(x, kQuotientBits);
    const std::optional<std::string> zero = search::provenDigits(zeroAt, request_.decimals);
    if (!m || !angle || !usable(n) || !zero) return false;
    const std::optional<std::string> tinyN = belowText(intercept_, x);
    const std::string constant = tinyN.value_or(value(n.value));
    add("Funktionswert der 1.Ableitung =\t" + *m);
    add("Anstieg der Tangente = \t" + *m);
    add("Anstiegswinkel (in °) der Tangente =\t" + *angle);
    const std::string sign = constant.starts_with('-') ? " " : " +";
    add("Tangentengleichung \ty = " + *m + "*x" + (constant == "0" ? "" : sign + constant));
    offer("Tangentengleichung \t" + equation({0, n.value}));
    // The slope adds nothing to 1 below the doubles: the distance is |n| itself.
    add("Abstand zu (0,0)\t" + (constant.starts_with('-') ? constant.substr(1) : constant));
    add("Nullstelle der Tangente bei\t" + *zero);
    add(" ");
    return true;
  }

  void intersection(const Line& t1, const Line& t2) {
    if (t1.m == t2.m) return;
    add(" ");
    const double xs = (t2.n - t1.n) / (t1.m - t2.m), ys = t1.m * xs + t1.n;
    // The difference of the slopes cancels as their intercepts do: the spans tell what the doubles do not.
    const Span x = t1.intercept.known() && t2.intercept.known()
                       ? over(minus(t2.intercept, t1.intercept), minus(t1.slope, t2.slope))
                       : Span{};
    const Span y = x.known() ? plus(times(t1.slope, x), t1.intercept) : Span{};
    const std::string place = x.known() ? provenValue(xs, x, 0) : number(xs);
    const double scale = std::abs(t1.m * xs) + std::abs(t1.n);
    add("Schnittpunkt der Tangenten \t(" + place + ";" + (y.known() ? provenValue(ys, y, scale) : value(ys, 1, scale)) +
        ")");
    double between = 90;
    if (t1.m * t2.m != -1) between = std::abs(std::atan((t2.m - t1.m) / (1 + t1.m * t2.m))) * kDegrees;
    add("Schnittwinkel der Tangenten \t" + value(between, 1, kDegrees * (std::abs(t1.m) + std::abs(t2.m))) + "°");
  }

  void secant(double x1, double x2) {
    const terms::TermValue y1 = f_.evaluate(x1), y2 = f_.evaluate(x2);
    if (!usable(y1) || !usable(y2)) return;
    add(" ");
    const std::optional<terms::Enclosure> tiny1 = f_.belowTheDoubles(x1), tiny2 = f_.belowTheDoubles(x2);
    if ((tiny1 || tiny2) && tinySecant(x1, wideOf(tiny1, y1.value), x2, wideOf(tiny2, y2.value))) return;
    const double ms = (y2.value - y1.value) / (x2 - x1);
    const Line line{ms, y1.value - x1 * ms, std::abs(y1.value) + std::abs(x1 * ms)};
    describe("Sekantengleichung von x1 bis x2: ", line);
    add("Anstiegswinkel der Sekante = \t" + angle(ms) + "° ");
    if (ms != 0) add("Nullstelle der Sekante bei\t" + number(-line.n / ms));
  }

  /// The lines of the secant where a value at its ends lies below the doubles, as e^-800·(x - 1) of
  /// EXP(0-800)*(X-1), from the bounds of the values: y = m·x + n with m = (y2 - y1)/(x2 - x1) and n = y1 - m·x1,
  /// its angle and its zero x1 - y1/m. False, and nothing written, where they are not proven.
  bool tinySecant(double x1, WideBounds y1, double x2, WideBounds y2) {
    const WideBounds m = quotientOf(differenceOf(y2, y1), x2 - x1);
    const WideBounds n = differenceOf(y1, productOf(m, x1));
    const int d = request_.decimals;
    const std::optional<std::string> rising = search::provenNumber(enclosureOf(m), d, d),
                                     constant = search::provenNumber(enclosureOf(n), d, d),
                                     angle = search::provenNumber(search::degreesOf(enclosureOf(m)), d, d);
    if (!rising || !constant || !angle) return false;
    const std::string slopePart = *rising == "0" ? "" : *rising + "*x";
    const std::string sign = constant->starts_with('-') || slopePart.empty() ? " " : " +";
    const std::string line = *constant == "0"    ? (slopePart.empty() ? "0" : slopePart)
                             : slopePart.empty() ? *constant
                                                 : slopePart + sign + *constant;
    add("Sekantengleichung von x1 bis x2: \ty = " + line);
    offer("Sekantengleichung von x1 bis x2: \t" + equation({0, static_cast<double>(n.lower / 2 + n.upper / 2)}));
    add("Anstiegswinkel der Sekante = \t" + *angle + "° ");
    if (m.lower > 0 || m.upper < 0) {
      const std::optional<std::string> zero =
          search::provenDigits(enclosureOf(differenceOf({x1, x1}, quotientOf(y1, m))), d);
      if (zero) add("Nullstelle der Sekante bei\t" + *zero);
    }
    return true;
  }

  void atTwoPoints() {
    const double x1 = request_.u, x2 = request_.v;
    const std::optional<Line> t1 = pointAnalysis(1, x1);
    add(" ");
    const std::optional<Line> t2 = pointAnalysis(2, x2);
    if (x1 == x2) return;
    if (t1 && t2) intersection(*t1, *t2);
    secant(x1, x2);
  }

  /// The abscissae t whose tangent (or normal) passes through the point: the zeros of f'(t)·(px - t) - py + f(t),
  /// or of (t - px) + f'(t)·(f(t) - py).
  void fromPoint(bool tangents) {
    const auto belowHeading = static_cast<std::ptrdiff_t>(result_.lines.size()) + 1;
    add(tangents ? "Tangenten von P an Funktion" : "Normalen von P an Funktion");
    const double px = request_.u, py = request_.v;
    const auto [a, b] = discussionInterval(request_.from, request_.to);
    // The list would read as if no line passed through the point.
    if (request_.derivatives.first.empty()) {
      add(tangents ? "Ohne 1. Ableitung werden keine Tangenten gesucht."
                   : "Ohne 1. Ableitung werden keine Normalen gesucht.");
      return;
    }
    search::RangeSearch search =
        search::searchRange(condition(tangents, px, py), a, b, {.keepGoing = request_.keepGoing});
    beyondTheReach(search, a, b);
    beyondTheLimits(search, condition(tangents, px, py), a, b);
    const search::FoundRoots found = search::rootsOf(search);
    const base::PlaceTexts places(search::listedRoots(found, request_.decimals));
    std::vector<search::Stretch> undecided;
    for (const double t : found.roots) {
      const search::Smoothness smoothness = tangentAt(t);
      if (smoothness == search::Smoothness::Smooth) touchingPoints(t, tangents, px, py, places, found);
      if (smoothness == search::Smoothness::Undecided) undecided.push_back({t, t});
    }
    undecidedAmong(search, std::move(undecided));
    // Below the heading, where they are seen before a long list: where the line of every place passes through the
    // point, as each tangent of 2*X+1 through (0; 1), or that of INT(X) between 0 and 1 through (0,5; 0), and what
    // may be missing.
    std::vector<std::string> notes = throughThePoint(tangents, search);
    if (std::string missing = search::mayBeMissing(tangents ? "Tangenten" : "Normalen", search); !missing.empty())
      notes.insert(notes.begin(), std::move(missing));
    result_.lines.insert(result_.lines.begin() + belowHeading, notes.begin(), notes.end());
  }

  /// "Tangente durch P für alle x zwischen 0 und 1" for each stretch where the condition is 0 throughout.
  std::vector<std::string> throughThePoint(bool tangents, const search::RangeSearch& search) const {
    const std::string_view line = tangents ? "Tangente durch P" : "Normale durch P";
    search::FoundRoots found = search::rootsOf(search);
    withoutTangentAtTheEnds(found);
    if (search.vanishes && search::valuesAllOver(found, request_.decimals)) {
      constexpr double kAll = std::numeric_limits<double>::infinity();
      return {std::string(line) + " für alle x des Bereichs" +
              search::exceptWithoutValue(found, -kAll, kAll, "x", request_.decimals)};
    }
    if (search.vanishes) return search::vanishingLines(line, found, found.range, request_.decimals);
    return search::vanishingLines(line, found, request_.decimals);
  }

  /// The ends of the stretches where f has no tangent, as |x| at 0 between the stretches from -2 to 0 and from 0 to 2
  /// of the tangents through (0; 0), or ⌊x⌋ at 0 and 1 for those through (0,5; 0), go with the places that the lines
  /// leave out.
  void withoutTangentAtTheEnds(search::FoundRoots& roots) const {
    for (const search::Stretch& s : roots.zeroStretches) {
      for (const double end : {s.from, s.to}) {
        const bool named = std::find(roots.gaps.begin(), roots.gaps.end(), end) != roots.gaps.end();
        if (!named && tangentAt(end) != search::Smoothness::Smooth) roots.gaps.push_back(end);
      }
    }
    std::sort(roots.gaps.begin(), roots.gaps.end());
  }

  /// The condition holds px - t, which the language refuses beyond 10^10, where it has no value even though f and f'
  /// have: touching points farther out cannot be sought, and the stretches there are named as ones where some may be
  /// missing.
  static void beyondTheReach(search::RangeSearch& search, double a, double b) {
    if (search.stopped) return;
    const double reach = terms::kTooLarge;
    std::vector<search::Stretch> stretches = search.undecided;
    if (a < -reach) stretches.push_back({a, std::min(b, -reach)});
    if (b > reach) stretches.push_back({std::max(a, reach), b});
    if (stretches.size() == search.undecided.size()) return;
    search.undecided = joined(std::move(stretches));
    search.complete = false;
  }

  /// Where f has its values but the condition only as mathematics reads it, as where the slope of
  /// (X-1)*EXP(0-((X-1)*100000)^2) holds the product 2*(X-1)*100000*100000 beyond the language's limit, the search
  /// of the condition finds no value. Such a stretch is searched as mathematics reads the condition: the touching
  /// points it proves are listed where f and its slope have values, and it is named as one where some may be missing
  /// unless that search decides it.
  void beyondTheLimits(search::RangeSearch& search, const std::string& term, double a, double b) const {
    if (search.stopped) return;
    const terms::Term reading(term);
    const Readings readings{terms::TermEnclosure(f_.term()), terms::TermEnclosure(reading),
                            terms::TermEnclosure(reading, terms::TermEnclosure::Mode::Pure)};
    std::vector<search::Stretch> pieces;
    int left = kLimitPieces;
    valuedOnlyWithoutLimits(readings, a, b, kLimitHalvings, left, pieces);
    std::vector<search::Stretch> refused;
    for (const search::Stretch& s : joined(std::move(pieces))) {
      const search::RangeSearch pure =
          search::searchWithoutLimits(term, s.from, s.to, {.keepGoing = request_.keepGoing});
      if (!pure.complete || pure.stopped || pure.vanishes || !pure.zeroStretches.empty() || !listable(pure)) {
        refused.push_back(s);
        continue;
      }
      // A piece may hold places where the condition has values, where the search in the language found its roots.
      for (const search::RangeFinding& r : pure.found) {
        if (r.kind == search::Place::Root && !foundAlready(search, r)) search.found.push_back(r);
      }
    }
    std::sort(search.found.begin(), search.found.end(), [](const auto& p, const auto& q) { return p.x < q.x; });
    if (refused.empty()) return;
    refused.insert(refused.end(), search.undecided.begin(), search.undecided.end());
    search.undecided = joined(std::move(refused));
    search.complete = false;
  }

  /// Whether the touching points that the search of the condition as mathematics reads it proved can be listed: f and
  /// its slope have their values there, though the condition has none in the language.
  bool listable(const search::RangeSearch& pure) const {
    return std::all_of(pure.found.begin(), pure.found.end(), [&](const search::RangeFinding& r) {
      return r.kind != search::Place::Root || (usable(f_.evaluate(r.x)) && usable(d1_.evaluate(r.x)));
    });
  }

  static bool foundAlready(const search::RangeSearch& search, const search::RangeFinding& root) {
    const auto [lo, hi] = root.bracket.value_or(std::pair{root.x, root.x});
    return std::any_of(search.found.begin(), search.found.end(), [&](const search::RangeFinding& r) {
      const auto [from, to] = r.bracket.value_or(std::pair{r.x, r.x});
      return r.kind == search::Place::Root && from <= hi && lo <= to;
    });
  }

  /// The stretches ascending, those that touch or overlap joined into one.
  static std::vector<search::Stretch> joined(std::vector<search::Stretch> stretches) {
    std::sort(stretches.begin(), stretches.end(), [](const auto& p, const auto& q) { return p.from < q.from; });
    std::vector<search::Stretch> one;
    for (const search::Stretch& s : stretches) {
      if (!one.empty() && s.from <= one.back().to) {
        one.back().to = std::max(one.back().to, s.to);
      } else {
        one.push_back(s);
      }
    }
    return one;
  }

  /// f in the language, and the condition in the language and as mathematics reads it.
  struct Readings {
    terms::TermEnclosure f, condition, pure;
  };
  static constexpr int kLimitHalvings = 48;
  static constexpr int kLimitPieces = 20000;

  /// Collects the pieces of [lo, hi] where f has every value within the language's limit and the condition has every
  /// value without the language's limits, but not every value with them. Where the halving ends before it tells, as
  /// where f has no value in part beside a pole, the piece is left to the search; where its budget ends, the rest is
  /// named.
  static void valuedOnlyWithoutLimits(const Readings& r, double lo, double hi, int depth, int& left,
                                      std::vector<search::Stretch>& refused) {
    if (left-- <= 0) {
      refused.push_back({lo, hi});
      return;
    }
    if (r.condition.over(lo, hi).defined == terms::Defined::Everywhere) return;
    const terms::Enclosure f = r.f.over(lo, hi);
    const terms::Defined pure = r.pure.over(lo, hi).defined;
    if (f.defined == terms::Defined::Nowhere || pure == terms::Defined::Nowhere) return;
    if (f.defined == terms::Defined::Everywhere && !f.mayBeClamped && pure == terms::Defined::Everywhere) {
      refused.push_back({lo, hi});
      return;
    }
    const double mid = lo / 2 + hi / 2;
    if (depth == 0 || mid <= lo || mid >= hi) return;
    valuedOnlyWithoutLimits(r, lo, mid, depth - 1, left, refused);
    valuedOnlyWithoutLimits(r, mid, hi, depth - 1, left, refused);
  }

  /// The term whose zeros t are the touching points, with the point's coordinates in full: f'(t)·(px - t) - py + f(t)
  /// for a tangent through (px, py); for a normal (t - px) + f'(t)·(f(t) - py), which says that the way from the
  /// foot to P is at right angles to the tangent. Written without dividing by f'(t), it keeps the upright normal at a
  /// level tangent, as the axis of x² through (0; 1).
  std::string condition(bool tangents, double px, double py) const {
    const std::string f = terms::asPart(request_.f), slope = terms::asPart(request_.derivatives.first);
    const std::string x = "(" + base::exactNumberText(px) + ")", y = "(" + base::exactNumberText(py) + ")";
    if (tangents) return slope + "*(" + x + "-X)-" + y + "+" + f;
    return "(X-" + x + ")+" + slope + "*(" + f + "-" + y + ")";
  }

  /// A root of the condition where f has a corner or a jump is no touching point: the text of f' has a value there,
  /// as SGN(0) = 0 for |x| or 0 for SGN(X), and the condition reads 0 for a point on the x axis, but f has no tangent
  /// and no normal there. Where that is not decided, the place is named as one where some may be missing.
  search::Smoothness tangentAt(double t) const {
    return derivativeAt(request_.f, request_.derivatives.first, t, near(t));
  }

  static void undecidedAmong(search::RangeSearch& search, std::vector<search::Stretch> places) {
    if (places.empty() || search.stopped) return;
    places.insert(places.end(), search.undecided.begin(), search.undecided.end());
    search.undecided = joined(std::move(places));
    search.complete = false;
  }

  /// The touching points at t, each of those that no double between them tells apart, as the two of X^2 at
  /// 1 ± 10^-100 from (1; -1E-200), with the note where they lie.
  void touchingPoints(double t, bool tangent, double px, double py, const base::PlaceTexts& places,
                      const search::FoundRoots& found) {
    const auto together = found.together.find(t);
    const int count = together == found.together.end() ? 1 : together->second;
    const std::string note = tangent ? search::togetherNote("einer", "Berührungspunkten", found, t)
                                     : search::togetherNote("einer", "Schnittpunkten", found, t);
    for (int k = 0; k < count; ++k) touchingPoint(t, tangent, px, py, places, note);
  }

  void touchingPoint(double t, bool tangent, double px, double py, const base::PlaceTexts& places,
                     const std::string& note) {
    const terms::TermValue yt = f_.evaluate(t), m = d1_.evaluate(t);
    if (!usable(yt) || !usable(m)) return;
    // Values below the decimals are written as the powers of ten they are: X^2 touches its tangent from (0; -1E-12)
    // at (±0,000001 ; 1E-12), 1E-6 from the point, and the tangent is Y = ±0,000002*X -1E-12.
    add(std::string(tangent ? "Berührungspunkt ( " : "Schnittpunkt ( ") + places(t, 5) + " ; " + value(yt.value, 5) +
        " )" + note);
    add(std::string(tangent ? "Abstand Punkt-Berührungspunkt " : "Abstand Punkt-Schnittpunkt ") +
        value(std::hypot(px - t, py - yt.value)));
    // The normal at a level tangent stands upright through the foot and P: it has an equation in x only.
    if (!tangent && std::abs(m.value) <= kFlattest) {
      uprightNormal(places(t, 1));
      return;
    }
    // Where P lies on the curve (px = t), its tangent there passes through it, with the slope f'(t) as anywhere.
    const double slope = tangent ? m.value : -1 / m.value;
    const double intercept = py - slope * px;
    const std::string name = tangent ? "Tangente von P : Y = " : "Normale von P : Y = ";
    offer(name + lineText(slope, intercept, "X"));
    add(name + trueLineText({slope, intercept, std::max(std::abs(py), std::abs(slope * px))}, "X"));
    add("Anstiegswinkel der Gerade = " + steepness(std::atan(slope) * kDegrees, 1, request_.decimals - 2) + "°");
    add(" ");
  }

  void uprightNormal(const std::string& x) {
    const std::string text = std::string(kUprightNormal) + x;
    offer(text);
    add(text);
    add("Anstiegswinkel der Gerade = 90°");
    add(" ");
  }

  const TangentRequest& request_;
  const PreciseTerm f_, d1_, d2_;
  /// f - X·f' and X - f/f': where the tangent meets X = 0 and Y = 0.
  const PreciseTerm intercept_;
  const terms::TermEnclosure zeroOfTangent_;
  TangentResult result_;
};

}  // namespace

TangentResult tangentsAndNormals(const TangentRequest& request) { return Tangents(request).run(); }

std::optional<double> uprightLine(const std::string& equation) {
  if (!equation.starts_with(kUprightNormal)) return std::nullopt;
  return base::feldzahlgeprueft(std::string_view(equation).substr(kUprightNormal.size()));
}

std::string equationTerm(const std::string& equation) {
  const std::size_t at = equation.find(" = ");
  return at == std::string::npos ? std::string() : platform::toUpper(equation.substr(at + 3));
}

}  // namespace topics::analysis
