#include "astro/windows/minorplanets/minor_planet_page.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/horizon.h"
#include "astro/earth/places.h"
#include "astro/planets/minor_planets.h"
#include "astro/positional/astro_math.h"
#include "astro/windows/minorplanets/tools_window.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

constexpr int kMaxSteps = 50'000;
constexpr char kColumns[] =
    "Datum\tRektaszension\tDeklination\tAzimut [°]\tHöhe [°]\tErdabstand AE\tRadiusvektor AE\tHelligkeit [mag]";

std::string ephemerisLine(const MinorPlanet& planet, double jd, GeoPoint observer) {
  using base::zahlzutext;
  const MinorPlanetPlace place = placeOf(planet, jd);
  const CalendarTime time = JDToCalendarTime(jd).value();
  const double raHours = place.ra / kDegreesPerHour;
  const LocalSky sky = EquatorialToHorizontal(time.year, time.month, time.day, time.hour, -observer.longitude,
                                              observer.latitude, raHours, place.dec)
                           .value();
  const int raMinutes = platform::roundToInt(60 * raHours);
  return platform::join(
      {fmt::format("{} {}h", dateText(CalendarDate{time.year, time.month, time.day}), time.hour),
       fmt::format("{:2}h{:2}min", raMinutes / 60 % 24, raMinutes % 60), zahlzutext(place.dec, 6, 2) + "°",
       zahlzutext(sky.azimuth, 6, 2), zahlzutext(sky.altitude, 6, 2), zahlzutext(place.distance, 6, 3),
       zahlzutext(place.radius, 6, 3), zahlzutext(place.magnitude, 5, 2)},
      "\t");
}

}  // namespace

MinorPlanetPage::MinorPlanetPage(base::PageWindow& window) : ToolPage(window) {
  onRepaint = [this] { observerChanged(); };
  resultText = [this] {
    platform::Lines lines = LB1.items();
    if (lines.size() >= 2) lines.insert(lines.begin() + 2, kColumns);  // after the two header lines
    return lines;
  };
  onEnter = [this] { D1C(); };
  for (const MinorPlanet& planet : minorPlanets()) LB2.add(planet.name);
  LB2.setIndex(std::clamp(base::unterwahl, 0, LB2.count() - 1));
  LB1.setHeader(kColumns);
  start_.write(clockToday());
  observerChanged();
  D1C();
}

void MinorPlanetPage::observerChanged() { L9.setCaption("Beobachtungsort " + base::beobachtungsort); }

void MinorPlanetPage::D1C() {
  constexpr int kLongestStep = 24 * 100'000;  // hours
  LB1.clear();
  const MinorPlanet& planet = minorPlanets()[std::max(0, LB2.index())];
  const Place place = observer();
  const double first = midnightJD(dayNumber(start_.read())), last = dayNumber(kLastCalendarDate);
  // A step below an hour becomes one; a negative count of steps is named, and a count beyond the table's end
  // becomes the one that fits.
  const double step = base::readClampedInteger(E4, 1, kLongestStep) / 24.0;
  base::readWholeNumber(E5);
  const int steps =
      fittingCount(E5, base::readClampedInteger(E5, 0, kMaxSteps), static_cast<int>(std::floor((last - first) / step)));

  platform::Lines lines{"Ephemeriden für\t" + std::string(planet.name), "Beobachtungsort\t" + place.name};
  for (int k = 0; k <= steps; ++k) {
    lines.push_back(ephemerisLine(planet, first + k * step, place.position));
  }
  LB1.setItems(std::move(lines));
}

const base::PageRegistration<MinorPlanetPage> registration({.program = TastroF37::kProgram,
                                                            .page = TastroF37::kMinorPlanets,
                                                            .title = "Planetoidenephemeriden",
                                                            .helpContext = 320});

}  // namespace astro
