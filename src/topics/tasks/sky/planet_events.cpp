// Oppositions and conjunctions of the planets over a range of years, each with the moment and size of the planet's
// least or greatest distance from the Earth.

#include "astro/algorithms/planet_events.h"

#include <string_view>

#include "astro/planets/planet_data.h"
#include "base/globals.h"
#include "base/julian_day.h"
#include "base/number_text.h"
#include "topics/tasks/sky/sky_lines.h"

namespace topics::tasks {
namespace {

using astro::Body;

constexpr double kAstronomicalUnit = 149.59787;  // millions of kilometres
constexpr double kStep = 0.02;                   // days
constexpr int kMaxSteps = 5000;                  // a hundred days from the event: far beyond any planet's offset
constexpr int kMaxEvents = 32000;

struct Planet {
  Body body;
  std::string_view name;
  double nearLimit;  ///< millions of kilometres: with the box, only events nearer than this
  double farLimit;   ///< only conjunctions farther than this
};

constexpr Planet kMars{Body::Mars, "Mars", 56, 400};
constexpr Planet kMercury{Body::Mercury, "Merkur", 84, 0};
constexpr Planet kVenus{Body::Venus, "Venus", 40, 0};
constexpr Planet kJupiter{Body::Jupiter, "Jupiter", 592, 965};
constexpr Planet kSaturn{Body::Saturn, "Saturn", 1200, 0};

double distance(const Planet& planet, double jd) {
  return astro::planetendaten(planet.name, jd, base::geobreite, base::geolaenge, base::zeitzone).rerde;
}

/// The offset s of the extreme distance before the event (after it where s is negative), in steps of 0.02 day. A far
/// planet takes thousands of steps, so the window works meanwhile.
double extremeOffset(TaskRun& run, const Planet& planet, double jde, bool nearest) {
  const auto better = [&](double a, double b) { return nearest ? a < b : a > b; };
  const double d0 = distance(planet, jde);
  const double direction = better(distance(planet, jde - kStep), d0) ? 1 : -1;
  double s = 0, best = d0;
  for (int i = 1; i <= kMaxSteps && run.keepGoing(); ++i) {
    const double d = distance(planet, jde - direction * i * kStep);
    if (!better(d, best)) break;
    best = d;
    s = direction * i * kStep;
  }
  return s;
}

/// One planet's events of one kind: its oppositions or inferior conjunctions (`nearest`), or its conjunctions with
/// the Sun, at which it is farthest from the Earth.
void listEvents(TaskRun& run, const Planet& planet, bool nearest, int& count) {
  const int firstYear = run.feld1begrenzen(-2000, 4000);
  const int lastYear = run.feld2begrenzen(firstYear + 10, 4010);
  const int event = nearest ? astro::kOpposition : astro::kConjunction;
  double limit = nearest ? 10000 : 0;
  if (run.checked(1)) limit = nearest ? planet.nearLimit : planet.farLimit;
  limit /= kAstronomicalUnit;
  const double end = base::jdausdatum(lastYear, 1, 1);
  int k = astro::PlanetEventCycle(firstYear, planet.body, event);
  double jde = 0;
  do {
    jde = astro::ConjunctionOppositionJDE(planet.body, event, k++);
    const double s = extremeOffset(run, planet, jde, nearest);
    if (run.stopped()) return;  // no line with an extreme that was not found
    const double d = distance(planet, jde - s);
    if (nearest ? d < limit : d > limit)
      run.add(base::jdzudatumtext(jde) + "\t" + base::zahlzutext(jde, 1, 3) + "\t" + base::jdzudatumzeittext(jde - s) +
              "\t" + base::zahlzutext(d * kAstronomicalUnit, 1, 1) + " Millionen km");
    if (!run.fortschrittzeigen(++count / double(kMaxEvents))) return;
  } while (jde <= end && !run.stopped() && count <= kMaxEvents);
}

void planetenereignisse(TaskRun& run) {
  run.tabWidth = 150;
  int count = 0;
  const auto block = [&](const char* heading, const Planet& planet, bool nearest, bool gap = true) {
    if (run.stopped()) return;
    run.add(heading);
    listEvents(run, planet, nearest, count);
    if (gap) run.add("");
  };
  if (run.choice() == 1) {
    block("Marsopposition", kMars, true);
    block("Jupiteropposition", kJupiter, true);
    block("Saturnopposition", kSaturn, true, false);
  } else {
    block("untere Venuskonjunktion", kVenus, true);
    block("Marskonjunktion", kMars, false);
    block("Jupiterkonjunktion", kJupiter, false);
    block("untere Merkurkonjunktion", kMercury, true, false);
  }
}

const TaskRegistration registration({.task = 31, .run = planetenereignisse});

}  // namespace
}  // namespace topics::tasks
