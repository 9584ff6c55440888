// Venus, the Earth and Jupiter on their circles: conjunctions, oppositions, and synodic and sidereal time.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

struct Planet {
  const char* name;
  double radius;  ///< In units of the design square.
  double rate;    ///< Radians in a unit of time.
  double year;    ///< In days.
  Color color;
  const char* nearName = "";  ///< When it stands in line with the Earth on the same side of the Sun.
  const char* farName = "";   ///< The same on the other side.
};

constexpr Planet kEarth{"Erde", 100, 8.3, 365.25, kBlue};
constexpr std::array kNeighbours{
    Planet{"Venus", 50, 13.5, 224.62875, kOrange, "Venus untere Konjunktion", "Venus obere Konjunktion"},
    Planet{"Jupiter", 175, 0.7, 4334.42175, kGreen, "Jupiter Opposition", "Jupiter Konjunktion"}};

/// Keeps a moment that was hit exactly from counting as just before or just after itself.
constexpr double kRounding = 1e-9;

double synodicPeriod(const Planet& planet) { return kFullTurn / std::abs(planet.rate - kEarth.rate); }

/// How much of the current period has passed; at its very end that is 1, not 0.
double shareOfPeriod(double time, double period) {
  return time / period - std::max(std::ceil(time / period - kRounding) - 1, 0.0);
}

/// When the planet next stands in line with the Sun and the Earth.
double nextAlignment(const Planet& planet, double time) {
  const double interval = synodicPeriod(planet) / 2;
  return (std::floor(time / interval + kRounding) + 1) * interval;
}

Vec2 sunOf(const Scene& s) { return s.design(205, 200); }
Circle orbitOf(const Scene& s, const Planet& planet) { return {sunOf(s), s.skalierenreal(planet.radius)}; }
Vec2 placeOf(const Scene& s, const Planet& planet) {
  return orbitOf(s, planet).at(kPi + planet.rate * s.simulationszeit);
}

void gestirnzeichnen(TZeichenkontext& k, const Planet& planet) {
  k.ball(placeOf(k, planet), 10, planet.color);
  k.font(kInk).textschreiben(placeOf(k, planet) + Vec2{8, 8}, planet.name);
}

void noteTimes(TZeichenkontext& k, const Planet& planet) {
  const auto days = [](double value) { return zahlzutext(value, 1, 0) + " Tage"; };
  const double synodicDays = synodicPeriod(planet) * kEarth.rate / kFullTurn * kEarth.year;
  k.note(planet.name, planet.color);
  k.note("synodische Zeit " + days(shareOfPeriod(k.simulationszeit, synodicPeriod(planet)) * synodicDays));
  k.note("siderische Zeit " + days(shareOfPeriod(k.simulationszeit, kFullTurn / planet.rate) * planet.year));
}

void drawConfiguration(TZeichenkontext& k, const Planet& planet, double textRow) {
  const Vec2 earth = placeOf(k, kEarth);
  const Vec2 place = placeOf(k, planet);
  const double angle = toDegrees(innerAngle(place, sunOf(k), earth));
  k.pen(kNavy, kNormal, PenStyle::Dash);
  if (std::abs(angle - 90) < 4) k.polyline({place, sunOf(k), earth});
  if (angle >= 3 && angle <= 177) return;
  k.linieintversetzt(place, earth);
  k.font(planet.color, 11, true);
  k.textschreiben(k.screen(k.malbreite - 16, textRow), angle < 90 ? planet.nearName : planet.farName, Anchor::TopRight);
}

void planetenstellungenzeichnen(TZeichenkontext& k) {
  props::layPaper(k);
  k.pen(kGray, kThin);
  for (const Planet& planet : {kNeighbours[0], kEarth, kNeighbours[1]}) k.kreisrealversetzt(orbitOf(k, planet));
  for (double textRow = 14; const Planet& planet : kNeighbours) {
    noteTimes(k, planet);
    drawConfiguration(k, planet, textRow);
    textRow += 22;
  }
  k.ball(sunOf(k), 18, kYellow);
  for (const Planet& planet : {kNeighbours[0], kEarth, kNeighbours[1]}) gestirnzeichnen(k, planet);
}

/// A step ends early at an alignment, so that none is missed however long the steps are.
void orbit(Scene& s) {
  const bool beiStellungenAnhalten = s.cb1an;

  const double now = s.simulationszeit;
  const double alignment = std::min(nextAlignment(kNeighbours[0], now), nextAlignment(kNeighbours[1], now));
  s.simulationszeit = std::min(now + 0.002 * s.simulationsschritt, alignment);
  if (beiStellungenAnhalten && s.simulationszeit == alignment) s.simulationlaeuft = false;
}

const Registration registration({.number = 68, .paint = planetenstellungenzeichnen, .step = orbit});

}  // namespace
}  // namespace demos
