#include "astro/windows/starmap/star_map_window.h"

#include <algorithm>

#include "astro/earth/night_theme.h"
#include "astro/planets/planet_data.h"
#include "astro/windows/angle_reading.h"
#include "astro/windows/picked_date.h"
#include "astro/windows/sheets/data_sheets.h"
#include "astro/windows/starmap/star_map_start.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/named_stars.h"
#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/julian_day.h"
#include "base/number_text.h"
#include "base/picture_note.h"
#include "base/picture_output.h"
#include "base/wheel_zoom.h"
#include "platform/ui/bitmap.h"

namespace astro {
namespace {

constexpr int kHelpContext = 187;
constexpr int kFrameMs = 16;
constexpr double kLeastZoom = 0.5, kGreatestZoom = 11.6375;
constexpr int kDeepSkyItem = kSkyBodies, kDeepSkyNamesItem = kSkyBodies + 1;
constexpr int kListedBodies = kMoon + 1;

struct Speed {
  const char* caption;
  double days;
};
constexpr double kMinute = 1.0 / (24 * 60);
constexpr Speed kSpeeds[] = {{"1 Minute", kMinute},
                             {"2 Minuten", 2 * kMinute},
                             {"5 Minuten", 5 * kMinute},
                             {"10 Minuten", 10 * kMinute},
                             {"20 Minuten", 20 * kMinute},
                             {"45 Minuten", 45 * kMinute},
                             {"90 Minuten", 90 * kMinute},
                             {"3 Stunden", 0.125},
                             {"6 Stunden", 0.25},
                             {"12 Stunden", 0.5},
                             {"1 Tag", 1},
                             {"2 Tage", 2},
                             {"4 Tage", 4},
                             {"1 Woche", 7},
                             {"2 Wochen", 14},
                             {"1 Monat", 30},
                             {"2 Monate", 61},
                             {"4 Monate", 122}};

/// Where the simulation puts the map's centre.
struct CenterMode {
  const char* caption;
  SkyPoint (*center)(SkyPoint current, double jd);
};

template <SkyBody body>
SkyPoint follow(SkyPoint, double jd) {
  return positionOf(body, jd);
}

SkyPoint oppositeTheSun(SkyPoint, double jd) {
  const SkyPoint sun = positionOf(kSun, jd);
  return {sun.longitude + 180, -sun.latitude};
}

template <int declination>
SkyPoint pole(SkyPoint, double jd) {
  return {planetenlaenge("Erde", jd), declination};
}

constexpr CenterMode kCenterModes[] = {
    {"Sonne", follow<kSun>},
    {"\"Gegensonne\"", oppositeTheSun},
    {"Merkur", follow<kMercury>},
    {"Venus", follow<kVenus>},
    {"Mars", follow<kMars>},
    {"Jupiter", follow<kJupiter>},
    {"Saturn", follow<kSaturn>},
    {"Uranus", follow<kUranus>},
    {"Neptun", follow<kNeptune>},
    {"Pluto", follow<kPluto>},
    {"Ceres", follow<kCeres>},
    {"Mond", follow<kMoon>},
    {"Himmelsnordpol", pole<90>},
    {"Himmelssüdpol", pole<-90>},
    {"Achse fest",
     [](SkyPoint current, double) {
       return SkyPoint{current.longitude + 0.2, current.latitude};
     }},
    {"Zentrum unbew.", [](SkyPoint current, double) { return current; }},
};

/// What the window remembers until the program ends.
struct {
  SphereMap map{.constellationNames = 2, .figures = true, .ecliptic = true};
  bool starInformation = true;
  bool inverted = false;
  int speed = 8;
  int timeDirection = 1;
  int yearDirection = 1;
} kept;

/// The last map, with the view and the stars as they are at first; the lines and labels stay as the user chose them.
SphereMap& reopenedMap() {
  const SphereMap last = kept.map;
  kept.map = {.center = starMapStartCenter,
              .constellationNames = last.constellationNames,
              .figures = last.figures,
              .boundaries = last.boundaries,
              .ecliptic = last.ecliptic,
              .zodiacSigns = last.zodiacSigns,
              .vernalPoint = last.vernalPoint};
  return kept.map;
}

int sign(int number) { return (number > 0) - (number < 0); }

}  // namespace

TForm31::TForm31() : ToolWindow("Sternkarte", kHelpContext), map_(reopenedMap()) {
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { malen(canvas); }));
  buildMenus();
  fillObjectLists();
  changeSpeed(0);
  S29.onClick = [] { kept.timeDirection *= -1; };
  LB1.onDoubleClick = D1.onClick;
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { dragPosition_.reset(); };
  PB1.onMouseWheel = [this](const ui::MouseEvent& mouse) { zoomBy(base::wheelMagnification(mouse)); };
}

