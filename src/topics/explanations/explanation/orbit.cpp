#include "topics/explanations/explanation/orbit.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "base/real_text.h"
#include "platform/format.h"

namespace topics::explanations {
namespace {

constexpr double kFourPiSquared = 39.47841760435743;

/// One rule: when its inputs are known and its target is open, the target becomes known.
struct Rule {
  OrbitElement target;
  OrbitElement first, second;  ///< the second equal to the first for a rule of one input
  bool (*applies)(double, double);
  double (*value)(double, double, double GM);
};

bool always(double, double) { return true; }
bool firstNonZero(double x, double) { return x != 0; }
bool secondNonZero(double, double y) { return y != 0; }

// clang-format off
const Rule kRules[] = {
    {kPeriod, kSemiMajorAxis, kSemiMajorAxis, always,
     [](double a, double, double GM) { return 2 * std::numbers::pi * std::sqrt(a * a * a / GM); }},
    {kSemiMajorAxis, kPeriod, kPeriod, always,
     [](double T, double, double GM) { return std::cbrt(GM * T * T / kFourPiSquared); }},
    {kLinearEccentricity, kSemiMajorAxis, kPerihelion, always, [](double a, double q, double) { return a - q; }},
    {kLinearEccentricity, kSemiMajorAxis, kAphelion, always, [](double a, double Q, double) { return Q - a; }},
    {kPerihelion, kSemiMajorAxis, kLinearEccentricity, always, [](double a, double e, double) { return a - e; }},
    {kAphelion, kSemiMajorAxis, kLinearEccentricity, always, [](double a, double e, double) { return a + e; }},
    {kEccentricity, kSemiMajorAxis, kLinearEccentricity, firstNonZero, [](double a, double e, double) { return e / a; }},
    {kLinearEccentricity, kSemiMajorAxis, kEccentricity, always, [](double a, double eps, double) { return a * eps; }},
    {kLinearEccentricity, kPerihelion, kAphelion, always, [](double q, double Q, double) { return (Q - q) / 2; }},
    {kSemiMajorAxis, kPerihelion, kLinearEccentricity, always, [](double q, double e, double) { return e + q; }},
    {kSemiMajorAxis, kAphelion, kLinearEccentricity, always, [](double Q, double e, double) { return Q - e; }},
    {kSemiMajorAxis, kLinearEccentricity, kEccentricity, secondNonZero,
     [](double e, double eps, double) { return e / eps; }},
};
// clang-format on

}  // namespace

OrbitElements completeOrbit(OrbitElements x, double GM) {
  for (int pass = 0; pass < 4; ++pass) {
    for (const Rule& rule : kRules) {
      if (x[rule.target] || !x[rule.first] || !x[rule.second]) continue;
      if (!rule.applies(*x[rule.first], *x[rule.second])) continue;
      const double value = rule.value(*x[rule.first], *x[rule.second], GM);
      if (std::isfinite(value)) x[rule.target] = value;
    }
    const auto a = x[kSemiMajorAxis], eps = x[kEccentricity];
    if (a && *a > 0 && eps && *eps >= 0 && *eps < 1) {
      const double u = std::sqrt(GM / *a);
      if (!x[kPerihelionSpeed]) x[kPerihelionSpeed] = u * std::sqrt((1 + *eps) / (1 - *eps));
      if (!x[kAphelionSpeed]) x[kAphelionSpeed] = u * std::sqrt((1 - *eps) / (1 + *eps));
    }
  }
  return x;
}

std::string orbitzahl(double x) {
  if (x >= 0.0001 && x <= 10000) return base::zahlzutext(x, 1, 4);
  if (!std::isfinite(x)) return "";
  // " 1,23456789E+0004": a blank or a minus sign before the mantissa, with the decimal mark of the settings.
  return base::withDecimalMark(base::scientificText(x, 8));
}

}  // namespace topics::explanations
