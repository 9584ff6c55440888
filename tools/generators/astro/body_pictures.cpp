// Portraits of the planets ("pla1" Mercury to "pla8" Pluto, without the Earth) and of the full Moon ("mond"), and
// square ones for the data sheets ("pl1" Mercury to "pl8" Neptune, "pl9" the Moon, "pl10" the Sun).

#include <algorithm>
#include <span>

#include "astro/earth/globe.h"
#include "astro/positional/astro_math.h"
#include "base/packed_file.h"
#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

using astro::Vec3;
using ui::Color;
using ui::mix;

// A point of a surface is a unit vector with x to the right, y to the north and z towards the viewer.
using Surface = Color (*)(const Vec3&);

double smoothStep(double from, double to, double x) {
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// Random values in [-1, 1] on the whole-numbered lattice, blended in between.
double latticeNoise(const Vec3& p) {
  double sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    std::uint64_t seed = 0;
    double weight = 1;
    for (int axis = 0; const double coordinate : {p.x, p.y, p.z}) {
      const double node = std::floor(coordinate) + (corner >> axis++ & 1);
      seed = seed * 10007 + static_cast<std::int64_t>(node);
      weight *= smoothStep(1, 0, std::abs(coordinate - node));
    }
    sum += weight * platform::Random(seed).real(-1, 1);
  }
  return sum;
}

double noise(const Vec3& p, double frequency) {
  constexpr int kOctaves = 4;
  double sum = 0;
  for (int octave = 0; octave < kOctaves; ++octave) sum += latticeNoise(frequency * (1 << octave) * p) / (1 + octave);
  return sum / 1.5;
}

/// A round feature; all in degrees.
struct Patch {
  double latitude, longitude, radius;

  /// From the middle, in units of the radius.
  double distance(const Vec3& p) const {
    const Vec3 middle = astro::PolarToCartesian(1, latitude, longitude);
    return astro::norm(p - Vec3{middle.y, middle.z, middle.x}) / astro::DegToRad(radius);
  }
};

/// 1 inside the patches, falling off to 0 at their frayed edges. Neighbouring patches flow into each other.
double cover(std::span<const Patch> patches, const Vec3& p, double fraying) {
  double sum = 0;
  for (const Patch& patch : patches) sum += std::exp(-std::pow(patch.distance(p), 2));
  return smoothStep(0.08, 0.55, sum * (1 + 3 * fraying));
}

Color moon(const Vec3& p) {
  constexpr Patch kMaria[] = {{33, -16, 17},  {28, 17.5, 11},    {8.5, 31, 12},   {17, 59, 8.5}, {-8, 51, 10},
                              {-15, 35, 6},   {-21, -17, 11},    {-24, -39, 6.5}, {20, -55, 17}, {0, -45, 14},
                              {38, -52, 11},  {-9, -24, 8},      {8, -30, 8},     {13, 4, 4.5},  {10, -8, 4.5},
                              {2, 1, 3.5},    {57, -22, 5},      {58, -5, 4.5},   {57, 12, 4.5}, {55, 28, 4},
                              {44, -31, 4.5}, {51.6, -9.4, 1.8}, {-5, -68, 3},    {2, 43, 6}};
  constexpr Patch kRayCraters[] = {{-43.3, -11.2, 2.4}, {9.6, -20, 2.4}, {8.1, -38, 1.4}, {23.7, -47.4, 1.2},
                                   {16, 47, 1},         {-32, 54, 1.5},  {-9, 61, 1.7}};
  const Color highland = mix({178, 177, 174}, {226, 224, 218}, 0.5 + 0.6 * noise(p, 11));
  const Color mare = mix({108, 112, 120}, {146, 148, 152}, 0.5 + 0.6 * noise(p, 7));
  double ejecta = 0;
  for (const Patch& crater : kRayCraters) {
    const double distance = crater.distance(p);
    const Vec3 middle = astro::PolarToCartesian(1, crater.latitude, crater.longitude);
    const Vec3 outwards = p - Vec3{middle.y, middle.z, middle.x};
    const double ray = std::max(0.0, latticeNoise(7 / (astro::norm(outwards) + 1e-9) * outwards));
    ejecta += 0.75 * std::exp(-distance * distance / 1.5) + 0.7 * ray * std::exp(-distance / (3 * crater.radius));
  }
  return mix(mix(highland, mare, cover(kMaria, p, 0.35 * noise(p, 6))), {252, 251, 246}, ejecta);
}

