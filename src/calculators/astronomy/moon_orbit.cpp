// The turning points of the Moon's orbit: apsides, greatest declinations and nodes.

#include "astro/algorithms/apsides.h"
#include "astro/algorithms/sun_moon.h"
#include "calculators/astronomy/peak.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

void listApsides(TRechenkontext& k, TDateTime (*next)(TDateTime), bool (*isExtreme)(double), const char* remark) {
  const int typed = k.eingabe1ganz();
  k.eingabe1setzen(typed >= 1500 && typed <= 4000 ? typed : currentYear());
  TDateTime from = startOfYear(k.eingabe1ganz());
  for (int count = 0; count < 40; ++count) {
    const TDateTime apsis = next(from);
    const double distance = astro::MoonDistance(apsis);
    k.ausgabeeingerueckt(dateAndTime(apsis));
    k.ausgabezeile("\t{} km", zahlzutext(distance, 1, 0));
    if (isExtreme(distance)) k.ausgabetab(remark);
    from = apsis + 7;
  }
}

void perigees(TRechenkontext& k) {
  listApsides(
      k, astro::NextPerigee, [](double km) { return km < 356500; }, "Extremperigäum");
}

void apogees(TRechenkontext& k) {
  listApsides(
      k, astro::NextApogee, [](double km) { return km > 406635; }, "Extremapogäum");
}

/// An event that recurs at nearly equal intervals.
struct MeanEvent {
  TDateTime epoch;
  double period;

  TDateTime time(int n) const { return epoch + n * period; }
  int lastBefore(TDateTime date) const { return platform::floorToInt((date - epoch) / period); }
};

constexpr MeanEvent kNorthernmost{astro::JDToDateTime(2451562.5897), 27.321582241};
constexpr MeanEvent kNode{astro::JDToDateTime(2451565.1619), 27.212220817 / 2};  // the even ones are ascending
/// No true event lies farther from the mean one.
constexpr double kSearchDays = 3;

/// Calls `show(year, n)` for all mean events that can belong to the year of input 1.
void forEventsOfYear(TRechenkontext& k, const MeanEvent& event, auto show) {
  const int year = yearInputOr(k, currentYear(), 1, kLastYear);
  if (year < 1600 || year > 2400) return k.ausgabezeile("Berechnung nur von 1600 bis 2400 möglich");
  const int last = event.lastBefore(startOfYear(year + 1)) + 1;
  for (int n = event.lastBefore(startOfYear(year)); n <= last; ++n) show(year, n);
}

/// Writes date and time to the nearest minute, provided that they belong to the year.
bool showIfInYear(TRechenkontext& k, int year, std::string_view label, TDateTime instant) {
  constexpr int kMinutesPerDay = 1440;
  const int64_t minutes = platform::roundToInt64(instant * kMinutesPerDay);
  const CalendarDate date = gregorianDateAt(static_cast<TDateTime>(platform::floorDiv(minutes, kMinutesPerDay)));
  if (date.year != year) return false;
  const int64_t time = platform::floorMod(minutes, kMinutesPerDay);
  k.ausgabezeile("{}\t{}", label, plainDate(date));
  k.ausgabezeile("\t{}.{:02} Uhr", time / 60, time % 60);
  return true;
}

double declination(TDateTime date) { return astro::MoonPosition(date).dec; }

void greatestDeclinations(TRechenkontext& k) {
  forEventsOfYear(k, kNorthernmost, [&k](int year, int n) {
    const TDateTime mean = kNorthernmost.time(n);
    const TDateTime peak = peakBetween(mean - kSearchDays, mean + kSearchDays, declination);
    if (showIfInYear(k, year, "Zeitpunkt", peak))
      k.ausgabezeile("Deklination\t{}°", base::zahlzutext4(declination(peak)));
  });
}

/// Where the Moon's ecliptic latitude vanishes. It runs almost straight there, so a few of Newton's steps suffice.
TDateTime nodePassageNear(TDateTime date) {
  constexpr double kStep = 0.01;
  for (int step = 0; step < 4; ++step) {
    const double latitude = astro::MoonPosition(date).latitude;
    date -= latitude * kStep / (astro::MoonPosition(date + kStep).latitude - latitude);
  }
  return date;
}

void nodePassages(TRechenkontext& k) {
  forEventsOfYear(k, kNode, [&k](int year, int n) {
    showIfInYear(k, year, n % 2 == 0 ? "aufsteigend" : "absteigend", nodePassageNear(kNode.time(n)));
  });
}

const Registration registration{
    {574, perigees},
    {575, apogees},
    {593, greatestDeclinations},
    {594, nodePassages},
};

}  // namespace
}  // namespace calculators
