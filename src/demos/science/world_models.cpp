// Seven pictures of the world, from the spheres of the Greeks to Kepler's ellipses.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"
#include "platform/random.h"

namespace demos {
namespace {

struct Body {
  const char* name;
  double radius;  ///< In pixels.
  Color color;
  Color lineColor = color;
};

constexpr Body kFire{"Feuer", 9, kOrange, kRed};
constexpr Body kSun{"Sonne", 12, kYellow, kOlive};
constexpr Body kEarth{"Erde", 8, kBlue};
constexpr Body kMoon{"Mond", 6, kGray};
constexpr Body kMercury{"Merkur", 6, kMaroon};
constexpr Body kVenus{"Venus", 8, kOrange};
constexpr Body kMars{"Mars", 7, kRed};
constexpr Body kJupiter{"Jupiter", 9, kGreen};
constexpr Body kSaturn{"Saturn", 8, kNavy};
constexpr Body kMoonOfJupiter{"", 2, kMaroon, kSilver};

constexpr double kBigStar = 10;
constexpr double kSmallStar = 6.5;

/// A circle and the speed on it, in radians for a unit of time.
struct Round {
  double radius = 0;
  double rate = 0;
};

struct Orbit {
  Body body;
  Round round;
  Round epicycle{};
};

/// Draws in world coordinates, whose centre is (0, 0) and which reach about 200 to every side.
/// Every body starts on the left of its centre. The bodies are drawn last, above all lines.
class Orrery {
 public:
  explicit Orrery(TZeichenkontext& k) : k_(k), scale_(std::max(std::min(k.malbreite, k.malhoehe) - 60, 1) / 400.0) {}

  void putInCentre(const Body& body) {
    place(body, {});
    weltbeschriftung(body, {0, -body.radius / scale_});
  }

  void place(const Body& body, Vec2 at) { bodies_.emplace_back(body, at); }

  /// Returns where the body is.
  Vec2 umlaufkoerperzeichnen(const Orbit& orbit, Vec2 center = {}) {
    const Vec2 radii{orbit.round.radius, orbit.round.radius};
    Vec2 at = bahnzeichnen(orbit.body, center, radii, orbit.round.rate);
    if (const auto [radius, rate] = orbit.epicycle; radius > 0) at = bahnellipse(at, {radius, radius}, rate);
    place(orbit.body, at);
    return at;
  }

  void circleAll(std::initializer_list<Orbit> orbits, Vec2 center = {}) {
    for (const Orbit& orbit : orbits) umlaufkoerperzeichnen(orbit, center);
  }

  /// A named ellipse in the body's colour. Returns the point that runs on it.
  Vec2 bahnzeichnen(const Body& body, Vec2 center, Vec2 radii, double rate) {
    weltbeschriftung(body, center - Vec2{0, radii.y});
    k_.pen(tint(body.lineColor, 0.7), kThin);
    return bahnellipse(center, radii, rate);
  }

  void drawSphereOfStars() {
    constexpr double kRadius = 204;
    k_.pen(kTeal).kreisreal(onScreen({}), kRadius * scale_);
    for (const Vec2 at : regularPolygon({{}, kRadius}, 12, k_.simulationszeit)) drawStar(at, kBigStar);
  }

  void drawStar(Vec2 at, double radius) { props::drawStar(k_, onScreen(at), radius); }

  void weltkoerperzeichnen() {
    for (const auto& [body, at] : bodies_) k_.ball(onScreen(at), body.radius, body.color);
  }

 private:
  Vec2 onScreen(Vec2 world) const { return k_.bounds().center() + world * scale_; }

  Vec2 bahnellipse(Vec2 center, Vec2 radii, double rate) {
    k_.ellipse(onScreen(center), radii.x * scale_, radii.y * scale_);
    const Vec2 direction = heading(kPi + rate * k_.simulationszeit);
    return center + Vec2{direction.x * radii.x, direction.y * radii.y};
  }

  void weltbeschriftung(const Body& body, Vec2 below) {
    k_.font(body.lineColor).textschreiben(onScreen(below) - Vec2{0, 1}, body.name, Anchor::Bottom);
  }

