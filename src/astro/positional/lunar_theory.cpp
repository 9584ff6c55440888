#include "astro/positional/lunar_theory.h"

#include <complex>

#include "astro/positional/frames.h"
#include "astro/positional/lunar_theory_terms.h"
#include "astro/positional/perturbations.h"

namespace astro {
namespace {

using Phasor = std::complex<double>;

double sine(double start, double perCentury, double t) { return SinDeg(revolutions(start, perCentury, t)); }

/// The fundamental arguments in degrees, with their long-period corrections.
struct MeanArguments {
  double longitude, anomaly, sunAnomaly, argumentOfLatitude, elongation;
  double inclinationFactor;
};

MeanArguments meanArguments(double t) {
  const std::array slow{sine(0.19833, 0.05611, t),  sine(0.27869, 0.04508, t),  sine(0.16827, -0.36903, t),
                        sine(0.34734, -5.37261, t), sine(0.10498, -5.37899, t), sine(0.42681, -0.41855, t),
                        sine(0.14943, -5.37511, t)};
  const auto correction = [&slow](const std::array<double, 7>& arcseconds) {
    double sum = 0;
    for (std::size_t i = 0; i < slow.size(); ++i) sum += arcseconds[i] * slow[i];
    return sum / kArcsecondsPerDegree;
  };
  const double ofLongitude = correction({0.84, 0.31, 14.27, 7.26, 0.28, 0.24, 0});
  const double ofAnomaly = correction({2.94, 0.31, 14.27, 9.34, 1.12, 0.83, 0});
  const double ofSun = correction({-6.40, 0, 0, 0, 0, -1.89, 0});
  const double ofLatitude = correction({0.21, 0.31, 14.27, -88.70, -15.30, 0.24, -1.86});
  const double ofInclination = -3.332e-6 * sine(0.59734, -5.37261, t) - 5.39e-7 * sine(0.35498, -5.37899, t) -
                               6.4e-8 * sine(0.39943, -5.37511, t);
  return {.longitude = 360 * polynomial(t, 0.60643382, 1336.85522467, -0.00000313) + ofLongitude,
          .anomaly = 360 * polynomial(t, 0.37489701, 1325.55240982, 0.00002565) + ofAnomaly,
          .sunAnomaly = 360 * polynomial(t, 0.99312619, 99.99735956, -0.00000044) + ofSun,
          .argumentOfLatitude = 360 * polynomial(t, 0.25909118, 1342.2278298, -0.00000892) + ofLatitude,
          .elongation = 360 * polynomial(t, 0.82736186, 1236.85308708, -0.00000397) + ofLongitude - ofSun,
          .inclinationFactor = 1.000002708 + 139.978 * ofInclination};
}

/// Cosine and sine of any combination of the four arguments, without a trigonometric call for each term. Every
/// multiple of an argument also carries one power of a factor that updates the eccentricities and the inclination.
class ArgumentPowers {
 public:
  ArgumentPowers(const MeanArguments& mean, double t) {
    const std::array angles{mean.anomaly, mean.sunAnomaly, mean.argumentOfLatitude, mean.elongation};
    const std::array factors{1.000002208, 0.997504612 - 0.002495388 * t, mean.inclinationFactor, 1.0};
    for (std::size_t i = 0; i < powers_.size(); ++i) {
      const Phasor step = factors[i] * Phasor(CosDeg(angles[i]), SinDeg(angles[i]));
      powers_[i][0] = 1;
      for (int k = 1; k <= kMaxMultiple; ++k) powers_[i][k] = powers_[i][k - 1] * step;
    }
  }

  Phasor operator()(const series::LunarMultipliers& multipliers) const {
    Phasor product = 1;
    for (std::size_t i = 0; i < powers_.size(); ++i) {
      const int k = multipliers[i];
      product *= k < 0 ? std::conj(powers_[i][-k]) : powers_[i][k];
    }
    return product;
  }

 private:
  static constexpr int kMaxMultiple = 6;
  std::array<std::array<Phasor, kMaxMultiple + 1>, 4> powers_;
};

}  // namespace

Polar MoonEclipticPosition(double t) {
  const MeanArguments mean = meanArguments(t);
  const ArgumentPowers phasorOf(mean, t);

  // All sums are arcseconds.
  double longitude = 0, latitudeArgument = 0, inclination = 18519.7, parallax = 3422.7;
  for (const auto& term : series::kMoonBySun) {
    const Phasor phasor = phasorOf(term.multipliers);
    longitude += term.longitude * phasor.imag();
    latitudeArgument += term.latitudeArgument * phasor.imag();
    inclination += term.inclination * phasor.real();
    parallax += term.parallax * phasor.real();
  }
  for (const auto& term : series::kMoonByPlanets) longitude += term.amplitude * sine(term.phase, term.rate, t);

  const double fromNode = mean.argumentOfLatitude + latitudeArgument / kArcsecondsPerDegree;
  double latitude = inclination * mean.inclinationFactor * SinDeg(fromNode) - 6.24 * SinDeg(3 * fromNode);
  for (const auto& term : series::kMoonLatitudeBySun) latitude += term.latitude * phasorOf(term.multipliers).imag();

  return {.r = 1 / DegToRad(0.999953253 * parallax / kArcsecondsPerDegree),
          .latitude = latitude / kArcsecondsPerDegree,
          .longitude = NormalizeDegrees(mean.longitude + longitude / kArcsecondsPerDegree)};
}

Polar MoonApparentEquatorial(double t) { return trueEquatorial(t, MoonEclipticPosition(t)); }

}  // namespace astro
