// The example maps of the four-colour window: black borders on white. Germany's Länder, France's départements and
// Africa's states follow the borders of the lists "grenzde", "grenzfr" and "grenzaf"; the others are computed: boxes,
// a dodecahedron's net, nearest-point maps, rings and circles.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "astro/earth/coastlines.h"
#include "base/packed_file.h"
#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"
#include "topics/simulations/four_colours/political_maps.h"

namespace tools {
namespace {

using ui::Vec2;

constexpr int kWidth = 640, kHeight = 520;
constexpr int kLine = 3;

ui::Bitmap bordersOf(const std::function<int(int, int)>& label) {
  return topics::simulations::MapLabels(kWidth, kHeight, label).borders();
}

/// Nearest-point maps of `count` random sites, inside a circle when `round`.
ui::Bitmap nearestPointMap(int count, std::uint64_t seed, bool round) {
  platform::Random random(seed);
  std::vector<Vec2> sites;
  while (int(sites.size()) < count) {
    const Vec2 p{random.real(20, kWidth - 20), random.real(20, kHeight - 20)};
    if (!round || std::hypot(p.x - kWidth / 2.0, p.y - kHeight / 2.0) < kHeight / 2.0 - 30) sites.push_back(p);
  }
  return bordersOf([&](int x, int y) {
    if (round && std::hypot(x - kWidth / 2.0, y - kHeight / 2.0) > kHeight / 2.0 - 10) return -1;
    int best = 0;
    for (int i = 1; i < count; ++i)
      if (std::hypot(sites[i].x - x, sites[i].y - y) < std::hypot(sites[best].x - x, sites[best].y - y)) best = i;
    return best;
  });
}

/// Rectangles split again and again, across the longer side, at a random place.
ui::Bitmap boxMap(int splits, std::uint64_t seed) {
  platform::Random random(seed);
  std::vector<ui::Box> boxes = {{10, 10, kWidth - 10, kHeight - 10}};
  for (int i = 0; i < splits; ++i) {
    std::size_t largest = 0;
    for (std::size_t b = 0; b < boxes.size(); ++b)
      if (boxes[b].width() * boxes[b].height() * random.real(0.5, 1.5) >
          boxes[largest].width() * boxes[largest].height())
        largest = b;
    const ui::Box box = boxes[largest];
    const double at = random.real(0.3, 0.7);
    if (box.width() > box.height()) {
      const double x = std::round(box.left + at * box.width());
      boxes[largest] = {box.left, box.top, x, box.bottom};
      boxes.push_back({x, box.top, box.right, box.bottom});
    } else {
      const double y = std::round(box.top + at * box.height());
      boxes[largest] = {box.left, box.top, box.right, y};
      boxes.push_back({box.left, y, box.right, box.bottom});
    }
  }
  return bordersOf([&](int x, int y) {
    for (std::size_t b = 0; b < boxes.size(); ++b)
      if (x >= boxes[b].left && x < boxes[b].right && y >= boxes[b].top && y < boxes[b].bottom) return int(b);
    return -1;
  });
}

/// The net of a dodecahedron seen through one face: four rings of five corners, twelve faces with the outside.
ui::Bitmap dodecahedronMap() {
  const Vec2 centre{kWidth / 2.0, kHeight / 2.0};
  const auto corner = [&](double radius, double degrees) {
    const double a = (degrees - 90) * std::numbers::pi / 180;
    return Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
  };
  ui::Bitmap map(kWidth, kHeight, ui::kWhite);
  ui::Canvas& canvas = map.canvas();
  canvas.pen = {ui::kBlack, double(kLine)};
  for (int k = 0; k < 5; ++k) {
    const double a = 72.0 * k, next = 72.0 * (k + 1);
    canvas.line(corner(240, a), corner(240, next));  // outer pentagon
    canvas.line(corner(240, a), corner(160, a));
    canvas.line(corner(160, a), corner(120, a + 36));  // the ring of ten
    canvas.line(corner(120, a + 36), corner(160, next));
    canvas.line(corner(120, a + 36), corner(60, a + 36));
    canvas.line(corner(60, a + 36), corner(60, next + 36));  // inner pentagon
  }
  return map;
}

/// Rings cut by spokes, each ring's spokes turned against the ring inside it.
ui::Bitmap ringMap() {
  const double radii[] = {60, 120, 180, 240};
  const int spokes[] = {3, 5, 7, 9};
  return bordersOf([&](int x, int y) {
    const double dx = x - kWidth / 2.0, dy = y - kHeight / 2.0, r = std::hypot(dx, dy);
    int ring = 0;
    while (ring < 4 && r > radii[ring]) ++ring;
    if (ring == 4) return -1;
    const double turn = std::atan2(dy, dx) / (2 * std::numbers::pi) + 0.5 + 0.13 * ring;
    return ring * 100 + int(std::floor(turn * spokes[ring])) % spokes[ring];
  });
}

/// Circles and lines across each other; such a map needs only two colours.
ui::Bitmap circleMap() {
  platform::Random random(31);
  struct Circle {
    Vec2 centre;
    double radius;
  };
  std::vector<Circle> circles;
  for (int i = 0; i < 7; ++i)
    circles.push_back({{random.real(120, kWidth - 120), random.real(100, kHeight - 100)}, random.real(60, 170)});
  return bordersOf([&](int x, int y) {
    int code = 0;
    for (std::size_t i = 0; i < circles.size(); ++i)
      if (std::hypot(x - circles[i].centre.x, y - circles[i].centre.y) < circles[i].radius) code |= 1 << i;
    code |= (x + y > kWidth * 0.8) << 8;
    code |= (x - 2 * y > 0) << 9;
    return code;
  });
}

}  // namespace

void generate(const Output& output) {
  std::map<std::string, ui::Bitmap> maps = {
      {"Boxville", boxMap(14, 3)},
      {"Boxville2", boxMap(32, 8)},
      {"Dodekaeder", dodecahedronMap()},
      {"Karte1", nearestPointMap(12, 5, false)},
      {"Karte2", nearestPointMap(25, 6, false)},
      {"Karte3", nearestPointMap(40, 7, true)},
      {"Quervast_Karte", ringMap()},
      {"Quervast_Karte2", circleMap()},
  };
  for (const topics::simulations::PoliticalMap& map : topics::simulations::kPoliticalMaps) {
    const auto areas =
        astro::parseCoastlines(base::stringsverpacktladen(output.path("000/zulamp/" + std::string(map.list))));
    maps[std::string(map.name)] = topics::simulations::politicalLabels(areas, map).borders();
  }
  for (const auto& [name, map] : maps)
    output.writeFile("bmp/bilder/" + name + ".png", ui::encodeImage(map, ui::ImageFormat::Png));
}

}  // namespace tools
