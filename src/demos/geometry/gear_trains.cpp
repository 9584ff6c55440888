// A train of spur gears, and a planetary gear whose sun stands still.

#include <numeric>

#include "demos/engine/demo.h"

namespace demos {
namespace {

struct Wheel {
  int teeth;
  Vec2 center;
  double radius;
  double phase;
  double toothHeight = kToothHeight;
};

/// The phase of a wheel with so many teeth that meshes with `driver` and lies in this direction from it.
double meshingPhase(const Wheel& driver, int teeth, double direction) {
  return kPi + direction + (direction - driver.phase) * driver.teeth / teeth;
}

void drawWheel(TZeichenkontext& k, const Wheel& wheel, Color edge, Color face) {
  k.pen(edge, kThin)
      .fill(face)
      .zahnradzeichnen(wheel.teeth, k.shifted(wheel.center), wheel.radius, wheel.phase, wheel.toothHeight);
}

// The train

void speichenzeichnen(TZeichenkontext& k, const Circle& rim, double phase, Color color) {
  constexpr int kSpokes = 9;
  k.pen(color, 12 * k.fitting());
  for (const Vec2 end : regularPolygon(rim, kSpokes, phase + kPi)) k.linieintversetzt(rim.center, end);
}

void drawSpurGear(TZeichenkontext& k, const Wheel& wheel, Color color) {
  const bool volleRaeder = k.cb1an;
  const bool speichen = k.cb2an;

  const Color face = tint(color, 0.45);
  drawWheel(k, wheel, color, face);
  const Circle opening{wheel.center, wheel.radius - 2 * wheel.toothHeight};
  if (volleRaeder || opening.radius <= 0) return;
  k.pen(speichen ? face : color, kThin).fill(kWhite).kreisrealversetzt(opening);
  if (speichen) speichenzeichnen(k, opening, wheel.phase, face);
}

/// The wheels of the train about A, each `scale` times its size in a picture of full size.
std::vector<Wheel> gearTrainAt(const Scene& s, double scale) {
  const bool nurZweiRaeder = s.cb3an;

  std::vector<Wheel> wheels;
  for (int number = 1; number <= (nurZweiRaeder ? 2 : 3); ++number) {
    const int teeth = std::max(s.slider(number).position, 1);
    Wheel wheel{teeth, s.punktmenge[1], teeth * kRadiusPerTooth * scale, s.simulationszeit, kToothHeight * scale};
    if (!wheels.empty()) {
      const Wheel& driver = wheels.back();
      wheel.center = driver.center + Vec2{driver.radius + wheel.radius - (kToothHeight - 1) * scale, 0};
      wheel.phase = meshingPhase(driver, teeth, 0);
    }
    wheels.push_back(wheel);
  }
  return wheels;
}

/// From the left tip of the first wheel to the right tip of the last.
double lengthOf(const std::vector<Wheel>& wheels) {
  return wheels.back().center.x + wheels.back().radius - (wheels.front().center.x - wheels.front().radius);
}

/// The wheels, teeth and all, shrink with the picture, and further where the tooth numbers make the train longer or
/// higher than the picture; the sliders still give the teeth.
std::vector<Wheel> gearTrain(const Scene& s) {
  const std::vector<Wheel> wheels = gearTrainAt(s, s.fitting());
  const Box picture = s.bounds();
  double highest = 0;
  for (const Wheel& wheel : wheels) highest = std::max(highest, 2 * wheel.radius);
  const double shrinking = std::min({1.0, (picture.width() - 2 * kFigureMargin) / lengthOf(wheels),
                                     (picture.height() - 2 * kFigureMargin) / highest});
  return shrinking < 1 ? gearTrainAt(s, s.fitting() * shrinking) : wheels;
}

/// After a change of the wheels the train slides back into the picture where it would stick out of it; where the user
/// drags it stays as it is.
void keepTrainInView(Scene& s) {
  const std::vector<Wheel> wheels = gearTrain(s);
  const Box picture = s.bounds();
  const double left = wheels.front().center.x - wheels.front().radius - (picture.left + kFigureMargin);
  const double right = picture.right - kFigureMargin - (wheels.back().center.x + wheels.back().radius);
  if (left < 0) {
    s.punktmenge[1].x -= left;
  } else if (right < 0) {
    s.punktmenge[1].x -= std::min(left, -right);
  }
}

/// The wheels are all back in place after the least common multiple of their teeth has passed.
void noteRatios(TZeichenkontext& k, const std::vector<Wheel>& wheels) {
  int period = 1;
  for (const Wheel& wheel : wheels) period = std::lcm(period, wheel.teeth);
  std::string teeth;
  std::string turns;
  for (const Wheel& wheel : wheels) {
    const char* separator = teeth.empty() ? " " : " : ";
    teeth += separator + std::to_string(wheel.teeth);
    turns += separator + std::to_string(period / wheel.teeth);
  }
  k.note("Anzahl der Zähne" + teeth);
  k.note("Umdrehungszahl" + turns);
}

void zahnradgetriebezeichnen(TZeichenkontext& k) {
  constexpr Color kColors[] = {kOrange, kPurple, kTeal};
  const std::vector<Wheel> wheels = gearTrain(k);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    drawSpurGear(k, wheels[i], kColors[i]);
    k.point(wheels[i].center, {}, i == 0 ? kRed : kYellow);
  }
  noteRatios(k, wheels);
}

const Registration train({
    .number = 231,
    .paint = zahnradgetriebezeichnen,
    .grid = Grid::Corner,
    .start = [](Scene& s) { s.setPoints({s.origin(-150 * s.fitting())}); },
    .drag = horizontal({1}),
    .step = advanceTime(0.008),
    .onSlider = [](Scene& s, int, int) { keepTrainInView(s); },
    .onCheck = [](Scene& s, int) { keepTrainInView(s); },
});

// The planetary gear

/// The inner teeth are what a white wheel leaves of a disc. That wheel's teeth move with those of the planet, which
/// lies in the direction `carrier`.
void drawRing(TZeichenkontext& k, Vec2 center, double radius, const Wheel& planet, double carrier) {
  const int teeth = teethOf(radius);
  const Color face = tint(kBlue, 0.3);
  k.pen(kBlue, kThin).fill(face).kreisrealversetzt(center, radius + kToothHeight);
  drawWheel(k, {teeth, center, radius, carrier + (planet.phase - carrier) * planet.teeth / teeth}, kBlue, kWhite);
}

void planetengetriebezeichnen(TZeichenkontext& k) {
  const bool sonnenrad = k.cb1an;
  const bool planetenraeder = k.cb2an;
  const bool hohlrad = k.cb3an;
  const bool planetentraeger = k.cb4an;

  constexpr int kPlanets = 3;
  constexpr double kCarrierOverhang = 30;
  k.fit(700, 700);
  const double sunRadius = 10.0 * k.regler1;
  const double planetRadius = 5.0 * k.regler2;
  const double carrier = -toRadians(k.simulationszeit);
  const Circle orbit{k.bounds().center(), sunRadius + planetRadius};
  const Wheel sun{teethOf(sunRadius), orbit.center, sunRadius + kToothHeight, 0};
  std::vector<Wheel> planets;
  for (int i = 0; i < kPlanets; ++i) {
    const int teeth = teethOf(planetRadius);
    const double direction = carrier - kFullTurn * i / kPlanets;
    planets.push_back({teeth, orbit.at(direction), planetRadius - 1, meshingPhase(sun, teeth, direction)});
  }

  if (hohlrad) drawRing(k, orbit.center, orbit.radius + planetRadius, planets[0], carrier);
  if (planetentraeger) {
    k.pen(kOlive, kThin).fill(tint(kYellow, 0.7));
    k.polygon(regularPolygon({orbit.center, orbit.radius + kCarrierOverhang}, kPlanets, carrier));
  }
  // The wheels lie on the carrier, so they are opaque: each keeps one colour where the carrier is behind it.
  if (sonnenrad) {
    drawWheel(k, sun, kRed, tint(kRed, 0.35));
    k.point(sun.center);
  }
  if (!planetenraeder) return;
  for (const Wheel& planet : planets) {
    drawWheel(k, planet, kTeal, tint(kTeal, 0.35));
    k.point(planet.center);
  }
}

const Registration planetary({
    .number = 232,
    .paint = planetengetriebezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, times(10)}, {2, times(5)}},
    .step = advanceTime(0.5),
});

}  // namespace
}  // namespace demos
