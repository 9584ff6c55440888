#include "astro/algorithms/lunar_phases.h"

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/event_search.h"
#include "astro/algorithms/lunar_event_terms.h"
#include "astro/algorithms/lunar_series.h"
#include "astro/algorithms/sun_moon.h"

namespace astro {
namespace {

constexpr double kLunationsPerCentury = 1236.85;

double lunationNear(TDateTime date) {
  constexpr TDateTime kStartOf2000 = 36526;
  return std::nearbyint((date - kStartOf2000) / kDaysPerCentury * kLunationsPerCentury);
}

double periodicCorrection(const MeanPhase& mean, int quarter) {
  const auto amplitude = quarter % 2 == 1 ? &series::PhaseTerm::quarter
                         : quarter == 0   ? &series::PhaseTerm::newMoon
                                          : &series::PhaseTerm::fullMoon;
  double days = -0.00017 * SinDeg(mean.node);
  for (const auto& term : series::kPhase) {
    days += term.*amplitude * eccentricityFactor(mean.t, term.power) *
            SinDeg(term.m * mean.sunAnomaly + term.mPrime * mean.anomaly + term.f * mean.argumentOfLatitude);
  }
  for (const auto& term : series::kPlanetaryPhase) {
    days += term.amplitude * SinDeg(term.phase + term.rate * mean.k + term.quadratic * mean.t * mean.t);
  }
  return days;
}

/// Delays the first quarter and brings the last one forward.
double quarterCorrection(const MeanPhase& mean) {
  return 0.00306 - 0.00038 * eccentricityFactor(mean.t) * CosDeg(mean.sunAnomaly) + 0.00026 * CosDeg(mean.anomaly) -
         0.00002 * CosDeg(mean.anomaly - mean.sunAnomaly) + 0.00002 * CosDeg(mean.anomaly + mean.sunAnomaly) +
         0.00002 * CosDeg(2 * mean.argumentOfLatitude);
}

auto phaseSeries(int eighth) {
  const auto timeOf = [eighth](double k) {
    if (eighth % 2 == 0) return UniversalFromDynamical(JDToDateTime(MoonPhaseJDE(k, eighth / 2)));
    return MoonPhaseByAge(eighth, JDToDateTime(meanPhaseOf(k + eighth / 8.0).jde));
  };
  return EventSeries{JDToDateTime(kLunationEpoch) + kMeanLunation * eighth / 8, kMeanLunation, timeOf};
}

}  // namespace

MeanPhase meanPhaseOf(double k) {
  const double t = k / kLunationsPerCentury;
  const auto element = [k, t](double start, double perLunation, auto... higher) {
    return start + perLunation * k + t * t * polynomial(t, higher...);
  };
  return {.k = k,
          .t = t,
          .jde = element(kLunationEpoch, kMeanLunation, 0.0001337, -0.00000015, 0.00000000073),
          .sunAnomaly = element(2.5534, 29.10535669, -0.0000218, -0.00000011),
          .anomaly = element(201.5643, 385.81693528, 0.0107438, 0.00001239, -0.000000058),
          .argumentOfLatitude = element(160.7108, 390.67050274, -0.0016341, -0.00000227, 0.000000011),
          .node = element(124.7746, -1.5637558, 0.0020691, 0.00000215)};
}

MeanPhase MeanLunarPhase(int eighth, TDateTime date) { return meanPhaseOf(lunationNear(date) + eighth / 8.0); }

double MoonPhaseJDE(double k, int quarter) {
  const MeanPhase mean = meanPhaseOf(k + quarter / 4.0);
  const int phase = floorMod(quarter, 4);
  const double jde = mean.jde + periodicCorrection(mean, phase);
  if (phase % 2 == 0) return jde;
  return phase == 1 ? jde + quarterCorrection(mean) : jde - quarterCorrection(mean);
}

double mondphasenzeit(int day, int month, int year, int quarter) {
  const double yearsSince2000 = year - 2000.0 + (month + 1.0) / 12 + day / 365.0;
  return MoonPhaseJDE(std::trunc(yearsSince2000 * kLunationsPerCentury / 100), quarter);
}

TDateTime TrueLunarPhase(int eighth, TDateTime date) {
  return UniversalFromDynamical(JDToDateTime(MoonPhaseJDE(lunationNear(date), eighth / 2)));
}

/// The Moon's age is reckoned in dynamical time: the search stays in it and gives the instant in universal time.
TDateTime MoonPhaseByAge(int eighth, TDateTime date) {
  constexpr int kMaxSteps = 50;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double excess = std::remainder(MoonAge(date) - eighth * kSynodicMonth / 8, kSynodicMonth);
    date -= excess;
    if (std::abs(excess) < 1e-7) break;
  }
  return UniversalFromDynamical(date);
}

TDateTime MoonPhaseAt(int eighth, TDateTime date) {
  if (eighth < 0 || eighth > 7) return 0;
  return eighth % 2 == 0 ? TrueLunarPhase(eighth, date) : MoonPhaseByAge(eighth, date);
}

TDateTime NextMoonPhase(int eighth, TDateTime date) { return phaseSeries(eighth).firstAtOrAfter(date); }

TDateTime LastMoonPhase(int eighth, TDateTime date) { return phaseSeries(eighth).lastAtOrBefore(date); }

int LunationNumber(TDateTime date) {
  constexpr TDateTime kFirstLunation = 8418;  // 17 January 1923
  return platform::roundToInt((LastMoonPhase(kNewMoon, date) - kFirstLunation) / kSynodicMonth) + 1;
}

}  // namespace astro