void TForm31::buildMenus() {
  motionMenu_.add("Zeitlauf umkehren", [this] { S29.onClick(); });
  motionMenu_.add("Geschwindigkeit erhöhen", [this] { changeSpeed(1); });
  motionMenu_.add("Geschwindigkeit verringern", [this] { changeSpeed(-1); });

  const auto adjust = [this](int& value, int change, int low, int high) {
    return [=, this, &value] {
      value = std::clamp(value + change, low, high);
      redraw();
    };
  };
  constexpr int kFaintest = 20, kLargestDivisor = 19;
  viewMenu_.addSeparator();
  viewMenu_.add("schwächere Sterne", adjust(map_.magnitudeLimit, 1, 0, kFaintest));
  viewMenu_.add("hellere Sterne", adjust(map_.magnitudeLimit, -1, 0, kFaintest));
  viewMenu_.add("Sterne größer zeichnen", adjust(map_.starSizeDivisor, -1, 1, kLargestDivisor));
  viewMenu_.add("Sterne kleiner zeichnen", adjust(map_.starSizeDivisor, 1, 1, kLargestDivisor));
  addDisplaySwitches();
}

void TForm31::addDisplaySwitches() {
  using Labels = SphereMap::StarLabels;
  const auto addStarLabels = [this](std::string_view caption, Labels kind, std::string_view button) {
    switches_.add(
        caption, [this, kind] { return map_.starLabels == kind; },
        [this, kind] { map_.starLabels = map_.starLabels == kind ? Labels::None : kind; }, button);
  };
  switches_.add(
      "Planeten", [this] { return CL1.checked(kCeres); }, [this] { togglePlanets(); }, "Planeten");
  switches_.addFlag("Ekliptik", map_.ecliptic, "Ekliptik");
  switches_.addFlag("Koordinatennetz", map_.grid, "Netz");
  switches_.addFlag("Frühlingspunkt", map_.vernalPoint);
  switches_.addFlag("Tierkreiszeichen", map_.zodiacSigns);
  displayMenu_.addSeparator();
  switches_.addFlag("Sternbildlinien", map_.figures, "Linien");
  switches_.addFlag("Sternbildgrenzen", map_.boundaries, "Grenzen");
  switches_.addCycle("Sternbildnamen", map_.constellationNames, "Sternbilder");
  displayMenu_.addSeparator();
  addStarLabels("Sternnamen", Labels::Names, "Sterne");
  addStarLabels("Sternbezeichnung", Labels::GreekLetters, {});
  switches_.addFlag("farbige Sterne", map_.coloredStars);
  switches_.addFlag("Sterninformationen anzeigen", kept.starInformation);
  switches_.addFlag("Bild invertieren", kept.inverted);
}

void TForm31::fillObjectLists() {
  for (const CenterMode& mode : kCenterModes) CB1.add(mode.caption);
  CB1.setText("Venus");

  CL1.setItems(bodyNames(kCeres));
  CL1.setAllChecked(true);
  CL1.add("Nebel, Haufen");
  CL1.add("...Bezeichnung");
  CL1C();

  for (const std::string& name : bodyNames(kMoon)) LB1.add(name);
  for (const NamedStar& star : namedStars()) LB1.add(star.name);
}

void TForm31::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  malen(canvas);
  if (Timer1.running()) {
    canvas.font = {.size = 11, .color = night::kGold};
    canvas.brush = ui::Brush::clear();
    canvas.textOut(10, 10, base::jdzudatumtext(DateTimeToJD(clockTime() + timeOffset_)));
  }
  if (kept.inverted) base::bildinvertieren(PB1.bitmap());
}

void TForm31::malen(ui::Canvas& canvas) {
  map_.jd = julianDay();
  // A year that is no whole number draws no sky, only why.
  const base::FieldReading year =
      C1.checked() ? base::readFieldText(E3.text(), E3.fieldRule(), base::fieldName(E3)) : base::FieldReading{};
  if (!year.taken()) {
    drawn_ = {};
    night::paintSky(canvas);
    canvas.font = {.size = 11, .color = night::kGold};
    canvas.brush = ui::Brush::clear();
    // Below the date of a running animation, and broken into lines, so that a narrow map shows all of it.
    constexpr double kMargin = 20, kTop = 40;
    return base::writeNote(canvas, kMargin, kTop, canvas.width() - 2 * kMargin, year.refusal);
  }
  map_.equinox = C1.checked() ? std::optional(static_cast<int>(year.whole)) : std::nullopt;
  drawn_ = map_.draw(canvas);
}

