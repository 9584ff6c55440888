#include "astro/positional/pluto.h"

#include "astro/positional/frames.h"
#include "astro/positional/perturbations.h"

namespace astro {
namespace {

/// Terms in the difference of Jupiter's and Saturn's mean anomalies.
constexpr series::PerturbationTerm kPlutoByBoth[] = {
    {0, 1, 0, -9.11, 0.12, -3.4, -3.3, 0.81, 0.78},
    {1, 1, 0, 5.92, 0.25, 2.3, -3.8, -0.67, -0.51},
};

Polar precessFrom1950(const Polar& place, double t) {
  const double centuries = t + 0.5;
  const double node = RadToDeg(3.044);
  const double tilt = RadToDeg(0.000228 * centuries);
  const double advance = RadToDeg(polynomial(centuries, 0, 0.0243764, 5.39e-6));
  return CartesianToPolar(GaussVectors(node + advance, -tilt, -node) * PolarToCartesian(place));
}

}  // namespace

Polar PlutoSeriesPosition(double t) {
  const double jupiter = revolutions(0.0565314, 8.4302963, t);
  const double saturn = revolutions(0.8829867, 3.3947688, t);
  const double pluto = revolutions(0.0385795, 0.4026667, t);
  Perturbations sum;
  sum.add(series::kPlutoByJupiter, pluto, jupiter, t);
  sum.add(series::kPlutoBySaturn, pluto, saturn, t);
  sum.add(kPlutoByBoth, pluto, jupiter - saturn, t);
  return precessFrom1950({.r = 40.7247248 + 1e-5 * sum.radius,
                          .latitude = -3.909434 + sum.latitude / kArcsecondsPerDegree,
                          .longitude = 360 * 0.6232469 + pluto + sum.longitude / kArcsecondsPerDegree},
                         t);
}

}  // namespace astro
