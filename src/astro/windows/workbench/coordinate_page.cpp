#include "astro/windows/workbench/coordinate_page.h"

#include <algorithm>

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/moon_positions.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/planets/planet_data.h"
#include "astro/windows/angle_reading.h"
#include "astro/windows/starmap/star_map_start.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/named_stars.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/field_reading.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

enum class Notation { Degrees, Hours, Decimal };

struct SystemTexts {
  std::string_view name, longitude, latitude;
  Notation notation;  ///< of the longitude; the latitude is never in hours
  std::string_view longitudeName = longitude, latitudeName = latitude;  ///< in messages
};

/// In the order of `SkySystem`.
constexpr SystemTexts kSystems[] = {
    {"Horizontkoordinaten", "Azimut", "Höhe", Notation::Degrees},
    {"rotierende Äquatorkoordinaten", "Rektaszension", "Deklination", Notation::Hours},
    {"ruhende Äquatorkoordinaten", "Stundenwinkel", "Deklination", Notation::Hours},
    {"galaktische Koordinaten", "Länge in °", "Breite in °", Notation::Decimal, "galaktische Länge",
     "galaktische Breite"},
    {"ekliptische Koordinaten", "Länge in °", "Breite in °", Notation::Decimal, "ekliptische Länge",
     "ekliptische Breite"},
};

const SystemTexts& textsOf(SkySystem system) { return kSystems[static_cast<std::size_t>(system)]; }

/// They head the list of objects, after the entry for none.
constexpr std::array<std::string_view, 9> kBodies{"Jupiter", "Mars",  "Merkur", "Mond", "Neptun",
                                                  "Saturn",  "Sonne", "Uranus", "Venus"};

constexpr double kPole = 90;

ui::Options angleRule(Notation notation, double bound) {
  return notation == Notation::Decimal ? ui::takesNumber(-bound, bound) : ui::takesText();
}

/// Degrees or hours, as a number or in the marks that the layer's reader of angles knows.
double ReadAngleText(const ui::Edit& edit, Notation notation, double bound) {
  switch (notation) {
    case Notation::Decimal: return base::readNumber(edit, -bound, bound);
    case Notation::Hours: return base::readHours(edit, -bound, bound);
    case Notation::Degrees: break;
  }
  return base::readAngle(edit, -bound, bound);
}

/// The Sun's and the Moon's theories give places of the date, the planets' elements places for J2000.
SkyPoint bodyPosition(std::string_view name, double jd) {
  if (name == "Mond") {
    const MoonPlace moon = mondpositionkurz(jd);
    return {moon.ra, moon.dec};
  }
  if (name == "Sonne") {
    const TBodyPosition sun = SunPosition(JDToDateTime(jd));
    return {NormalizeDegrees(sun.ra), sun.dec};
  }
  const TPlanetenDaten planet = planetendaten(name, jd, 0, 0, 0);
  return precessedTo({planet.ra, planet.dec}, 0, jd);
}

}  // namespace

CoordinatePage::SystemFields::SystemFields(ui::Container& parent, SkySystem system)
    : system(system),
      chosen(parent, textsOf(system).name, system == SkySystem::Equatorial, {}, ui::width(250)),
      longitudeCaption_(parent, textsOf(system).longitude, ui::alignRight()),
      longitude_(parent, "", "",
                 ui::width(140) | ui::name(textsOf(system).longitude) |
                     angleRule(textsOf(system).notation, kLongestTurn) |
                     ui::messageName(textsOf(system).longitudeName)),
      latitudeCaption_(parent, textsOf(system).latitude, ui::alignRight() | ui::width(100)),
      latitude_(parent, "", "",
                ui::width(140) | ui::name(textsOf(system).latitude) | angleRule(textsOf(system).notation, kPole) |
                    ui::messageName(textsOf(system).latitudeName)) {}

