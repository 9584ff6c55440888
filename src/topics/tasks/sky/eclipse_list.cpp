// The solar or lunar eclipses of a range of years on the observer's clock, with what the observer sees of them.

#include <cmath>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/eclipses.h"
#include "astro/algorithms/rise_set.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/earth/solar_eclipse.h"
#include "astro/windows/workbench/eclipse_texts.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "topics/tasks/sky/sky_lines.h"

namespace topics::tasks {
namespace {

using astro::DailyEvent;
using astro::Syzygy;
using astro::TDateTime;

constexpr int kMaxEclipses = 32000;
constexpr const char* kIndent = "      ";

std::string kindText(Syzygy::Kind kind) {
  switch (kind) {
    case Syzygy::kPartial: return "partiell";
    case Syzygy::kNonCentral: return "nicht zentral";
    case Syzygy::kAnnular: return "ringförmig";
    case Syzygy::kAnnularTotal: return "total-ringförmig";
    case Syzygy::kTotal: return "total";
    case Syzygy::kPenumbral: return "Halbschatten";
    default: return "";
  }
}

/// The Moon's umbra covers it wholly only where the umbral magnitude reaches 1; the syzygy tells only that it enters.
std::string lunarKindText(const Syzygy& eclipse) {
  if (eclipse.kind != Syzygy::kUmbral) return kindText(eclipse.kind);
  const astro::Eclipse found =
      astro::NextLunarEclipse(astro::ShadowModel::Danjon, astro::DateTimeToJD(eclipse.date) - 1);
  return found.kind == astro::Eclipse::kTotal ? "total" : "partiell";
}

/// Date, time and kind; the eclipses are found in dynamical time and shown in the observer's.
std::string eclipseHead(TDateTime universal, const std::string& kind, LocalTime& local) {
  local = localTimeOf(universal);
  return longDateText(local.date) + "\t" + clockText(local.date) + (local.summer ? " SZ" : "") + "\t" + kind;
}

/// Every rise or set of the day; far north there can be two.
std::string moonEventText(DailyEvent event, TDateTime day, const LocalTime& eclipse) {
  std::string text;
  for (const TDateTime time :
       astro::RiseSetTransitsWithin(astro::Luminary::Moon, event, day, base::geobreite, westLongitude())) {
    const TDateTime local = time + base::zeitzone / 24 + (eclipse.summer ? 1.0 / 24 : 0);
    text += (text.empty() ? "" : "; ") + clockText(local) + (eclipse.summer ? " SZ" : "");
  }
  return text.empty() ? "-" : text;
}

void lunarEclipse(TaskRun& run, const Syzygy& eclipse) {
  const TDateTime universal = astro::UniversalFromDynamical(eclipse.date);
  LocalTime local;
  std::string line = eclipseHead(universal, lunarKindText(eclipse), local);
  const astro::Horizontal moon = astro::MoonHorizontalPosition(universal, westLongitude(), base::geobreite);
  if (moon.altitude < 2) {
    line += "\tunsichtbar";
    if (moon.altitude > -4) line += "\tAufgang bedeckt";
    if (!run.checked(1)) run.add(std::move(line));
    return;
  }
  run.add(line + "\tAzimut " + base::zahlzutextp0(moon.azimuth) + "°\tHöhe " + base::zahlzutextp0(moon.altitude) + "°");
  const TDateTime day = std::floor(universal);
  run.add("\t\t\tAufgang " + moonEventText(DailyEvent::Rise, day, local) + "\tUntergang " +
          moonEventText(DailyEvent::Set, day, local));
}

/// The lines that say what the observer sees, below the eclipse's line.
void localCircumstances(TaskRun& run, const astro::LocalEclipse& seen) {
  for (std::string line : astro::LocalCircumstancesReport(seen)) {
    if (seen.phase == astro::LocalEclipse::kNotSeen) line = "Am Beobachtungsort ist die Finsternis nicht zu sehen";
    if (line.find("Kontakt") != std::string::npos) line += " (MEZ +1 Stunde, MESZ +2 Stunden)";
    run.add(kIndent + line);
  }
}

void solarEclipse(TaskRun& run, const Syzygy& eclipse) {
  const TDateTime universal = astro::UniversalFromDynamical(eclipse.date);
  LocalTime local;
  std::string line = eclipseHead(universal, kindText(eclipse.kind), local);
  // Seen here when the Sun is up at one of the contacts, even if it is down at the greatest eclipse on Earth.
  const astro::LocalEclipse seen = astro::LocalContacts(eclipse.date, {base::geobreite, base::geolaenge});
  if (seen.phase == astro::LocalEclipse::kNotSeen) {
    const double sun = astro::SunHorizontalPosition(universal, westLongitude(), base::geobreite).altitude;
    if (sun < 1) {
      if (!run.checked(1)) run.add(line + "\tunsichtbar");
      return;
    }
    if (base::geobreite >= 0 && eclipse.gammaNegative) line += "\tsichtbar auf Südhalbkugel";
    if (base::geobreite < 0 && !eclipse.gammaNegative) line += "\tsichtbar auf Nordhalbkugel";
    if (run.checked(1) && line.find("sichtbar") != std::string::npos) return;
  }
  run.add(std::move(line));
  localCircumstances(run, seen);
}

void finsternisliste(TaskRun& run) {
  const bool solar = run.choice() == 0;
  const int firstYear = run.feld1begrenzen(1600, 3000);
  writeObserver(run);
  const int lastYear = solar ? run.feld2begrenzen(firstYear + 100, 3000) : run.feld2begrenzen(1600, 3000);
  const TDateTime start = astro::CalendarToDateTime(firstYear, 1, 1);
  const double span = (lastYear - firstYear + 1) * 366.0;
  TDateTime t = start;
  int count = 0;
  do {
    const Syzygy syzygy = solar ? astro::NextSyzygyEclipse(t, true) : astro::LunarEclipseNear(t);
    t = syzygy.date;
    if (syzygy.kind != Syzygy::kNone) {
      solar ? solarEclipse(run, syzygy) : lunarEclipse(run, syzygy);
      ++count;
    }
    t += 1;
    if (!run.fortschrittzeigen((t - start) / span)) return;
  } while (t - start <= span && !run.stopped() && count <= kMaxEclipses);
}

const TaskRegistration registration({.task = 10, .run = finsternisliste});

}  // namespace
}  // namespace topics::tasks
