// The three anomalies of a point on an ellipse, and Kepler's laws of planetary motion.

#include "astro/positional/kepler.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// The eccentric anomaly E in [0, 2π) with E − e · sin E = M. An ellipse that is flattened to a segment counts as a
/// very slim one.
double keplergleichungloesen(double meanAnomaly, double e) {
  constexpr double kSlimmest = 0.999999;
  return toRadians(astro::EccentricAnomaly(toDegrees(meanAnomaly), std::min(e, kSlimmest)));
}

// The ellipse from its two circles

constexpr double kSmallUnit = 25;

struct TwoCircles {
  Circle outer;
  Circle inner;
  double focalDistance = std::sqrt(std::abs(square(outer.radius) - square(inner.radius)));

  double eccentricity() const { return focalDistance / outer.radius; }
  Vec2 focus() const { return outer.center + Vec2{focalDistance, 0}; }
  Vec2 at(double eccentricAnomaly) const { return {outer.at(eccentricAnomaly).x, inner.at(eccentricAnomaly).y}; }
};

/// Each in (−π, π].
struct Anomalies {
  double eccentric;
  double mean;
  double trueOne;
};

Anomalies anomaliesAt(const TwoCircles& ellipse, double angle) {
  const double eccentric = std::remainder(angle, kFullTurn);
  const double e = ellipse.eccentricity();
  return {eccentric, eccentric - e * std::sin(eccentric),
          2 * std::atan2(std::sqrt(1 + e) * std::sin(eccentric / 2), std::sqrt(1 - e) * std::cos(eccentric / 2))};
}

void drawAnomalies(TZeichenkontext& k, const TwoCircles& ellipse, const Anomalies& anomalies) {
  const auto mark = [&](Vec2 vertex, double angle, Color color, double radius) {
    k.pen(color, kThin).fill(tint(color, 0.35)).sector({vertex, radius}, 0, wrap(angle, kFullTurn));
  };
  mark(k.origin(), anomalies.eccentric, kGreen, 45);
  mark(k.origin(), anomalies.mean, kTeal, 30);
  mark(ellipse.focus(), anomalies.trueOne, kOrange, 30);
  k.pen(kTeal).noFill().linieintversetzt(k.origin(), ellipse.outer.at(anomalies.mean));
}

void noteMeasures(TZeichenkontext& k, const TwoCircles& ellipse, const Anomalies& anomalies) {
  const bool anomalien = k.cb3an;

  k.note("Halbachse a " + zahlzutext2(ellipse.outer.radius / kSmallUnit));
  k.note("Halbachse b " + zahlzutext2(ellipse.inner.radius / kSmallUnit));
  k.note("Exzentrizität " + zahlzutext2(ellipse.eccentricity()));
  if (!anomalien) return;
  k.note("exzentr. Anomalie E " + winkelzutext(anomalies.eccentric, 1, 2) + "°", kGreen);
  k.note("mittlere Anomalie M " + winkelzutext(anomalies.mean, 1, 2) + "°", kTeal);
  k.note("wahre Anomalie T " + winkelzutext(anomalies.trueOne, 1, 2) + "°", kOrange);
}

void ellipsenzweikreiskonstruktionzeichnen(TZeichenkontext& k) {
  const bool ganzeEllipse = k.cb1an;
  const bool dickeEllipse = k.cb2an;
  const bool anomalien = k.cb3an;
  const bool groessenAnzeigen = k.cb4an;

  const Vec2 center = k.origin();
  const TwoCircles ellipse{{center, distance(center, k.punktmenge[2])}, {center, distance(center, k.punktmenge[1])}};
  if (k.achsenschalter) k.axes({.origin = center, .step = Vec2{kUnit, kUnit} / kSmallUnit});
  if (ellipse.outer.radius == 0) return k.punktezeichnen();

  const double given = toRadians(k.regler1);
  const double angle = k.r2an ? keplergleichungloesen(given, ellipse.eccentricity()) : given;
  const Anomalies anomalies = anomaliesAt(ellipse, angle);
  const Vec2 p = ellipse.at(angle);
  const Vec2 q = ellipse.inner.at(angle);
  const Vec2 r = ellipse.outer.at(angle);
  const Vec2 radiusEnd = k.r1an ? q : r;

  if (anomalien) drawAnomalies(k, ellipse, anomalies);
  k.pen(kGreen).kreisrealversetzt(ellipse.inner);
  k.pen(kRed).kreisrealversetzt(ellipse.outer);
  k.pen(kBlue, curveWidth(dickeEllipse))
      .curve([&](double t) { return ellipse.at(t); }, 0, ganzeEllipse ? kFullTurn : angle);
  k.pen(kGray, kThin).linieintversetzt({center.x, p.y}, p);
  k.linieintversetzt({p.x, center.y}, {p.x, radiusEnd.y});
  k.pen(kInk).linieintversetzt(center, radiusEnd);
  k.pen(kOrange).linieintversetzt(ellipse.focus(), p);

  k.point(q, "Q");
  k.point(r, "R");
  k.point(p, "P");
  k.point(center, "M");
  k.point(ellipse.focus(), "F");
  if (anomalien) k.point(ellipse.outer.at(anomalies.mean), "X");
  k.punktezeichnen();
  if (groessenAnzeigen) noteMeasures(k, ellipse, anomalies);
}

