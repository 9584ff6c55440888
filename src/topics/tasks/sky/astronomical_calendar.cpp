// The astronomical events of one year in the order of time: seasons, apsides, eclipses, planets and the phases of
// the Moon, each with weekday, date and zone time.

#include <algorithm>
#include <cmath>

#include "astro/algorithms/apsides.h"
#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/eclipses.h"
#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/planet_events.h"
#include "astro/algorithms/seasons.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "topics/tasks/sky/sky_lines.h"

namespace topics::tasks {
namespace {

using astro::Body;

// Lines of the list "astrokal".
enum Text {
  kSeasons = 0,
  kInnerConjunctions = 4,
  kOuterEvents = 6,  // opposition, then conjunction
  kElongations = 8,
  kMoonPhases = 10,
  kSolarEclipses = 14,  // kinds 1 to 6
  kLunarEclipses = 20,  // total, partial, penumbral
  kTextCount = 23
};

constexpr int kFirstSummerTime = 1990;  // the calendar lists the changes from the common European rule on

struct Event {
  double jde;  ///< dynamical time
  std::string name;
  enum Show { DateOnly, DateAndTime } show = DateAndTime;
};

std::string_view planetName(Body planet) {
  constexpr std::string_view kNames[] = {"",        "Merkur", "Venus",  "Erde",  "Mars",
                                         "Jupiter", "Saturn", "Uranus", "Neptun"};
  return kNames[static_cast<int>(planet)];
}

class YearEvents {
 public:
  YearEvents(int year, platform::Lines texts)
      : year_(year),
        texts_(std::move(texts)),
        start_(astro::JDOfJanuaryZero(year) + 1 - base::zeitzone / 24),
        end_(astro::JDOfJanuaryZero(year + 1) + 1 - base::zeitzone / 24) {}

  std::vector<Event> collect() && {
    summerTime();
    apsides();
    seasons();
    eclipses();
    planets();
    moonPhases();
    std::ranges::stable_sort(events_, {}, &Event::jde);
    return std::move(events_);
  }
  double start() const { return start_; }
  double end() const { return end_; }

 private:
  bool inYear(double jde) const { return start_ < jde && jde < end_; }
  void add(double jde, std::string name, Event::Show show = Event::DateAndTime) {
    if (inYear(jde)) events_.push_back({jde, std::move(name), show});
  }

  /// The changes come at 1 h universal time on their Sundays; the calendar names the day.
  void summerTime() {
    if (year_ < kFirstSummerTime) return;
    const auto sunday = [](const astro::CalendarDate& date) {
      return astro::midnightJD(astro::dayNumber(date)) + 1.0 / 24 + astro::deltat(date.year);
    };
    events_.push_back({sunday(astro::summerTimeStart(year_)), "Beginn Sommerzeit", Event::DateOnly});
    events_.push_back({sunday(astro::summerTimeEnd(year_)), "Ende Sommerzeit", Event::DateOnly});
  }

  void apsides() {
    const double deltaT = astro::deltat(year_);
    add(astro::DateTimeToJD(astro::EarthPerihelion(year_)) + deltaT, "Erde im Perihel");
    add(astro::DateTimeToJD(astro::EarthAphelion(year_)) + deltaT, "Erde im Aphel");
    const astro::TDateTime first = astro::JDToDateTime(start_ - 15);
    const astro::TDateTime last = astro::JDToDateTime(end_);
    for (astro::TDateTime t = astro::NextPerigee(first); t < last; t = astro::NextPerigee(t + 14))
      add(astro::DateTimeToJD(t), "Mond im Perigäum");
    for (astro::TDateTime t = astro::NextApogee(first); t < last; t = astro::NextApogee(t + 14))
      add(astro::DateTimeToJD(t), "Mond im Apogäum");
  }

  void seasons() {
    for (int e = 0; e < 4; ++e) events_.push_back({astro::EquinoxSolsticeJDE(year_, e), texts_[kSeasons + e]});
  }