/// Cloud belts: 0 to 1, changing with the latitude and a little disturbed.
double belts(const Vec3& p, double count, double turbulence) {
  return 0.5 + 0.5 * std::cos(count * p.y + turbulence * noise({p.x, 4 * p.y, p.z}, 3));
}

Color mercury(const Vec3& p) { return mix({112, 104, 98}, {204, 194, 182}, 0.55 + 0.6 * noise(p, 4)); }

Color venus(const Vec3& p) { return mix({226, 190, 128}, {252, 240, 204}, belts(p, 4, 3)); }

Color mars(const Vec3& p) {
  const Color ground = mix({226, 132, 76}, {122, 74, 58}, smoothStep(0, 0.4, noise(p, 2.2) - 0.2 * p.y));
  return mix(ground, {250, 244, 238}, smoothStep(0.88, 0.92, p.y + 0.04 * noise(p, 6)));
}

Color jupiter(const Vec3& p) {
  constexpr Patch kRedSpot[] = {{-20, 22, 9}};
  const Color clouds = mix({176, 122, 84}, {244, 232, 210}, 1.25 * belts(p, 13, 1.3));
  return mix(mix(clouds, {168, 150, 132}, smoothStep(0.55, 0.95, std::abs(p.y))), {204, 98, 60}, cover(kRedSpot, p, 0));
}

Color saturn(const Vec3& p) { return mix({208, 178, 122}, {240, 222, 172}, belts(p, 11, 0.4)); }

Color uranus(const Vec3& p) { return mix({150, 214, 224}, {186, 234, 238}, belts(p, 3, 0.2)); }

Color neptune(const Vec3& p) { return mix({58, 104, 214}, {92, 146, 238}, belts(p, 8, 1.2)); }

Color pluto(const Vec3& p) {
  constexpr Patch kHeart[] = {{0, -2, 20}, {-2, 26, 18}, {-20, 10, 16}};
  const Color ground = mix({206, 176, 142}, {96, 56, 44}, smoothStep(0.1, 0.6, noise(p, 2.5) - p.y));
  return mix(ground, {246, 236, 220}, cover(kHeart, p, 0.2 * noise(p, 5)));
}

/// With granulation, a few spots and the darker limb.
Color sun(const Vec3& p) {
  constexpr Patch kSpots[] = {{17, -24, 2.6}, {15, -16, 1.4}, {-13, 31, 2}};
  const Color face = mix({244, 122, 24}, {255, 240, 170}, std::pow(p.z, 0.8) + 0.12 * noise(p, 18));
  return mix(face, {110, 48, 16}, cover(kSpots, p, 0.2 * noise(p, 30)));
}

struct Portrait {
  Surface surface;
  double radius;    ///< as a share of the picture's height
  double tilt = 0;  ///< of the axis to the left, radians
  bool ringed = false;
  bool sideLit = true;  ///< or lit from behind the viewer
};

constexpr Portrait kPlanets[] = {
    {mercury, 0.2},      {venus, 0.3},          {mars, 0.25, 0.3}, {jupiter, 0.43, 0.06}, {saturn, 0.31, 0.3, true},
    {uranus, 0.33, 1.4}, {neptune, 0.32, -0.4}, {pluto, 0.2}};

