#include "topics/functions/analysis/curve_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "base/dialogs.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "topics/functions/analysis/data_pairs.h"

namespace topics::functions {
namespace {

constexpr int kTooFewPairs = 53;
constexpr int kMostExponent = 10;
constexpr double kLevelMargin = 1.00001;

/// What a type demands of every point before its transformation can be formed.
enum class Demand { None, NonZeroX, NonZeroY, NonZeroBoth };
/// The quantity whose sign the fitted factor C takes, since the transformation takes its logarithm.
enum class Sign { None, OfY, OfYOverX, OfLevelRatio, Positive };

struct Parameters {
  double A = 0, B = 0, C = 0, D = 0;
};

/// Writes numbers into a term: rounded for the reader, or at full precision.
struct Writer {
  std::function<std::string(double)> plain, withSign;
};

struct CurveType {
  Demand demand;
  Sign sign;
  double (*u)(double x, double y, double level);
  double (*v)(double x, double y, double level);
  /// From slope a and intercept b of the line, the sign kept and the given level.
  Parameters (*parameters)(double a, double b, double sign, double level);
  double (*model)(const Parameters& p, double x);
  std::string (*term)(const Parameters& p, const Writer& w);
};

double sx(double x, double, double) { return x; }
double sy(double, double y, double) { return y; }
double inverseX(double x, double, double) { return 1 / x; }
double inverseY(double, double y, double) { return 1 / y; }
double lnX(double x, double, double) { return std::log(std::abs(x)); }
double lnY(double, double y, double) { return std::log(std::abs(y)); }
Parameters lineAB(double a, double b, double, double) { return {.A = a, .B = b}; }

const std::array<CurveType, 12> kTypes = {{
    {Demand::None, Sign::None, sx, sy, lineAB, [](const Parameters& p, double x) { return p.A * x + p.B; },
     [](const Parameters& p, const Writer& w) { return w.plain(p.A) + "*X" + w.withSign(p.B); }},
    {Demand::NonZeroX, Sign::None, inverseX, sy, lineAB, [](const Parameters& p, double x) { return p.A / x + p.B; },
     [](const Parameters& p, const Writer& w) { return w.plain(p.A) + "/X" + w.withSign(p.B); }},
    // y = D/(x + C) is the line y = -(1/C)·xy + D/C.
    {Demand::None, Sign::None, [](double x, double y, double) { return x * y; }, sy,
     [](double a, double b, double, double) { return Parameters{.C = -1 / a, .D = -b / a}; },
     [](const Parameters& p, double x) { return p.D / (x + p.C); },
     [](const Parameters& p, const Writer& w) { return w.plain(p.D) + "/(X" + w.withSign(p.C) + ")"; }},
    {Demand::NonZeroY, Sign::None, sx, inverseY, lineAB,
     [](const Parameters& p, double x) { return 1 / (p.A * x + p.B); },
     [](const Parameters& p, const Writer& w) { return "1/(" + w.plain(p.A) + "*X" + w.withSign(p.B) + ")"; }},
    {Demand::NonZeroBoth, Sign::None, inverseX, inverseY, lineAB,
     [](const Parameters& p, double x) { return x / (p.B * x + p.A); },
     [](const Parameters& p, const Writer& w) { return "X/(" + w.plain(p.A) + w.withSign(p.B) + "*X)"; }},
    {Demand::NonZeroX, Sign::None, lnX, sy, lineAB,
     [](const Parameters& p, double x) { return p.A * std::log(std::abs(x)) + p.B; },
     [](const Parameters& p, const Writer& w) { return w.plain(p.A) + "*LN(X)" + w.withSign(p.B); }},
    {Demand::NonZeroY, Sign::OfY, sx, lnY,
     [](double a, double b, double sign, double) { return Parameters{.A = a, .C = sign * std::exp(b)}; },
     [](const Parameters& p, double x) { return p.C * std::exp(p.A * x); },
     [](const Parameters& p, const Writer& w) { return w.plain(p.C) + "*EXP(" + w.plain(p.A) + "*X)"; }},
    {Demand::NonZeroBoth, Sign::OfY, lnX, lnY,
     [](double a, double b, double sign, double) { return Parameters{.A = a, .C = sign * std::exp(b)}; },
     [](const Parameters& p, double x) { return p.C * std::exp(p.A * std::log(std::abs(x))); },
     [](const Parameters& p, const Writer& w) { return w.plain(p.C) + "*X^(" + w.plain(p.A) + ")"; }},
    // The whole-numbered exponent is fitted apart from the lines; see fitPower.
    {Demand::None, Sign::None, sx, sy, lineAB,
     [](const Parameters& p, double x) { return p.A == 0 ? p.C : p.C * std::pow(x, p.A); },
     [](const Parameters& p, const Writer& w) { return w.plain(p.C) + "*X^(" + w.plain(p.A) + ")"; }},
    {Demand::NonZeroY, Sign::Positive, sx, [](double, double y, double) { return 1 / std::sqrt(y); }, lineAB,
     [](const Parameters& p, double x) { return 1 / ((p.A * x + p.B) * (p.A * x + p.B)); },
     [](const Parameters& p, const Writer& w) { return "1/(" + w.plain(p.A) + "*X" + w.withSign(p.B) + ")^2"; }},
    {Demand::NonZeroBoth, Sign::OfYOverX, sx, [](double x, double y, double) { return std::log(std::abs(y / x)); },
     [](double a, double b, double sign, double) { return Parameters{.C = sign * std::exp(b), .D = -a}; },
     [](const Parameters& p, double x) { return p.C * x * std::exp(-p.D * x); },
     [](const Parameters& p, const Writer& w) { return w.plain(p.C) + "*X*EXP(" + w.plain(-p.D) + "*X)"; }},
    {Demand::NonZeroY, Sign::OfLevelRatio, sx,
     [](double, double y, double level) { return std::log(std::abs(level / y - 1)); },
     [](double a, double b, double sign, double level) {
       return Parameters{.A = level, .B = a, .C = sign * std::exp(b)};
     },
     [](const Parameters& p, double x) { return p.A / (1 + p.C * std::exp(p.B * x)); },
     [](const Parameters& p, const Writer& w) {
       return w.plain(p.A) + "/(1" + w.withSign(p.C) + "*EXP(" + w.plain(p.B) + "*X))";
     }},
}};

std::string typeName(int type) { return std::string(kCurveTypes[type - 1]); }

[[noreturn]] void refuse(int type, std::string_view what) {
  throw platform::Error(fmt::format("Beim Kurventyp {} {}.", typeName(type), what));
}

double signQuantity(Sign sign, ui::Vec2 point, double level) {
  switch (sign) {
    case Sign::OfY:
    case Sign::Positive: return point.y;
    case Sign::OfYOverX: return point.y / point.x;
    case Sign::OfLevelRatio: return level / point.y - 1;
    case Sign::None: break;
  }
  return 1;
}

/// Checks what the transformation of the type needs, and returns the sign that C keeps.
double checkPoints(int type, const CurveType& curve, const std::vector<ui::Vec2>& points, double level) {
  const bool noZeroX = curve.demand == Demand::NonZeroX || curve.demand == Demand::NonZeroBoth;
  const bool noZeroY = curve.demand == Demand::NonZeroY || curve.demand == Demand::NonZeroBoth;
  for (const ui::Vec2 point : points) {
    if (noZeroX && point.x == 0) refuse(type, "darf kein x-Wert 0 sein");
    if (noZeroY && point.y == 0) refuse(type, "darf kein y-Wert 0 sein");
  }
  if (curve.sign == Sign::None) return 1;
  const double first = signQuantity(curve.sign, points.front(), level);
  const bool mixed = std::ranges::any_of(points, [&](ui::Vec2 point) {
    const double q = signQuantity(curve.sign, point, level);
    return q == 0 || (q > 0) != (first > 0);
  });
  if (curve.sign == Sign::Positive && (mixed || first < 0)) refuse(type, "müssen alle y-Werte positiv sein");
  if (mixed && curve.sign == Sign::OfYOverX) refuse(type, "müssen alle Quotienten y/x dasselbe Vorzeichen haben");
  if (mixed) refuse(type, "müssen alle y-Werte dasselbe Vorzeichen haben");
  return first > 0 ? 1 : -1;
}

/// The least-squares line v = a·u + b.
std::pair<double, double> regressionLine(int type, const std::vector<double>& u, const std::vector<double>& v) {
  const auto [low, high] = std::ranges::minmax(u);
  if (low == high)
    refuse(type, "liegen alle Punkte nach der Umformung übereinander; eine Ausgleichsgerade gibt es nicht");
  const double n = static_cast<double>(u.size());
  double su = 0, sv = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    su += u[i];
    sv += v[i];
  }
  const double mu = su / n, mv = sv / n;
  double suu = 0, suv = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    suu += (u[i] - mu) * (u[i] - mu);
    suv += (u[i] - mu) * (v[i] - mv);
  }
  const double a = suv / suu;
  return {a, mv - a * mu};
}