/// Point 1 stays left of the centre, point 2 right of it and at least as far away.
void keepCirclesNested(Scene& s, const Drag& drag) {
  const double inner = s.mitte - s.punktmenge[1].x;
  const double outer = s.punktmenge[2].x - s.mitte;
  s.punktmenge[drag.point] = s.origin(drag.point == 1 ? -limited(inner, 0, outer) : std::max(outer, inner));
}

// Kepler's laws

constexpr double kOrbitUnit = 100;
/// (1/2)^(2/3): the size of an orbit with half the period.
constexpr double kHalfPeriodScale = 0.6299605249474366;

/// Its perihelion lies on the left, and it is run clockwise.
struct Orbit {
  Vec2 sun;
  double a;
  double eccentricity;
  double b = a * std::sqrt(1 - square(eccentricity));
  double c = a * eccentricity;
  Vec2 center = sun + Vec2{c, 0};

  double eccentricAnomaly(double meanDegrees) const {
    return keplergleichungloesen(toRadians(meanDegrees), eccentricity);
  }
  Vec2 at(double eccentric) const { return center - Vec2{a * std::cos(eccentric), b * std::sin(eccentric)}; }
  Vec2 planet(double meanDegrees) const { return at(eccentricAnomaly(meanDegrees)); }
};

double eccentricityFrom(int percent) { return limited(percent, 0, 99) / 100; }

/// The orbit as large as the picture holds it about its centre, with room for the texts beside and below. With the
/// third law shown the second orbit, of the half period about the same sun, must fit too: it reaches a₂(1 − e₂) to
/// the left of the sun and a₂(1 + e₂) to the right, while the first reaches a to either side of its centre.
Orbit largestOrbit(const Scene& s) {
  const double e = eccentricityFrom(s.regler1);
  double across = 1;
  double down = std::sqrt(1 - e * e);
  if (s.r3an) {
    const double second = eccentricityFrom(s.regler3);
    across = std::max({across, e + kHalfPeriodScale * (1 - second), kHalfPeriodScale * (1 + second) - e});
    down = std::max(down, kHalfPeriodScale * std::sqrt(1 - second * second));
  }
  const double a = std::max(std::min((s.malbreite - 150) / 2.0 / across, (s.malhoehe - 100) / 2.0 / down), 1.0);
  return {s.bounds().center() - Vec2{a * e, 0}, a, e};
}

/// The area that is swept from the mean anomaly `start` on. It grows for a fixed time, and is wiped late in the year.
void drawSweptArea(TZeichenkontext& k, const Orbit& orbit, double start, Color color) {
  constexpr double kSpan = 30;
  constexpr int kWipedAfter = 300;
  constexpr int kArcSteps = 60;
  if (k.regler2 <= start || k.regler2 > kWipedAfter) return;
  const double first = orbit.eccentricAnomaly(start);
  const double last = orbit.eccentricAnomaly(std::min<double>(k.regler2, start + kSpan));
  std::vector<Vec2> outline{orbit.sun};
  for (int i = 0; i <= kArcSteps; ++i) outline.push_back(orbit.at(std::lerp(first, last, 1.0 * i / kArcSteps)));
  k.pen(kGray, kThin).fill(glaze(color, 0.4)).polygon(outline);
}

void drawOrbitMeasures(TZeichenkontext& k, const Orbit& orbit, Vec2 planet) {
  const Vec2 center = orbit.center;
  const auto measure = [&](Vec2 from, Vec2 to, Color color, std::string_view name, Vec2 aside) {
    k.pen(color, kThick).linieint(from, to);
    k.font(color, 11).textschreiben(midpoint(from, to) + aside, name, Anchor::Center);
  };
  measure(center + Vec2{-orbit.a, 2}, center + Vec2{0, 2}, kNavy, "a", {0, 12});
  measure(center, center - Vec2{0, orbit.b}, kRed, "b", {12, 0});
  measure(center - Vec2{orbit.c, 1}, center - Vec2{0, 1}, kGreen, "e", {0, -12});
  k.pen(kMagenta, kThin).pfeil(center, planet);
  // The mean anomaly runs on the circle about the centre with radius a, from the perihelion on.
  const Vec2 meanPosition = center + orbit.a * heading(kPi - toRadians(k.regler2));
  k.dashed(kMagenta).linieint(center, meanPosition);
  k.angleMark(meanPosition, center, center - Vec2{1, 0}, kMagenta, "M");
}

