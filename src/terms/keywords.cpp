#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/random.h"
#include "terms/program.h"
#include "terms/special_functions.h"

namespace terms {
namespace {

using std::numbers::pi;
using Status = StatusTracker;

constexpr double kDegree = pi / 180;
constexpr double kSqrtTwoPi = 2.506628274631;
/// Largest exponent of e that the hyperbolic and the parametrised exponential functions accept.
constexpr double kExponentLimit = 50;

double quotientOrZero(double numerator, double denominator) { return denominator == 0 ? 0 : numerator / denominator; }
double reciprocal(double a, Status& s) { return a == 0 ? s.outOfDomain() : 1 / a; }
double signum(double a) { return (a > 0) - (a < 0); }

double square(double a, Status& s) {
  if (s.wide()) return std::abs(a) >= std::sqrt(s.limit()) ? s.overflow() : a * a;
  return std::abs(a) >= kTooLarge ? s.report(kClamped, kTooLarge) : a * a;
}
double squareRoot(double a, Status& s) { return a < 0 ? s.outOfDomain() : std::sqrt(a); }
double cubeRoot(double a, Status&) { return std::cbrt(a); }
double fourthRoot(double a, Status& s) { return std::sqrt(squareRoot(a, s)); }
double exponential(double a, Status&) { return std::exp(a); }
double sign(double a, Status& s) { return s.report(kValid, signum(a)); }

double logarithmToBaseP(double a, Status& s) {
  const double base = termspeicher.P;
  return a > 0 && base > 0 && base != 1 ? std::log(a) / std::log(base) : s.outOfDomain();
}

double rootOfOrderP(double a, Status& s) {
  if (a <= 0 || termspeicher.P == 0) return s.outOfDomain();
  const double exponent = std::log(a) / termspeicher.P;
  return std::abs(exponent) < kExponentLimit ? std::exp(exponent) : s.outOfDomain();
}

double powerOfP(double a, Status& s) {
  const double base = termspeicher.P;
  return base > 0 && a * std::log(base) < kExponentLimit ? std::pow(base, a) : s.outOfDomain();
}

double arcCotangent(double a, Status&) { return std::abs(a) <= 1e-10 ? pi / 2 - std::atan(a) : std::atan(1 / a); }

/// The arc tangent as an angle of inclination, in [0, π).
double inclination(double a, Status&) { return a < 0 ? std::atan(a) + pi : std::atan(a); }

/// The arc sine with its negative values moved into the second quadrant.
double obtuseArcSine(double a, Status& s) {
  if (std::abs(a) > 1) return s.outOfDomain();
  if (std::abs(a) == 1) return pi / 2;
  return a < 0 ? pi / 2 - std::asin(a) : std::asin(a);
}

/// Brings hours into [0, 24]; a positive multiple of 24 becomes 24, not 0.
double timeOfDay(double a, Status&) {
  const double rest = std::fmod(a, 24);
  return rest < 0 || (rest == 0 && a > 0) ? rest + 24 : rest;
}

double normalDensity(double a, Status& s) {
  constexpr double kLimit = 50;
  return std::abs(a) > kLimit ? s.report(kClamped, 0) : std::exp(-a * a / 2) / kSqrtTwoPi;
}

/// Bagby's approximation of the normal distribution function, good to 3e-5.
double normalDistribution(double a, Status&) {
  const double a2 = std::min(a * a, kTooLarge);
  const double sum =
      7 * std::exp(-a2 / 2) + 16 * std::exp(-(2 - std::numbers::sqrt2) * a2) + (7 + pi * a2 / 4) * std::exp(-a2);
  return 0.5 + signum(a) * 0.5 * std::sqrt(std::max(0.0, 1 - sum / 30));
}

double randomNumber(double a, Status&) {
  const double uniform = platform::randomReal();
  return a == 0 ? uniform : std::trunc(uniform * std::trunc(a));
}

double forward(TermValue result, Status& s) {
  return result.status == kValid ? result.value : s.report(result.status, result.value);
}

template <TermValue (*function)(double)>
double checked(double a, Status& s) {
  return forward(function(a), s);
}

double beta(double a, Status& s) {
  const double numerator = forward(gammaValue(a), s) * forward(gammaValue(termspeicher.P), s);
  const double denominator = forward(gammaValue(a + termspeicher.P), s);
  return denominator == 0 ? s.report(kClamped, 0) : numerator / denominator;
}

template <SpecialFunction kind>
double special(double a, Status& s) {
  const std::optional<double> value = specialValue(kind, a);
  return s.report(value ? kValid : kClamped, value.value_or(0));
}

JacobiValues elliptic(double u) { return jacobisncndn(u, 1 - termspeicher.Q * termspeicher.Q); }

/// The term in a slot. A slot that calls itself, directly or through others, is malformed.
template <int slot>
double slotValue(double a, Status& s) {
  static std::string text;
  static Term term;
  static bool running = false;
  if (running) return s.report(kMalformed, 0);
  if (text != termspeicher.terme[slot]) {
    term = Term(termspeicher.terme[slot]);
    text = termspeicher.terme[slot];
  }
  running = true;
  const TermValue result = term.evaluate(a);
  running = false;
  return s.report(result.status, result.value);
}

struct Keyword {
  std::string_view name;
  double (*apply)(double argument, Status& status);
};

/// The order is part of the language: it decides what an abbreviated name means.
constexpr Keyword kKeywords[] = {
    {"SQR", square},
    {"SQRT", squareRoot},
    {"EXP", exponential},
    {"LN", [](double a, Status& s) { return a <= 0 ? s.outOfDomain() : std::log(a); }},
    {"ABS", [](double a, Status&) { return std::abs(a); }},
    {"SI", checked<sineIntegralValue>},
    {"SIN", [](double a, Status&) { return std::sin(a); }},
    {"COS", [](double a, Status&) { return std::cos(a); }},
    {"TAN", [](double a, Status&) { return std::tan(a); }},
    {"ARCCOS", [](double a, Status& s) { return std::abs(a) > 1 ? s.outOfDomain() : std::acos(a); }},
    {"LG", [](double a, Status& s) { return a <= 0 ? s.outOfDomain() : std::log10(a); }},
    {"ARCTAN", [](double a, Status&) { return std::atan(a); }},
    {"SINH", [](double a, Status&) { return std::sinh(a); }},
    {"COSH", [](double a, Status& s) { return std::abs(a) >= kExponentLimit ? s.overflow() : std::cosh(a); }},
    {"TANH", [](double a, Status&) { return std::tanh(a); }},
    {"INT", [](double a, Status& s) { return s.report(kStep, std::floor(a)); }},
    {"SGN", sign},
    {"F1", slotValue<1>},
    {"F2", slotValue<2>},
    {"F3", slotValue<3>},
    {"F4", slotValue<4>},
    {"COT", [](double a, Status&) { return quotientOrZero(std::cos(a), std::sin(a)); }},
    {"LD", [](double a, Status& s) { return a <= 0 ? s.outOfDomain() : std::log2(a); }},
    {"ARCSIN", [](double a, Status& s) { return std::abs(a) > 1 ? s.outOfDomain() : std::asin(a); }},
    {"ARSINH", [](double a, Status&) { return std::asinh(a); }},
    {"ARCOSH", [](double a, Status& s) { return a < 1 ? s.outOfDomain() : std::acosh(a); }},
    {"ARTANH", [](double a, Status& s) { return std::abs(a) >= 1 ? s.outOfDomain() : std::atanh(a); }},
    {"SEC", [](double a, Status& s) { return reciprocal(std::cos(a), s); }},
    {"GAMMA", checked<gammaValue>},
    {"GAUSS", normalDensity},
    {"MCARLO", randomNumber},
    {"CI", checked<cosineIntegralValue>},
    {"EI", checked<exponentialIntegralValue>},
    {"BETA", beta},
    {"BESSJ0", special<kBesselJ0>},
    {"BESSJ1", special<kBesselJ1>},
    {"WURZEL", squareRoot},
    {"WURZEL3", cubeRoot},
    {"EHOCH", exponential},
    {"WURZEL4", fourthRoot},
    {"W3", cubeRoot},
    {"W4", fourthRoot},
    {"LOG", logarithmToBaseP},
    {"CSC", [](double a, Status& s) { return reciprocal(std::sin(a), s); }},
    {"WP", rootOfOrderP},
    {"F5", slotValue<5>},
    {"VORZEICHEN", sign},
    {"FRAC", [](double a, Status& s) { return std::abs(a) >= kTooLarge ? s.outOfDomain() : a - std::trunc(a); }},
    {"EXPP", powerOfP},
    {"GAMMALN", special<kLogGamma>},
    {"HEAVISIDE", [](double a, Status& s) { return s.report(kStep, (1 + signum(a)) / 2); }},
    {"SINW", [](double a, Status&) { return std::sin(a * kDegree); }},
    {"COSW", [](double a, Status&) { return std::cos(a * kDegree); }},
    {"TANW", [](double a, Status&) { return std::tan(a * kDegree); }},
    {"COTW", [](double a, Status&) { return quotientOrZero(std::cos(a * kDegree), std::sin(a * kDegree)); }},
    {"ARCTANW", inclination},
    {"ARCSINW", obtuseArcSine},
    {"GSUMME", normalDistribution},
    {"SN", [](double a, Status&) { return elliptic(a).sn; }},
    {"CN", [](double a, Status&) { return elliptic(a).cn; }},
    {"DN", [](double a, Status&) { return elliptic(a).dn; }},
    {"EULERPHI", checked<totientValue>},
    {"AI", [](double a, Status&) { return airyfunktion(a).ai; }},
    {"BI", [](double a, Status&) { return airyfunktion(a).bi; }},
    {"ARCCOT", arcCotangent},
    {"ARCSEC", [](double a, Status& s) { return std::abs(a) < 1 ? s.outOfDomain() : std::acos(1 / a); }},
    {"DIGAMMA", special<kDigamma>},
    {"TIME", timeOfDay},
    {"ARCCSC", [](double a, Status& s) { return std::abs(a) < 1 ? s.outOfDomain() : std::asin(1 / a); }},
    {"COTH", [](double a, Status& s) { return a == 0 ? s.report(kMalformed, kTooLarge) : 1 / std::tanh(a); }},
    {"SZ", [](double a, Status&) { return std::abs(std::remainder(a, 2 * pi)); }},
    {"W5", [](double a, Status&) { return std::copysign(std::pow(std::abs(a), 0.2), a); }},
    {"GAUSSPHI", [](double a, Status& s) { return s.report(kValid, std::exp(-a * a / 2)); }},
};
static_assert(std::size(kKeywords) == kKeywordCount);

}  // namespace

std::optional<std::uint8_t> findKeyword(std::string_view name) {
  for (std::uint8_t index = 0; index < std::size(kKeywords); ++index) {
    const std::size_t position = kKeywords[index].name.find(name);
    if (position == 0) return index;
    if (position != std::string_view::npos) break;
  }
  return std::nullopt;
}

std::string_view keywordName(std::uint8_t keyword) { return kKeywords[keyword].name; }

// A value that overflows the doubles is cut off at the limit and says so, so that no later step of the term can make
// it look like a true one: SINH(1000)/10^10 is 1 with the status of a clamp. A finite value beyond the limit goes on,
// since a later step may bring it back (X^14/GAMMA(15)); the end of the evaluation cuts off what is left beyond it.
double callKeyword(std::uint8_t keyword, double argument, StatusTracker& status) {
  const double value = kKeywords[keyword].apply(argument, status);
  if (std::isnan(value)) return status.outOfDomain();
  if (std::isinf(value)) return status.report(kClamped, std::copysign(status.limit(), value));
  return value;
}

}  // namespace terms