  TZeichenkontext& k_;
  double scale_;
  std::vector<std::pair<Body, Vec2>> bodies_;
};

void aristotle(Orrery& world) {
  world.putInCentre(kEarth);
  world.circleAll({{kMoon, {30, 15.1}},
                   {kMercury, {48, 10.2}},
                   {kVenus, {71, 7.3}},
                   {kSun, {94, 5.1}},
                   {kMars, {122, kPi}},
                   {kJupiter, {150, 2}},
                   {kSaturn, {177, 1.2}}});
}

/// A counter-earth always hides behind the central fire.
void philolaus(Orrery& world) {
  world.putInCentre(kFire);
  world.place(kEarth, -world.umlaufkoerperzeichnen({kEarth, {27, 15.1}}));
  world.circleAll({{kMoon, {44, 10.2}},
                   {kSun, {66, 7.3}},
                   {kMercury, {88, 5.4}},
                   {kVenus, {110, 3.5}},
                   {kMars, {132, 2.6}},
                   {kJupiter, {154, 2}},
                   {kSaturn, {176, 1.4}}});
}

void ptolemy(Orrery& world) {
  world.putInCentre(kEarth);
  world.circleAll({{kMoon, {25, 15.1}},
                   {kMercury, {44, 10.2}, {8, 32}},
                   {kVenus, {65, 7.3}, {8, 24}},
                   {kSun, {86, 5}},
                   {kMars, {112, 4}, {10, 10}},
                   {kJupiter, {138, 2}, {10, 9}},
                   {kSaturn, {163, 1.2}, {10, 8}}});
}

/// Returns where the Sun is.
Vec2 moonAndSunAroundEarth(Orrery& world) {
  world.putInCentre(kEarth);
  world.umlaufkoerperzeichnen({kMoon, {19, 15}});
  return world.umlaufkoerperzeichnen({kSun, {65, 6}});
}

void egyptian(Orrery& world) {
  world.circleAll({{kMercury, {20, 15}}, {kVenus, {40, 13}}}, moonAndSunAroundEarth(world));
  world.circleAll({{kMars, {132, 2}}, {kJupiter, {154, 1.5}}, {kSaturn, {176, 1.2}}});
}

void tycho(Orrery& world) {
  world.circleAll(
      {{kMercury, {20, 15}}, {kVenus, {35, 13}}, {kMars, {90, 8}}, {kJupiter, {105, 7.5}}, {kSaturn, {120, 7}}},
      moonAndSunAroundEarth(world));
}

void earthAndMoonAroundSun(Orrery& world) {
  world.putInCentre(kSun);
  world.umlaufkoerperzeichnen({kMoon, {15, 70}}, world.umlaufkoerperzeichnen({kEarth, {75, 7}}));
}

void copernicus(Orrery& world) {
  earthAndMoonAroundSun(world);
  world.circleAll(
      {{kMercury, {30, 15}}, {kVenus, {50, 10}}, {kMars, {100, 5}}, {kJupiter, {130, 3}}, {kSaturn, {160, 2}}});
}

/// Four stars that mirror each other in the axes.
struct StarQuartet {
  Vec2 corner;
  double topLeft;
  double topRight;
};

void sternviererzeichnen(Orrery& world, const StarQuartet& stars) {
  const auto [x, y] = stars.corner;
  world.drawStar({-x, -y}, stars.topLeft);
  world.drawStar({x, -y}, stars.topRight);
  world.drawStar({-x, y}, kBigStar);
  world.drawStar({x, y}, kSmallStar);
}

void kepler(Orrery& world) {
  constexpr StarQuartet kStars[] = {{{210, 150}, kBigStar, kSmallStar}, {{220, 180}, kBigStar, kBigStar},
                                    {{250, 90}, kSmallStar, kBigStar},  {{200, 65}, kBigStar, kSmallStar},
                                    {{30, 200}, kBigStar, kSmallStar},  {{220, 60}, kSmallStar, kBigStar},
                                    {{200, 190}, kBigStar, kBigStar},   {{210, 30}, kSmallStar, kBigStar},
                                    {{120, 170}, kSmallStar, kBigStar}, {{150, -150}, kSmallStar, kBigStar}};
  earthAndMoonAroundSun(world);
  world.place(kMercury, world.bahnzeichnen(kMercury, {-2, 0}, {30, 25}, 15));
  world.place(kVenus, world.bahnzeichnen(kVenus, {0, 2}, {50, 50}, 10));
  world.place(kMars, world.bahnzeichnen(kMars, {0, 5}, {105, 110}, 5));
  const Vec2 jupiter = world.umlaufkoerperzeichnen({kJupiter, {150, 3}});
  for (const Round round : {Round{8, 48}, {11, 42}, {14, 34}, {17, 24}}) {
    world.umlaufkoerperzeichnen({kMoonOfJupiter, round}, jupiter);
  }
  world.umlaufkoerperzeichnen({kSaturn, {180, 2}});
  for (const StarQuartet& stars : kStars) sternviererzeichnen(world, stars);
}

void weltbilderzeichnen(TZeichenkontext& k) {
  constexpr std::array kModels{aristotle, philolaus, ptolemy, egyptian, tycho, copernicus, kepler};
  const auto model = kModels.at(k.selectedRadio() - 1);
  props::layPaper(k);
  Orrery world(k);
  model(world);
  if (model != kepler) world.drawSphereOfStars();
  world.weltkoerperzeichnen();
}

const Registration registration({
    .number = 16,
    .paint = weltbilderzeichnen,
    .centred = false,
    .start = [](Scene& s) { s.simulationszeit = platform::randomReal(); },
    .step = advanceTime(0.002),
});

}  // namespace
}  // namespace demos