void drawBody(TZeichenkontext& k, Vec2 at, double radius, Color color, std::string_view name) {
  k.ball(at, radius, color);
  k.font(kInk).textschreiben(at + Vec2{0, radius + 3}, name, Anchor::Top);
}

void drawSun(TZeichenkontext& k, Vec2 at) {
  constexpr double kGlow = 28;
  k.noPen().fill(ui::Brush::radialGradient(at, kGlow, kYellow, kYellow.withAlpha(0))).kreisreal(at, kGlow);
  drawBody(k, at, 11, kYellow, "Sonne");
}

std::string_view chosenLaw(const Scene& s) {
  if (s.r3an) {
    return "Der Quotient aus dem Quadrat der Umlaufzeit und der 3. Potenz der großen Halbachse ist für alle Planeten "
           "konstant.";
  }
  if (s.r2an) return "Der Leitstrahl von der Sonne zum Planeten überstreicht in gleichen Zeiten gleiche Flächen.";
  return "Die Bahnen der Planeten sind Ellipsen, in deren einem Brennpunkt die Sonne steht.";
}

void writeOrbitTexts(TZeichenkontext& k, const Orbit& orbit, Vec2 planet) {
  const double r = distance(orbit.sun, planet);
  k.note("Halbachse a = " + zahlzutext2(orbit.a / kOrbitUnit), kNavy);
  k.note("Halbachse b = " + zahlzutext2(orbit.b / kOrbitUnit), kRed);
  k.note("Exzentrizität e = " + zahlzutext2(orbit.c / kOrbitUnit), kGreen);
  k.note("numer. Exzentrizität = " + zahlzutext2(orbit.eccentricity));
  k.note("exzentr. Anomalie = " + winkelzutext(orbit.eccentricAnomaly(k.regler2), 1, 1) + "°", kMagenta);
  k.note("Sonnenabstand = " + zahlzutext2(r / kOrbitUnit), kMaroon);
  k.note("Geschwindigkeit = " + zahlzutext(100 * std::sqrt(2 / r - 1 / orbit.a), 1, 1), kMaroon);

  const std::string_view law = chosenLaw(k);
  const double room = (k.malbreite - 30.0) / k.font(kMaroon).leinwand().textWidth(law);
  k.font(kMaroon, limited(std::floor(10 * room), 6, 10));
  k.textschreiben({k.malbreite / 2, k.malhoehe - 8}, law, Anchor::Bottom);
}

void keplerschegesetzezeichnen(TZeichenkontext& k) {
  const bool groessenUndGesetz = k.cb1an;
  const bool halbachsenUndWinkel = k.cb2an;

  constexpr double kPlanetRadius = 7;
  const Orbit orbit = largestOrbit(k);
  const Orbit second{orbit.sun, kHalfPeriodScale * orbit.a, eccentricityFrom(k.regler3)};
  const Vec2 planet = orbit.planet(k.regler2);

  k.pen(tint(kGreen, 0.6), kThin);
  for (const Vec2 reach : {Vec2{orbit.a + 10, 0}, Vec2{0, orbit.b + 10}}) {
    k.linieint(orbit.center - reach, orbit.center + reach);
  }
  if (k.r2an) {
    drawSweptArea(k, orbit, 20, kYellow);
    drawSweptArea(k, orbit, std::rint(200 + 20 * orbit.eccentricity), kGreen);
  }
  k.pen(kBlue, kThick).noFill().ellipse(orbit.center, orbit.a, orbit.b);
  if (k.r3an) k.pen(kBlue).ellipse(second.center, second.a, second.b);
  if (halbachsenUndWinkel) drawOrbitMeasures(k, orbit, planet);
  k.pen(kMagenta).pfeil(orbit.sun, planet + normalized(orbit.sun - planet) * kPlanetRadius);

  drawSun(k, orbit.sun);
  drawBody(k, planet, kPlanetRadius, kRed, "Planet");
  if (k.r3an) drawBody(k, second.planet(2 * k.regler2 + 45), kPlanetRadius, kNavy, "Planet");
  if (groessenUndGesetz) writeOrbitTexts(k, orbit, planet);
}

const Registration twoCircles({
    .number = 69,
    .paint = ellipsenzweikreiskonstruktionzeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}},
    .start =
        [](Scene& s) {
          s.setPoints({{s.skalierenganz(90), s.mitte}, {s.skalierenganz(380), s.mitte}});
        },
    .drag = keepCirclesNested,
    .step = turnSlider(1),
});

const Registration laws({
    .number = 211,
    .paint = keplerschegesetzezeichnen,
    .centred = false,
    .labels = {{1, dividedBy(100)}, {2, inDegrees()}, {3, dividedBy(100)}},
    .step = regler2kreisen,
});

}  // namespace
}  // namespace demos