  void eclipses() {
    for (double t = start_ - 15; t <= end_;) {
      const astro::Eclipse eclipse = astro::NextSolarEclipse(t);
      std::string name = texts_[kSolarEclipses + static_cast<int>(eclipse.kind) - 1];
      if (eclipse.kind == astro::Eclipse::kPartial) name += base::zahlzutext(eclipse.magnitude, 5, 3);
      add(eclipse.jde, std::move(name));
      t = eclipse.jde + 1;
    }
    for (double t = start_ - 15; t <= end_;) {
      const astro::Eclipse eclipse = astro::NextLunarEclipse(astro::ShadowModel::Danjon, t);
      const int line = eclipse.kind == astro::Eclipse::kTotal ? 0 : eclipse.kind == astro::Eclipse::kPartial ? 1 : 2;
      add(eclipse.jde, texts_[kLunarEclipses + line] + base::zahlzutext(eclipse.magnitude, 4, 2));
      t = eclipse.jde + 1;
    }
  }

  void planets() {
    for (const Body planet :
         {Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn, Body::Uranus, Body::Neptune}) {
      const bool inner = planet < Body::Earth;
      for (int e = 0; e < 2; ++e) {
        const std::string name =
            std::string(planetName(planet)) + texts_[(inner ? kInnerConjunctions : kOuterEvents) + e];
        double t = 0;
        for (int k = astro::PlanetEventCycle(year_, planet, e) - 1; t <= end_; ++k) {
          t = astro::ConjunctionOppositionJDE(planet, e, k);
          add(t, name);
        }
      }
      if (!inner) continue;
      for (int side = 0; side < 2; ++side) {
        double t = 0;
        for (int k = astro::PlanetEventCycle(year_, planet, 0) - 1; t <= end_; ++k) {
          const astro::GreatestElongation elongation = astro::GreatestElongationJDE(planet, side, k);
          t = elongation.jde;
          add(t, std::string(planetName(planet)) + texts_[kElongations + side] +
                     base::zahlzutext(elongation.elongation, 4, 1) + "°");
        }
      }
    }
  }

  void moonPhases() {
    const int q = static_cast<int>(std::floor(4 * 12.3685 * (year_ - 2000) - 2.1));
    int phase = platform::floorMod(q, 4);
    int k = platform::floorDiv(q, 4);
    for (double t = 0; t <= end_;) {
      t = astro::MoonPhaseJDE(k, phase);
      add(t, texts_[kMoonPhases + phase]);
      if (++phase == 4) phase = 0, ++k;
    }
  }

  int year_;
  platform::Lines texts_;
  double start_, end_;  ///< New Year's Day of the year and of the next, 0 h zone time, as Julian days
  std::vector<Event> events_;
};

std::string eventLine(const Event& event, double deltaT) {
  constexpr const char* kWeekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  // A change of summer time keeps the date of its Sunday in every zone.
  const double local =
      event.show == Event::DateOnly ? std::floor(event.jde - deltaT + 0.5) : event.jde - deltaT + base::zeitzone / 24;
  std::string line = std::string(kWeekdays[astro::WeekdayFromJD(local) - 1]) + " " +
                     astro::AstroDateToText(astro::JDToAstroDate(local)) + "\t";
  if (event.show == Event::DateAndTime) line += clockText(astro::JDToDateTime(local));
  return line + "\t" + event.name;
}

void astronomischerkalender(TaskRun& run) {
  writeObserver(run);
  const int year = run.feld1begrenzen(-1000, 3000);
  platform::Lines texts = base::textlisteladen("astrokal");
  if (texts.size() < kTextCount) throw platform::Error("Die Liste \"astrokal\" ist unvollständig.");
  YearEvents collector(year, std::move(texts));
  const double deltaT =
      astro::DeltaTSeconds(astro::JulianCenturies2000((collector.start() + collector.end()) / 2)) / 86400;
  for (const Event& event : std::move(collector).collect()) run.add(eventLine(event, deltaT));
}

const TaskRegistration registration({.task = 1, .run = astronomischerkalender});

}  // namespace
}  // namespace topics::tasks