SkyPoint CoordinatePage::SystemFields::read() const {
  const Notation notation = textsOf(system).notation;
  const double longitude = ReadAngleText(longitude_, notation, kLongestTurn);
  // A declination is in degrees also where its right ascension or hour angle is in hours.
  const double latitude = ReadAngleText(latitude_, notation == Notation::Hours ? Notation::Degrees : notation, kPole);
  return {notation == Notation::Hours ? kDegreesPerHour * wrap(longitude, 24) : NormalizeDegrees(longitude), latitude};
}

void CoordinatePage::SystemFields::clear() {
  longitude_.clear();
  latitude_.clear();
}

void CoordinatePage::SystemFields::write(SkyPoint point) {
  const Notation notation = textsOf(system).notation;
  const auto degreesText = [notation](double degrees) {
    return notation == Notation::Decimal ? base::zahlzutext(degrees, 1, 5) : base::gradtext(degrees);
  };
  longitude_.setText(notation == Notation::Hours ? base::stundentext(point.longitude / kDegreesPerHour)
                                                 : degreesText(point.longitude));
  latitude_.setText(degreesText(point.latitude));
}

CoordinatePage::CoordinatePage(base::PageWindow& window) : Page(window), observer_(window, [this] { D8C(); }) {
  onEnter = [this] { D8C(); };
  // Five systems side by side with the list of objects, and room for the lists of stars below.
  window.setMinimumSize({980, 640});
  for (std::size_t i = 0; i < std::size(kSystems); ++i) systems_.emplace_back(systemTable_, static_cast<SkySystem>(i));
  LB4.add(" -");
  for (const std::string_view body : kBodies) LB4.add(" " + std::string(body));
  for (const NamedStar& star : namedStars()) LB4.add(star.name);
  LB4.setIndex(1);
  LB4C();
  D8C();
  P16.D10C();
}

double CoordinatePage::julianDay() const {
  const Moment moment = moment_.moment();
  return moment.julianDay(clockZone(observer().zone, moment.date));
}

double CoordinatePage::siderealTime(double longitude) const {
  return siderealTimeAt(JDToDateTime(julianDay()), longitude);
}

void CoordinatePage::D8C() {
  // A refused entry leaves no place of the last one in the other systems.
  L15.setCaption("");
  L14.setCaption("");
  const SystemFields& source =
      *std::ranges::find_if(systems_, [](const SystemFields& fields) { return fields.chosen.checked(); });
  for (SystemFields& fields : systems_) {
    if (&fields != &source) fields.clear();
  }
  const Moment moment = moment_.moment();
  const SkyPoint point = source.read();

  const GeoPoint site = observer().position;
  L16.setCaption(observerCaption());
  const LocalFrame frame{siderealTime(site.longitude), site.latitude};
  const int minutes = platform::roundToInt(60 * frame.siderealTime);
  L15.setCaption("Julianisches Datum " + base::zahlzutext(moment.julianDay(0), 1, 3));
  L14.setCaption(fmt::format("Sternzeit {:2}h {:2}", minutes / 60 % 24, minutes % 60));
  for (SystemFields& fields : systems_) {
    if (&fields != &source) fields.write(TransformCoordinates(point, source.system, fields.system, frame));
  }
}

void CoordinatePage::LB4C() {
  if (LB4.index() <= 0) return;
  const std::size_t object = LB4.index() - 1;
  const double jd = julianDay();
  equatorial().write(object < kBodies.size() ? bodyPosition(kBodies[object], jd)
                                             : placeOfDate(namedStars().at(object - kBodies.size()), jd));
}

void CoordinatePage::momentChanged() {
  if (moment_.followsClock()) LB4C();
  D8C();
}

void CoordinatePage::D9C() { showStarMapAt(equatorial().read()); }

const base::PageRegistration<CoordinatePage> registration({.program = TForm37::kProgram,
                                                           .page = TForm37::kCoordinates,
                                                           .title = "Astronomische Koordinaten",
                                                           .helpContext = 301});

}  // namespace astro
