// Rising and setting, twilight and the length of the day.

#include <cmath>
#include <optional>

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/rise_set.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/windows/angle_reading.h"
#include "astro/windows/time_text.h"
#include "base/globals.h"
#include "calculators/calendar/dates.h"
#include "platform/text.h"

namespace calculators {
namespace {

using astro::DailyEvent;
using astro::Horizontal;
using astro::Luminary;
using base::zahlzutext2;

/// Twilight down to the depression 2h is shortest when the Sun's declination δ has sin δ = -tan h · sin φ.
void shortestTwilight(TRechenkontext& k) {
  struct Twilight {
    const char* name;
    double halfDepression;
  };
  constexpr Twilight kTwilights[] = {{"bürgerliche", 3}, {"nautische", 6}, {"astronomische", 9}};
  constexpr double kObliquity = 23.45;
  constexpr double kSunDegreesPerDay = 0.985;

  if (k.isEmpty(1)) return k.ausgabefehlt(1);
  const double latitude = k.eingabewinkel(1, 90);
  const auto show = [&k](const CalendarDate& equinox, double daysLater) {
    k.ausgabetab(paddedDayAndMonthName(gregorianDate(gregorianDay(equinox) + platform::floorToInt(daysLater))));
  };
  for (const auto& [name, halfDepression] : kTwilights) {
    const double sine = astro::TanDeg(halfDepression) * astro::SinDeg(latitude) / astro::SinDeg(kObliquity);
    const double days = astro::ArcSinDeg(sine) / kSunDegreesPerDay;
    k.ausgabezeile("Kürzeste {} Dämmerung", name);
    show({2000, 3, 21}, -days);
    show({2000, 9, 23}, days);
  }
}

/// A day by the observer's clock.
struct LocalDay {
  TDateTime midnight;
  double offset;  ///< days by which that clock is ahead of universal time

  /// In universal time. Far north or south the Moon can rise or set twice on one day.
  std::vector<TDateTime> events(Luminary body, DailyEvent event) const {
    return astro::RiseSetTransitsWithin(body, event, midnight - offset, base::geobreite, -base::geolaenge);
  }
};

/// The three lines of one event, with "-" where there is none.
void showEvent(TRechenkontext& k, std::string_view name, bool rising, std::optional<Horizontal> where,
               const std::string& clock) {
  const double azimuth = where ? astro::NormalizeDegrees(where->azimuth) : 0;
  k.ausgabezeile("{}\t{}", name, clock);
  k.ausgabezeile("Azimut\t{}", where ? zahlzutext2(azimuth) + "°" : "-");
  k.ausgabezeile("{}\t{}", rising ? "Morgenweite" : "Abendweite",
                 where ? zahlzutext2(rising ? 270 - azimuth : azimuth - 90) + "°" : "-");
}

void showRiseOrSet(TRechenkontext& k, const LocalDay& day, std::string_view name, Luminary body, DailyEvent event) {
  const bool rising = event == DailyEvent::Rise;
  const std::vector<TDateTime> times = day.events(body, event);
  if (times.empty()) return showEvent(k, name, rising, std::nullopt, "-");
  const auto position = body == Luminary::Sun ? astro::SunHorizontalPosition : astro::MoonHorizontalPosition;
  for (const TDateTime time : times) {
    showEvent(k, name, rising, position(time, -base::geolaenge, base::geobreite), timeText(time + day.offset));
  }
}

void risingAndSetting(TRechenkontext& k) {
  const Datum typed = k.datumteile(1);
  const bool complete = typed.tag != 0 && typed.monat != 0 && typed.jahr != 0;
  const CalendarDate date = complete ? astro::checkedDate({typed.jahr, typed.monat, typed.tag}) : astro::clockToday();
  if (!complete) k.setText(1, plainDate(date));  // today, for a date that is not complete
  const double zone = astro::clockZone(base::zeitzone, date);
  const LocalDay day{astro::midnightDate(astro::dayNumber(date)), zone / 24};

  k.ausgabezeile("Datum\t{}", astro::dateText(date));
  k.ausgabeleerzeile();
  showRiseOrSet(k, day, "Sonnenaufgang", Luminary::Sun, DailyEvent::Rise);
  showRiseOrSet(k, day, "Sonnenuntergang", Luminary::Sun, DailyEvent::Set);
  k.ausgabeleerzeile();
  showRiseOrSet(k, day, "Mondaufgang", Luminary::Moon, DailyEvent::Rise);
  showRiseOrSet(k, day, "Monduntergang", Luminary::Moon, DailyEvent::Set);
}

/// By how much the day is longer than twelve hours; nothing in polar day and night.
std::optional<double> daylightExcess(TDateTime date, double latitude) {
  const TDateTime rise = astro::SunRise(date, latitude, 0);
  const TDateTime set = astro::SunSet(date, latitude, 0);
  if (rise == astro::kNoEvent || set == astro::kNoEvent) return std::nullopt;
  return astro::wrap(set - rise, 1) - 0.5;  // next to the polar day, the Sun sets after midnight
}

void equilux(TRechenkontext& k) {
  const double latitude = k.eingabewinkel(1, 90);
  const std::string& typed = k.text(1);
  k.ausgabezeile("geografische Breite = {}{}", typed, platform::contains(typed, "°") ? "" : "°");
  k.ausgabeleerzeile();

  const TDateTime newYear = startOfYear(currentYear());
  int found = 0;
  std::optional<double> yesterday;
  for (int day = 0; day < 365 && found < 2; ++day) {
    const std::optional today = daylightExcess(newYear + day, latitude);
    if (today && yesterday && *today * *yesterday < 0) {
      k.ausgabezeile("Equilux am");
      k.ausgabetab(astro::dateText(newYear + day - (std::abs(*today) < std::abs(*yesterday) ? 0 : 1)));
      ++found;
    }
    yesterday = today;
    k.checkpoint();
  }
  if (found == 0) k.ausgabezeile("Equilux nicht möglich");
}

void fillInObserver(TRechenkontext& k) {
  k.setText(1, zahlzutext2(base::geobreite));
  k.setText(2, zahlzutext2(base::geolaenge));
}

const Registration registration{
    {45, shortestTwilight},
    {512, risingAndSetting},
    {541, equilux, {.prefill = fillInObserver}},
};

}  // namespace
}  // namespace calculators