Color globeColor(const Portrait& portrait, const Vec3& p) {
  constexpr Vec3 kLight{-0.45, 0.35, 0.82};
  const double light = portrait.sideLit ? std::pow(std::max(0.0, astro::dot(p, kLight)), 0.65) : 0.84 + 0.2 * p.z;
  return mix({10, 14, 30}, portrait.surface(p), 0.06 + light);
}

/// Saturn's rings at that many planetary radii; Cassini's division lies at 2.
Color ringColor(double radius) {
  if (radius < 1.25 || radius > 2.27) return ui::kTransparent;
  const int opacity = radius < 1.53 ? 90 : radius < 1.95 ? 245 : radius < 2.03 ? 30 : 190;
  return mix({196, 174, 134}, {236, 220, 184}, 0.5 + 0.5 * std::sin(14 * radius)).withAlpha(opacity);
}

/// `at` is measured from the middle, in radii and with y upwards.
Color colorAt(const Portrait& portrait, ui::Vec2 at) {
  constexpr double kRingOpening = 0.36;
  const auto [x, y] = ui::rotated(at, -portrait.tilt);
  const Color ring = portrait.ringed ? ringColor(std::hypot(x, y / kRingOpening)) : ui::kTransparent;
  if (x * x + y * y >= 1) return ring;
  const Color globe = globeColor(portrait, {x, y, std::sqrt(1 - x * x - y * y)});
  return y < 0 ? mix(globe, ring.withAlpha(255), ring.alpha() / 255.0) : globe;
}

/// Drawn at twice the size and reduced, for smooth edges.
ui::Bitmap render(const Portrait& portrait, ui::Size size) {
  ui::Bitmap large(2 * size.width, 2 * size.height, ui::kTransparent);
  const double radius = portrait.radius * large.height();
  for (int y = 0; y < large.height(); ++y) {
    for (int x = 0; x < large.width(); ++x) {
      large.setPixel(x, y, colorAt(portrait, ui::Vec2{x + 0.5 - size.width, size.height - y - 0.5} / radius));
    }
  }
  return large.scaled(size.width, size.height);
}

ui::Bitmap renderEarth(const Output& output, ui::Size size) {
  ui::Bitmap picture(size, ui::kTransparent);
  picture.canvas().smooth = true;
  const auto coasts = astro::parseCoastlines(base::stringsverpacktladen(output.path("000/zulamp/erde2")));
  astro::Globe(picture.bounds().center(), 0.36 * size.height, {25, 15}).drawEarth(picture.canvas(), coasts);
  return picture;
}

void writeSquarePortraits(const Output& output) {
  constexpr ui::Size kSize{280, 280};
  constexpr Portrait kBodies[] = {{mercury, 0.27},
                                  {venus, 0.35},
                                  {nullptr, 0},
                                  {mars, 0.31, 0.3},
                                  {jupiter, 0.47, 0.06},
                                  {saturn, 0.225, 0.3, true},
                                  {uranus, 0.4, 1.4},
                                  {neptune, 0.39, -0.4},
                                  {moon, 0.44, 0, false, false},
                                  {sun, 0.44, 0, false, false}};
  for (int number = 1; const Portrait& body : kBodies) {
    const ui::Bitmap picture = body.surface ? render(body, kSize) : renderEarth(output, kSize);
    output.writeFile("bmp/nivrat/pl" + std::to_string(number++) + ".png",
                     ui::encodeImage(picture, ui::ImageFormat::Png));
  }
}

}  // namespace

void generate(const Output& output) {
  const auto write = [&output](const std::string& name, const Portrait& portrait, ui::Size size) {
    output.writeFile("bmp/nivrat/" + name + ".png", ui::encodeImage(render(portrait, size), ui::ImageFormat::Png));
  };
  for (int number = 1; const Portrait& planet : kPlanets) write("pla" + std::to_string(number++), planet, {216, 144});
  write("mond", {.surface = moon, .radius = 0.5, .sideLit = false}, {340, 340});
  writeSquarePortraits(output);
}

}  // namespace tools