/// C·x^A with the whole-numbered exponent A fixed: C = Σ xᴬ·y / Σ x²ᴬ, or the mean of y for A = 0.
Parameters fitPower(const std::vector<ui::Vec2>& points, double exponent) {
  double numerator = 0, denominator = 0;
  for (const ui::Vec2 point : points) {
    if (exponent < 0 && point.x == 0) refuse(kGivenExponent, "mit negativem A darf kein x-Wert 0 sein");
    const double p = exponent == 0 ? 1 : std::pow(point.x, exponent);
    numerator += p * point.y;
    denominator += p * p;
  }
  if (denominator == 0) refuse(kGivenExponent, "dürfen nicht alle x-Werte 0 sein");
  return {.A = exponent, .C = numerator / denominator};
}

Parameters fitLine(int type, const CurveType& curve, const std::vector<ui::Vec2>& points, double level) {
  const double sign = checkPoints(type, curve, points, level);
  std::vector<double> u, v;
  for (const ui::Vec2 point : points) {
    u.push_back(curve.u(point.x, point.y, level));
    v.push_back(curve.v(point.x, point.y, level));
  }
  const auto [a, b] = regressionLine(type, u, v);
  if (type == 3 && a == 0) refuse(type, "ist die Ausgleichsgerade waagerecht; eine solche Funktion gibt es nicht");
  return curve.parameters(a, b, sign, level);
}

