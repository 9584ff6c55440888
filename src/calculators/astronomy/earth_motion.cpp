// The Earth's orbit and axis: where Sun and Earth stand, and what drifts with the centuries.

#include "astro/algorithms/moon_positions.h"
#include "astro/planets/planet_data.h"
#include "astro/positional/frames.h"
#include "astro/positional/sky_coordinates.h"
#include "astro/windows/time_text.h"
#include "base/julian_day.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

using astro::SinDeg;
using astro::SkyPoint;
using astro::SkySystem;

/// The span in which the polynomials for the Earth's motion hold.
int distantYearInput(TRechenkontext& k) { return k.eingabe1begrenzt(-8000, 12000); }

void showAngle(TRechenkontext& k, std::string_view name, double angle, int decimals, std::string_view unit) {
  k.ausgabezeile(name);
  k.ausgabezeile("\t{}{}", zahlzutext(angle, 1, decimals), unit);
}

/// The local midnight that begins the date of input 1.
double shownJulianDay(TRechenkontext& k) {
  const CalendarDate date = dateInput(k);
  const double jd = base::jdausdatum(date.year, date.month, date.day);
  k.ausgabezeile("Julianisches Datum");
  k.ausgabetab(base::zahlzutext2(jd));
  return jd;
}

void yearLengths(TRechenkontext& k) {
  struct YearKind {
    const char* name;
    int epoch;
    astro::Linear days;  // over centuries
  };
  constexpr YearKind kKinds[] = {
      {"tropisches Jahr nach Meeus", 1900, {365.24219879, -0.00000614}},
      {"tropisches Jahr nach Chapront", 2000, {365.2421896698, -0.00000615359}},
      {"siderisches Jahr", 1900, {365.25636042, 0.000000111}},
      {"anomalistisches Jahr", 1900, {365.25964134, 0.00000304}},
  };
  const int year = distantYearInput(k);
  k.ausgabezeile("Jahr = {}", year);
  k.ausgabeleerzeile();
  for (const YearKind& kind : kKinds) {
    k.ausgabezeile(kind.name);
    k.ausgabezeile(" {} Tage", zahlzutext(kind.days.at((year - kind.epoch) / 100.0), 1, 8));
  }
}

/// From the equation of the centre, good to an arc minute.
void sunPosition(TRechenkontext& k) {
  constexpr double kObliquity = 23.43929;
  const double t = astro::JulianCenturies2000(shownJulianDay(k));
  const double anomaly = 360 * (0.993133 + 99.997361 * t);
  const double arcseconds = 6893 * SinDeg(anomaly) + 72 * SinDeg(2 * anomaly) + 6191.2 * t;
  const double longitude = 360 * 0.7859453 + anomaly + arcseconds / astro::kArcsecondsPerDegree;
  const astro::Polar sun =
      astro::CartesianToPolar(astro::tiltToEquator(kObliquity, astro::PolarToCartesian(1, 0, longitude)));

  const int seconds = platform::truncToInt(3600 * sun.longitude / astro::kDegreesPerHour);
  showAngle(k, "Deklination", sun.latitude, 2, "°");
  k.ausgabezeile("Rektaszension");
  k.ausgabezeile("\t{}h {}min {}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void obliquity(TRechenkontext& k) {
  // Laskar's polynomial, in thousandths of an arcsecond over ten millennia.
  constexpr std::array<double, 11> kLaskar = {84381448, -4680930, -1550, 1999250, -51380, -249670,
                                              -39050,   7120,     27870, 5790,    2450};
  const int first = distantYearInput(k);
  for (int year = first; year < first + 5; ++year) {
    const int thousandths = platform::truncToInt(astro::polynomial(kLaskar, (year - 2000) / 10000.0));
    const int seconds = thousandths / 1000;
    k.ausgabezeile("Jahr \t{}", year);
    k.ausgabezeile("Neigung der Erdachse");
    k.ausgabezeile("\t{}°{}'{}\".{:03}", seconds / 3600, seconds / 60 % 60, seconds % 60, thousandths % 1000);
  }
}

void nutation(TRechenkontext& k) {
  const astro::NutationAngles angles = astro::LowPrecisionNutation(shownJulianDay(k));
  showAngle(k, "Nutation in Länge", angles.inLongitude, 2, "\"");
  showAngle(k, "Nutation in Schiefe", angles.inObliquity, 2, "\"");
}

void siderealTimes(TRechenkontext& k) {
  const int first = gregorianDay({yearInputOr(k, currentYear(), 1, kLastYear), 1, 1});
  for (int day = first; day <= first + 365; ++day) {
    const std::string time = astro::timeOfDayText(astro::sternzeit(0, 0, astro::midnightJD(day)));
    k.ausgabezeile("{}\t{} SZ", astro::dateText(gregorianDate(day)), time.substr(time.starts_with('0')));
  }
}

/// The Earth's heliocentric longitude, equinox 2000, on the day and month of the inputs. It hardly differs from year
/// to year, so one leap year serves for all.
double earthLongitudeInput(TRechenkontext& k) {
  const auto [day, month] = dayAndMonthInput(k);
  const CalendarDate date{2012, month, day};
  k.ausgabezeile("Datum\t{}", dayAndMonth(date));
  return astro::planetenlaenge("Erde", base::jdausdatum(date.year, date.month, date.day));
}

void galacticDirection(TRechenkontext& k) {
  constexpr double kB1950 = -0.5;  // the equinox for which the galactic pole is defined
  const astro::Vec3 direction = astro::PolarToCartesian(1, 0, earthLongitudeInput(k));
  const astro::Polar ecliptic = astro::CartesianToPolar(astro::PrecessionMatrixEcliptic(0, kB1950) * direction);
  const SkyPoint galactic =
      TransformCoordinates({ecliptic.longitude, ecliptic.latitude}, SkySystem::Ecliptic, SkySystem::Galactic, {});
  showAngle(k, "galaktische Breite", galactic.latitude, 5, "°");
  showAngle(k, "galaktische Länge", galactic.longitude, 5, "°");
}

void eclipticDirection(TRechenkontext& k) {
  const double longitude = earthLongitudeInput(k);
  showAngle(k, "ekliptische Breite", 0, 5, "°");  // the ecliptic is the plane of the Earth's orbit
  showAngle(k, "ekliptische Länge", longitude, 5, "°");
}

void fillInToday(TRechenkontext& k) {
  const CalendarDate today = astro::clockToday();
  k.eingabe1setzen(today.day);
  k.eingabe2setzen(today.month);
}

const Registration registration{
    {204, yearLengths},
    {542, sunPosition},
    {543, obliquity},
    {544, nutation},
    {551, siderealTimes},
    {523, galacticDirection, {.prefill = fillInToday}},
    {524, eclipticDirection, {.prefill = fillInToday}},
};

}  // namespace
}  // namespace calculators
