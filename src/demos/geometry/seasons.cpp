// The Earth on its way round the Sun. Its axis keeps its direction, and that makes the seasons.

#include "astro/earth/globe.h"
#include "astro/moon_disc.h"
#include "astro/planets/planet_data.h"
#include "base/julian_day.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kYear = 2010;
constexpr int kDaysInYear = 365;
constexpr double kEarthRadius = 31;
/// The direction of the Earth's axis on the screen.
constexpr double kAxisAngle = toRadians(66);

struct Date {
  int day;
  int month;
};
constexpr Date kPerihelion{2, 1};
constexpr Date kAphelion{4, 7};

Date jahrestagzerlegen(int dayOfYear) {
  constexpr int monatslaengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Date date{dayOfYear, 1};
  while (date.month < 12 && date.day > monatslaengen[date.month - 1]) date.day -= monatslaengen[date.month++ - 1];
  return date;
}

std::string dateText(Date date) { return std::to_string(date.day) + "." + std::to_string(date.month) + "."; }
std::string tagdatumtext(const Scene&, int dayOfYear) { return dateText(jahrestagzerlegen(dayOfYear)); }

/// The orbit in an oblique view, with spring at the back.
struct Orbit {
  Vec2 sun;
  double a;
  double b;

  Vec2 atLongitude(double degrees) const {
    const Vec2 direction = heading(toRadians(degrees - 90));
    return sun + Vec2{a * direction.x, b * direction.y};
  }
  Vec2 on(Date date) const {
    return atLongitude(astro::planetenlaenge("Erde", base::jdausdatum(kYear, date.month, date.day)));
  }
};

/// The orbit spans the width less room for the Earth at either end, or, seen from higher up, as much as the height
/// less room for the dates above and below it lets it, whichever is less.
Orbit orbitOf(const Scene& s) {
  constexpr double kRoomBeside = 120;
  constexpr double kRoomAboveAndBelow = 150;
  const double tilt = std::sin(toRadians(s.regler2));
  const double across = std::max(s.malbreite - kRoomBeside, 0.0) / 2;
  const double down = std::max(s.malhoehe - kRoomAboveAndBelow, 0.0) / 2;
  const double a = s.regler3 / 100.0 * (tilt * across > down ? down / tilt : across);
  return {Vec2{s.malbreite, s.malhoehe} / 2, a, a * tilt};
}

/// The seasons that have passed since the beginning of spring, from 0 to 4.
double seasonsPassed(int dayOfYear) {
  constexpr int kBeginnings[] = {80, 172, 265, 355, 80 + kDaysInYear};
  const int day = dayOfYear < kBeginnings[0] ? dayOfYear + kDaysInYear : dayOfYear;
  int season = 0;
  while (season < 3 && day > kBeginnings[season + 1]) ++season;
  return season + 1.0 * (day - kBeginnings[season]) / (kBeginnings[season + 1] - kBeginnings[season]);
}

/// The night lies between the limb away from the Sun and the terminator, which crosses the disc twice a year.
void drawNight(TZeichenkontext& k, Vec2 earth, double seasons) {
  if (seasons == 0) return;
  const double limb = seasons <= 2 ? -1 : 1;
  const double terminator = seasons <= 2 ? seasons - 1 : seasons - 3;
  std::vector<Vec2> night = regularPolygon({{}, kEarthRadius + 0.5}, 60, kPi / 2);
  for (Vec2& point : night) point = earth + Vec2{std::abs(point.x) * (point.x < 0 ? limb : terminator), point.y};
  k.noPen().fill(astro::kNightShade.withAlpha(190)).polygon(night);
}

/// The continents, turned about the line of sight so that the poles lie on the tilted axis.
astro::Coastlines tiltedCoastlines() {
  astro::Coastlines coastlines = astro::coarseCoastlines();
  for (astro::Shore& shore : coastlines) {
    for (astro::Vec3& direction : shore.directions) {
      const Vec2 seen = rotated(Vec2{direction.y, direction.z}, kAxisAngle - kPi / 2);
      direction.y = seen.x;
      direction.z = seen.y;
    }
  }
  return coastlines;
}

