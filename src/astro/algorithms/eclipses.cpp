#include "astro/algorithms/eclipses.h"

#include <optional>

#include "astro/algorithms/event_search.h"
#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/lunar_series.h"
#include "astro/positional/lunar_theory.h"
#include "astro/positional/solar_theory.h"

namespace astro {
namespace {

/// The distances from the shadow's axis at which the Moon touches the penumbra, touches the umbra and fits inside it.
struct ShadowLimits {
  double penumbra, umbra, totality;
};

constexpr ShadowLimits limitsOf(ShadowModel model) {
  return model == ShadowModel::Danjon ? ShadowLimits{1.5573, 1.0128, 0.4678} : ShadowLimits{1.5710, 1.0157, 0.4707};
}

/// Days from the mean phase to the greatest eclipse; `f` is the corrected argument of latitude.
double timeCorrection(const MeanPhase& mean, double f) {
  const double e = eccentricityFactor(mean.t);
  const double sun = mean.sunAnomaly;
  const double moon = mean.anomaly;
  const double leading = mean.k == std::floor(mean.k) ? -0.4075 * SinDeg(moon) + 0.1721 * e * SinDeg(sun)
                                                      : -0.4065 * SinDeg(moon) + 0.1727 * e * SinDeg(sun);
  const double lunar = 0.0161 * SinDeg(2 * moon) - 0.0097 * SinDeg(2 * f) - 0.0023 * SinDeg(moon - 2 * f) +
                       0.0012 * SinDeg(moon + 2 * f) - 0.0004 * SinDeg(3 * moon) - 0.0002 * SinDeg(mean.node);
  const double solar = 0.0073 * SinDeg(moon - sun) - 0.0050 * SinDeg(moon + sun) + 0.0021 * SinDeg(2 * sun) +
                       0.0006 * SinDeg(2 * moon + sun) - 0.0003 * SinDeg(sun + 2 * f) - 0.0002 * SinDeg(sun - 2 * f) -
                       0.0002 * SinDeg(2 * moon - sun);
  const double planetary = 0.0003 * SinDeg(299.77 + 0.107408 * mean.k - 0.009173 * mean.t * mean.t);
  return leading + lunar + e * solar + planetary;
}

std::optional<Eclipse> solarEclipse(const EclipseElements& elements) {
  constexpr double kPolarRadius = 0.9972;
  constexpr double kPenumbraLimit = 1.5433;
  const double gamma = std::abs(elements.gamma);
  const double u = elements.u;
  if (gamma >= kPenumbraLimit + u) return std::nullopt;
  if (gamma >= kPolarRadius + std::abs(u)) {
    return Eclipse{elements.jde, Eclipse::kPartial, (kPenumbraLimit + u - gamma) / (0.5461 + 2 * u)};
  }
  if (gamma >= kPolarRadius)
    return Eclipse{elements.jde, u > 0 ? Eclipse::kNonCentralAnnular : Eclipse::kNonCentralTotal};
  if (u < 0) return Eclipse{elements.jde, Eclipse::kTotal};
  const bool bulgeReachesUmbra = u < 0.00464 * std::sqrt(1 - gamma * gamma);
  return Eclipse{elements.jde, bulgeReachesUmbra ? Eclipse::kAnnularTotal : Eclipse::kAnnular};
}

/// The Moon's offset from the axis of the Earth's shadow, in Earth radii.
Vec3 offsetFromShadow(double t) {
  const Polar sun = SunApparentEquatorial(t);
  const Vec3 axis = PolarToCartesian(1, sun.latitude, sun.longitude);
  const Vec3 moon = PolarToCartesian(MoonApparentEquatorial(t));
  return moon - dot(moon, axis) * axis;
}

/// Where the error of the series could change a lunar eclipse's kind, the true Sun and Moon decide.
EclipseElements refinedNear(const ShadowLimits& limits, EclipseElements elements) {
  constexpr double kSeriesError = 0.006;
  const auto grazes = [&](double radius) { return std::abs(std::abs(elements.gamma) - radius) < kSeriesError; };
  if (!grazes(limits.penumbra + elements.u) && !grazes(limits.umbra - elements.u) &&
      !grazes(limits.totality - elements.u)) {
    return elements;
  }

  constexpr double kHour = 1 / (24 * kDaysPerCentury);
  const double t = JulianCenturies2000(elements.jde);
  const Vec3 path = offsetFromShadow(t + kHour) - offsetFromShadow(t - kHour);
  const double leastDistance = norm(cross(offsetFromShadow(t), path)) / norm(path);
  const double sunRadius = DegToRad(959.63 / kArcsecondsPerDegree) / SunEclipticPosition(t).r;
  elements.gamma = std::copysign(leastDistance, elements.gamma);
  elements.u = sunRadius * MoonEclipticPosition(t).r - 0.27225;
  return elements;
}

std::optional<Eclipse> lunarEclipse(const EclipseElements& estimate, ShadowModel model) {
  constexpr double kMoonDiameter = 0.545;
  const ShadowLimits limits = limitsOf(model);
  const EclipseElements elements = refinedNear(limits, estimate);
  const double gamma = std::abs(elements.gamma);
  const double dailyMotion = 24 * (0.5458 + 0.04 * CosDeg(elements.anomaly));
  const auto semiDuration = [&](double radius) {
    return gamma < radius ? std::sqrt(radius * radius - gamma * gamma) / dailyMotion : 0;
  };

  const double umbra = limits.umbra - elements.u;
  if (gamma < umbra) {
    const double total = semiDuration(limits.totality - elements.u);
    return Eclipse{elements.jde, total > 0 ? Eclipse::kTotal : Eclipse::kPartial, (umbra - gamma) / kMoonDiameter,
                   semiDuration(umbra), total};
  }
  const double penumbra = limits.penumbra + elements.u;
  if (gamma >= penumbra) return std::nullopt;
  return Eclipse{elements.jde, Eclipse::kPenumbral, (penumbra - gamma) / kMoonDiameter, semiDuration(penumbra)};
}

Syzygy::Kind syzygyKind(const std::optional<Eclipse>& eclipse, bool solar) {
  if (!eclipse) return Syzygy::kNone;
  if (!solar) return eclipse->kind == Eclipse::kPenumbral ? Syzygy::kPenumbral : Syzygy::kUmbral;
  switch (eclipse->kind) {
    case Eclipse::kTotal: return Syzygy::kTotal;
    case Eclipse::kAnnular: return Syzygy::kAnnular;
    case Eclipse::kAnnularTotal: return Syzygy::kAnnularTotal;
    case Eclipse::kPartial: return Syzygy::kPartial;
    default: return Syzygy::kNonCentral;
  }
}

Syzygy syzygyOf(double k, bool solar) {
  const EclipseElements elements = EclipseCore(k);
  const std::optional eclipse = solar ? solarEclipse(elements) : lunarEclipse(elements, ShadowModel::Danjon);
  return {JDToDateTime(elements.jde), syzygyKind(eclipse, solar), elements.gamma < 0};
}

double lunationsSinceEpoch(double jd) { return (jd - kLunationEpoch) / kMeanLunation; }

/// The first eclipse after `jd` among the phases at that fraction of a lunation.
Eclipse firstEclipseAfter(double jd, double phase, auto eclipseOf) {
  constexpr int kMaxLunations = 24;  // the eclipse seasons are six lunations apart
  const double first = std::floor(lunationsSinceEpoch(jd)) - 1 + phase;
  for (int step = 0; step < kMaxLunations; ++step) {
    const std::optional<Eclipse> eclipse = eclipseOf(EclipseCore(first + step));
    if (eclipse && eclipse->jde > jd) return *eclipse;
  }
  throw platform::Error("Für dieses Datum lassen sich keine Finsternisse berechnen.");
}

}  // namespace

EclipseElements EclipseCore(double k) {
  const MeanPhase mean = meanPhaseOf(k);
  if (std::abs(SinDeg(mean.argumentOfLatitude)) > 0.36) return {.jde = mean.jde, .anomaly = mean.anomaly};

  const double e = eccentricityFactor(mean.t);
  const double sun = mean.sunAnomaly;
  const double moon = mean.anomaly;
  const double f = mean.argumentOfLatitude - 0.02665 * SinDeg(mean.node);
  const double p =
      -0.0392 * SinDeg(moon) + 0.0116 * SinDeg(2 * moon) + 0.0118 * SinDeg(2 * f) +
      e * (0.2070 * SinDeg(sun) + 0.0024 * SinDeg(2 * sun) - 0.0073 * SinDeg(moon + sun) + 0.0067 * SinDeg(moon - sun));
  const double q = 5.2207 - 0.3299 * CosDeg(moon) +
                   e * (-0.0048 * CosDeg(sun) + 0.0020 * CosDeg(2 * sun) - 0.0060 * CosDeg(moon + sun) +
                        0.0041 * CosDeg(moon - sun));
  return {.jde = mean.jde + timeCorrection(mean, f),
          .u = 0.0059 + 0.0046 * e * CosDeg(sun) - 0.0182 * CosDeg(moon) + 0.0004 * CosDeg(2 * moon) -
               0.0005 * CosDeg(sun + moon),
          .gamma = (p * CosDeg(f) + q * SinDeg(f)) * (1 - 0.0048 * std::abs(CosDeg(f))),
          .anomaly = moon};
}

Syzygy EclipseAtSyzygy(TDateTime date, bool solar) {
  return syzygyOf(MeanLunarPhase(solar ? kNewMoon : kFullMoon, date).k, solar);
}

Syzygy NextSyzygyEclipse(TDateTime date, bool solar) {
  const double phase = solar ? 0 : 0.5;
  Syzygy found;
  const auto timeOf = [&](double k) { return (found = syzygyOf(k + phase, solar)).date; };
  EventSeries{JDToDateTime(kLunationEpoch) + phase * kMeanLunation, kMeanLunation, timeOf}.firstAtOrAfter(date);
  return found;
}

Eclipse NextSolarEclipse(double jd) { return firstEclipseAfter(jd, 0, solarEclipse); }

Eclipse NextLunarEclipse(ShadowModel model, double jd) {
  return firstEclipseAfter(jd, 0.5, [model](const EclipseElements& elements) { return lunarEclipse(elements, model); });
}

}  // namespace astro