bool finite(const Parameters& p) {
  return std::isfinite(p.A) && std::isfinite(p.B) && std::isfinite(p.C) && std::isfinite(p.D);
}

}  // namespace

double givenParameter(int type, double typed, const std::vector<ui::Vec2>& points) {
  if (type == kGivenExponent) return std::clamp(std::nearbyint(typed), double(-kMostExponent), double(kMostExponent));
  if (type != kGivenLevel || points.empty()) return typed;
  const double highest = std::ranges::max(points, {}, &ui::Vec2::y).y;
  return typed > highest ? typed : std::abs(highest) * kLevelMargin;
}

CurveFit fitCurve(int type, std::vector<ui::Vec2> points, double given) {
  if (points.size() < 3) throw platform::Error(base::errorText(kTooFewPairs));
  std::ranges::sort(points, {}, &ui::Vec2::x);
  const CurveType& curve = kTypes.at(type - 1);
  const Parameters p = type == kGivenExponent ? fitPower(points, given) : fitLine(type, curve, points, given);
  if (!finite(p)) refuse(type, "werden die Parameter zu groß");
  CurveFit fit{.type = type, .A = p.A, .B = p.B, .C = p.C, .D = p.D, .points = std::move(points)};
  double squares = 0;
  for (const ui::Vec2 point : fit.points) {
    const double value = curve.model(p, point.x);
    if (!std::isfinite(value)) {
      refuse(type,
             fmt::format("ist die angepasste Funktion bei x = {} nicht definiert", base::zahlzutext(point.x, 1, 7)));
    }
    fit.values.push_back(value);
    squares += (point.y - value) * (point.y - value);
  }
  fit.deviation = std::sqrt(squares / static_cast<double>(fit.points.size()));
  if (!std::isfinite(fit.deviation)) refuse(type, "werden die Abweichungen zu groß");
  const Writer shown{[](double x) { return base::zahlzutext(x, 1, 7); },
                     [](double x) { return base::zahlmitvorzeichen(x, 1, 7); }};
  fit.term = curve.term(p, shown);
  const bool faithful = std::ranges::all_of(std::array{p.A, p.B, p.C, p.D}, [](double v) {
    return std::abs(base::textzuzahl(base::zahlzutext(v, 1, 7)) - v) <= 1e-6 * std::abs(v);
  });
  fit.plotTerm = faithful ? fit.term : curve.term(p, {termNumber, signedTermNumber});
  return fit;
}

platform::Lines fitTable(const CurveFit& fit) {
  const auto number = [](double x) { return base::zahlzutext(x, 14, 7); };
  platform::Lines lines;
  for (std::size_t i = 0; i < fit.points.size(); ++i) {
    const ui::Vec2 point = fit.points[i];
    lines.push_back(fmt::format("{}\t{}\t{}\t{}", number(point.x), number(point.y), number(fit.values[i]),
                                number(point.y - fit.values[i])));
  }
  lines.push_back(" ");
  lines.push_back("Standardabweichung = " + base::zahlzutext(fit.deviation, 15, 7));
  return lines;
}

}  // namespace topics::functions