void erdebildzeichnen(TZeichenkontext& k, Vec2 earth) {
  const bool nachtseite = k.cb2an;

  static const astro::Coastlines coastlines = tiltedCoastlines();
  astro::Globe(earth, kEarthRadius, {}).drawEarth(k.leinwand(), coastlines);
  if (nachtseite) drawNight(k, earth, seasonsPassed(k.regler1));
  k.pen(kYellow, 2);
  for (const Vec2 pole : {heading(kAxisAngle), -heading(kAxisAngle)}) {
    k.linieint(earth + pole * kEarthRadius, earth + pole * 50);
  }
}

void drawSun(TZeichenkontext& k, Vec2 sun) {
  constexpr double kRadius = 46;
  constexpr double kCorona = 96;
  k.noPen().fill(ui::Brush::radialGradient(sun, kCorona, kOrange, kOrange.withAlpha(0))).kreisreal(sun, kCorona);
  k.fill(ui::Brush::radialGradient(sun, kRadius, tint(kYellow, 0.15), kYellow)).kreisreal(sun, kRadius);
}

void drawGuides(TZeichenkontext& k, const Orbit& orbit) {
  k.dashed().linieint(orbit.on(kPerihelion), orbit.on(kAphelion));
  for (const double degrees : {0, 90}) k.linieint(orbit.atLongitude(degrees), orbit.atLongitude(degrees + 180));
  k.pen(kSilver).noFill().ellipse(orbit.sun, orbit.a, orbit.b);
}

void writeDates(TZeichenkontext& k, const Orbit& orbit) {
  k.font(kWhite);
  k.textschreiben(orbit.atLongitude(180) - Vec2{0, 54}, "Frühlingsanfang 20.3.", Anchor::Bottom);
  k.textschreiben(orbit.atLongitude(270) + Vec2{40, -4}, "Sommeranfang 21.6.", Anchor::BottomLeft);
  k.textschreiben(orbit.atLongitude(0) + Vec2{0, 54}, "Herbstanfang 22.9.", Anchor::Top);
  k.textschreiben(orbit.atLongitude(90) + Vec2{-40, 4}, "Winteranfang 22.12.", Anchor::TopRight);
  k.font(kSilver);
  k.textschreiben(midpoint(orbit.sun, orbit.on(kPerihelion)) - Vec2{0, 10}, "Perihel " + dateText(kPerihelion),
                  Anchor::Bottom);
  k.textschreiben(midpoint(orbit.sun, orbit.on(kAphelion)) + Vec2{0, 10}, "Aphel " + dateText(kAphelion),
                  Anchor::TopRight);
}

void jahreszeitenzeichnen(TZeichenkontext& k) {
  const bool beschriftung = k.cb1an;
  const bool bahnUndHilfslinien = k.cb3an;

  constexpr int kLastDayBehindSun = 160;
  const Orbit orbit = orbitOf(k);
  const Vec2 earth = orbit.on(jahrestagzerlegen(k.regler1));
  const bool behindSun = k.regler1 <= kLastDayBehindSun;

  k.leinwand().fillRect(k.bounds().inflated(1), ui::kBlack);
  if (bahnUndHilfslinien) drawGuides(k, orbit);
  if (behindSun) erdebildzeichnen(k, earth);
  drawSun(k, orbit.sun);
  if (!behindSun) erdebildzeichnen(k, earth);
  if (beschriftung) writeDates(k, orbit);
}

const Registration registration({
    .number = 245,
    .paint = jahreszeitenzeichnen,
    .centred = false,
    .labels = {{1, tagdatumtext}, {2, inDegrees()}, {3, withUnit(" %")}},
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