TDateTime TForm31::clockTime() const { return midnightDate(dayNumber(dateOf(DP1))) + hoursOfDay(clockNow()) / 24; }

Place TForm31::clockPlace() const { return observerOnTheClock(clockTime() + timeOffset_); }

double TForm31::julianDay() const { return DateTimeToJD(clockTime() + timeOffset_ - clockPlace().zone / 24); }

void TForm31::toggleSimulation() {
  timeOffset_ = 0;
  Timer1.setInterval(S20.toggle() ? kFrameMs : 0);
  Timer2.stop();
  S4.setDown(false);
  redraw();
}

void TForm31::simulationStep() {
  timeOffset_ += kept.timeDirection * kSpeeds[kept.speed].days;
  map_.center = kCenterModes[std::max(0, CB1.index())].center(map_.center, julianDay());
  redraw();
}

void TForm31::changeSpeed(int steps) {
  kept.speed = std::clamp<int>(kept.speed + steps, 0, std::size(kSpeeds) - 1);
  P9.setCaption(kSpeeds[kept.speed].caption);
}

void TForm31::toggleEquinoxAnimation() {
  if (Timer1.running()) toggleSimulation();
  Timer2.setInterval(Timer2.running() ? 0 : kFrameMs);
  S4.setDown(Timer2.running());
}

void TForm31::equinoxStep() {
  constexpr int kYearsPerStep = 5, kTurningYear = 20000;
  const base::FieldReading typed = base::readFieldText(E3.text(), E3.fieldRule(), base::fieldName(E3));
  if (!typed.taken()) {  // the animation stops until a year is typed
    Timer2.stop();
    return S4.setDown(false);
  }
  const int year = static_cast<int>(typed.whole) + kYearsPerStep * kept.yearDirection;
  if (std::abs(year) > kTurningYear) kept.yearDirection *= -1;
  E3.setText(std::to_string(year));
}

void TForm31::zoomBy(double factor) {
  map_.zoom = std::clamp(map_.zoom * factor, kLeastZoom, kGreatestZoom);
  redraw();
}

void TForm31::shift(double ra, double dec) {
  map_.center = {map_.center.longitude + ra, map_.center.latitude + dec};
  redraw();
}

void TForm31::PB1MD(const ui::MouseEvent& mouse) {
  if (kept.starInformation && showObjectAt(PB1, mouse.position(), drawn_, clockTime() + timeOffset_, clockPlace())) {
    return;
  }
  dragPosition_ = mouse.position();
}

void TForm31::PB1MM(const ui::MouseEvent& mouse) {
  if (!dragPosition_) return;
  shift(sign(mouse.x - dragPosition_->x), sign(mouse.y - dragPosition_->y));
  dragPosition_ = mouse.position();
}

void TForm31::showObjectPosition() {
  const int index = LB1.index();
  if (index < 0) return;
  const auto [ra, dec] =
      index < kListedBodies ? positionOf(SkyBody(index), julianDay()) : namedStars().at(index - kListedBodies).position;
  E1.setText(base::stundentext(ra / kDegreesPerHour));
  E2.setText(base::gradtext(dec));
}

void TForm31::centerOnPosition() {
  constexpr int kPositionMissing = 68;
  if (E1.text().empty() || E2.text().empty()) return base::fehlermeldung(kPositionMissing);
  const double ra = base::readHours(E1, -kLongestTurn, kLongestTurn);
  const double dec = base::readAngle(E2, -90, 90);
  const Vec3 typed = directionOf(kDegreesPerHour * ra, dec);
  const Polar center = CartesianToPolar(map_.precession() * typed);
  map_.center = {center.longitude, center.latitude};
  redraw();
}

void TForm31::CL1C() {
  for (int body = 0; body < kSkyBodies; ++body) map_.bodies[body] = CL1.checked(body);
  map_.deepSky = CL1.checked(kDeepSkyItem);
  map_.deepSkyNames = CL1.checked(kDeepSkyNamesItem);
  switches_.refresh();
  redraw();
}

void TForm31::togglePlanets() {
  for (int body = 0; body < kSkyBodies; ++body) {
    if (body != kMoon) CL1.setChecked(body, !CL1.checked(body));
  }
  CL1C();
}

void TForm31::toggleSidePanel() {
  P6.setVisible(sidePanelItem_.toggle());
  S11.setGlyph(P6.visible() ? base::Glyph::PanelOpen : base::Glyph::PanelClosed);
}

void TForm31::toggleFullScreen() {
  const bool full = fullScreenItem_.toggle();
  toolBar.setVisible(!full);
  P4.setVisible(!full);
  setFullScreen(full);
}

}  // namespace astro
