#include "astro/algorithms/seasons.h"

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/phenomena_terms.h"
#include "astro/algorithms/sun_moon.h"

namespace astro {

TDateTime SolarTermDate(int year, int term) {
  constexpr double kDaysPerTerm = 365.24219 / 24;
  constexpr int kDaysToEquinox = 80;
  constexpr double kDaysPerRadian = 58;
  constexpr int kMaxSteps = 12;  // each step gains a digit and a half; far from our time rounding ends the gain sooner

  const double dayOfYear = kDaysToEquinox + term * kDaysPerTerm;
  // the Sun's position runs on dynamical time: search in it, and give the instant in universal time
  extended date = midnightDate(dayNumber({dayOfYear > 365 ? year - 1 : year, 1, 1}, Calendar::Gregorian)) + dayOfYear;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double missing = AngleDifference(15.0 * term, SunPosition(static_cast<TDateTime>(date)).longitude);
    if (std::abs(missing) <= 3e-10) break;
    date += kDaysPerRadian * SinDeg(missing);
  }
  return UniversalFromDynamical(static_cast<TDateTime>(date));
}

TDateTime StartSeason(int year, int season) {
  if (season < kWinter || season > kAutumn) return 0;
  return SolarTermDate(year, season == kWinter ? 18 : 6 * (season - kSpring));
}

double EquinoxSolsticeJDE(int year, int event) {
  const int row = floorMod(event, 4);
  const double mean = year < 1000 ? polynomial(series::kMeanSeasonsBefore1000[row], year / 1000.0)
                                  : polynomial(series::kMeanSeasonsFrom1000[row], (year - 2000) / 1000.0);
  const double t = JulianCenturies2000(mean);
  double sum = 0;
  for (const auto& term : series::kSeason) sum += term.amplitude * CosDeg(term.phase + term.rate * t);

  const double anomaly = 35999.373 * t - 2.47;
  const double relativeSpeed = 1 + 0.0334 * CosDeg(anomaly) + 0.0007 * CosDeg(2 * anomaly);
  return mean + 1e-5 * sum / relativeSpeed;
}

}  // namespace astro
