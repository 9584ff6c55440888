// The tiles of "Künstlerische Parkettierung": rectangles whose copies, laid side by side, join into a seamless
// pattern, eight of various kinds and six after Indian ornaments, as "park01" to "park14" in the library bilder.

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr ui::Color kInk{40, 36, 32}, kTerracotta{196, 96, 56}, kSand{236, 220, 180}, kIndigo{40, 50, 120},
    kSaffron{244, 160, 30}, kLeaf{40, 120, 80}, kRose{210, 60, 110}, kSky{120, 180, 220}, kCream{250, 244, 228};

/// A tile whose figure `draw` is painted at every copy that reaches into it, so that the edges match.
ui::Bitmap periodic(int width, int height, ui::Color ground, const std::function<void(ui::Canvas&, ui::Vec2)>& draw) {
  ui::Bitmap tile(width, height, ground);
  ui::Canvas& canvas = tile.canvas();
  canvas.smooth = true;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) draw(canvas, {dx * width * 1.0, dy * height * 1.0});
  }
  return tile;
}

std::vector<ui::Vec2> regularPolygon(ui::Vec2 centre, double radius, int corners, double turn) {
  std::vector<ui::Vec2> points;
  for (int k = 0; k < corners; ++k) {
    const double angle = turn + 2 * kPi * k / corners;
    points.push_back(centre + radius * ui::Vec2{std::cos(angle), std::sin(angle)});
  }
  return points;
}

ui::Bitmap truchetArcs() {
  return periodic(80, 80, kSand, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = {kTerracotta, 6};
    c.brush = ui::Brush::clear();
    // Four quarter-circle tiles in two orientations, which the 2 x 2 block repeats.
    for (const auto& [corner, start] : {std::pair{ui::Vec2{0, 0}, 1.5 * kPi},
                                        {ui::Vec2{40, 40}, 0.5 * kPi},
                                        {ui::Vec2{80, 0}, kPi},
                                        {ui::Vec2{40, 40}, 1.5 * kPi},
                                        {ui::Vec2{0, 80}, 0.0},
                                        {ui::Vec2{40, 40}, kPi},
                                        {ui::Vec2{80, 80}, 0.5 * kPi},
                                        {ui::Vec2{40, 40}, 0.0}}) {
      c.arc(o + corner, 20, start, kPi / 2);
    }
  });
}

ui::Bitmap bricks() {
  return periodic(80, 40, ui::Color{200, 196, 188}, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = ui::kNoPen;
    c.brush = kTerracotta;
    c.rectangle(o.x + 2, o.y + 2, o.x + 78, o.y + 18);
    c.brush = ui::Color{176, 80, 48};
    c.rectangle(o.x - 38, o.y + 22, o.x + 38, o.y + 38);
    c.rectangle(o.x + 42, o.y + 22, o.x + 118, o.y + 38);
  });
}

ui::Bitmap zigzag() {
  return periodic(60, 40, kCream, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = ui::kNoPen;
    c.brush = kIndigo;
    c.polygon({o + ui::Vec2{0, 0}, o + ui::Vec2{30, 20}, o + ui::Vec2{60, 0}, o + ui::Vec2{60, 10},
               o + ui::Vec2{30, 30}, o + ui::Vec2{0, 10}});
    c.brush = kSaffron;
    c.polygon({o + ui::Vec2{0, 20}, o + ui::Vec2{30, 40}, o + ui::Vec2{60, 20}, o + ui::Vec2{60, 25},
               o + ui::Vec2{30, 45}, o + ui::Vec2{0, 25}});
  });
}

ui::Bitmap hexagons() {
  constexpr double r = 20, h = 20 * 1.7320508075688772;  // the height of a hexagon with flat top
  return periodic(static_cast<int>(3 * r), static_cast<int>(std::nearbyint(h)), kInk, [&](ui::Canvas& c, ui::Vec2 o) {
    c.pen = {kInk, 2};
    for (const ui::Vec2 centre : {ui::Vec2{0, 0}, {1.5 * r, h / 2}, {3 * r, 0}}) {
      c.brush = centre.y == 0 ? kSky : ui::Color{230, 240, 250};
      c.polygon(regularPolygon(o + centre, r, 6, 0));
    }
  });
}

ui::Bitmap cubes() {
  constexpr double s = 24, w = 24 * 1.7320508075688772;
  return periodic(static_cast<int>(std::nearbyint(w)), static_cast<int>(3 * s), kInk, [&](ui::Canvas& c, ui::Vec2 o) {
    c.pen = {kInk, 1};
    for (const ui::Vec2 top : {ui::Vec2{w / 2, 0}, {0, 1.5 * s}, {w, 1.5 * s}}) {
      const ui::Vec2 t = o + top;
      c.brush = ui::Color{230, 230, 236};
      c.polygon({t, t + ui::Vec2{w / 2, s / 2}, t + ui::Vec2{0, s}, t + ui::Vec2{-w / 2, s / 2}});
      c.brush = ui::Color{120, 120, 140};
      c.polygon(
          {t + ui::Vec2{-w / 2, s / 2}, t + ui::Vec2{0, s}, t + ui::Vec2{0, 2 * s}, t + ui::Vec2{-w / 2, 1.5 * s}});
      c.brush = ui::Color{60, 60, 80};
      c.polygon({t + ui::Vec2{w / 2, s / 2}, t + ui::Vec2{0, s}, t + ui::Vec2{0, 2 * s}, t + ui::Vec2{w / 2, 1.5 * s}});
    }
  });
}

ui::Bitmap circlesAndDiamonds() {
  return periodic(64, 64, kCream, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = {kLeaf, 3};
    c.brush = ui::Brush::clear();
    c.circle(o, 22);
    c.circle(o + ui::Vec2{64, 0}, 22);
    c.circle(o + ui::Vec2{0, 64}, 22);
    c.circle(o + ui::Vec2{64, 64}, 22);
    c.brush = kRose;
    c.polygon({o + ui::Vec2{32, 16}, o + ui::Vec2{48, 32}, o + ui::Vec2{32, 48}, o + ui::Vec2{16, 32}});
  });
}

ui::Bitmap crosses() {
  return periodic(60, 60, ui::kWhite, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = ui::kNoPen;
    c.brush = kIndigo;
    c.rectangle(o.x, o.y, o.x + 30, o.y + 30);
    c.rectangle(o.x + 30, o.y + 30, o.x + 60, o.y + 60);
    c.brush = ui::kWhite;
    c.rectangle(o.x + 12, o.y + 4, o.x + 18, o.y + 26);
    c.rectangle(o.x + 4, o.y + 12, o.x + 26, o.y + 18);
    c.brush = kIndigo;
    c.rectangle(o.x + 42, o.y + 4, o.x + 48, o.y + 26);
    c.rectangle(o.x + 34, o.y + 12, o.x + 56, o.y + 18);
  });
}

ui::Bitmap waves() {
  return periodic(80, 30, kSky, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = {ui::kWhite, 4};
    std::vector<ui::Vec2> wave;
    for (int x = 0; x <= 80; x += 2) wave.push_back(o + ui::Vec2{x * 1.0, 15 + 8 * std::sin(2 * kPi * x / 80)});
    c.polyline(wave);
  });
}

/// Two squares turned against each other form the eight-pointed star of a stone lattice.
ui::Bitmap jaliStars() {
  return periodic(80, 80, ui::Color{220, 200, 170}, [](ui::Canvas& c, ui::Vec2 o) {
    for (const bool outline : {false, true}) {
      c.pen = outline ? ui::Pen{ui::Color{150, 110, 70}, 3} : ui::kNoPen;
      c.brush = outline ? ui::Brush::clear() : ui::Brush(ui::Color{245, 235, 215});
      for (const ui::Vec2 centre : {ui::Vec2{40, 40}, {0, 0}, {80, 0}, {0, 80}, {80, 80}}) {
        c.polygon(regularPolygon(o + centre, 22, 4, 0));
        c.polygon(regularPolygon(o + centre, 22, 4, kPi / 4));
      }
    }
    c.line(o.x + 40, o.y + 18, o.x + 40, o.y - 18);
    c.line(o.x + 18, o.y + 40, o.x - 18, o.y + 40);
  });
}

/// Loops drawn round a grid of dots, as in a threshold drawing of southern India.
ui::Bitmap kolam() {
  return periodic(60, 60, ui::Color{60, 40, 40}, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = ui::kNoPen;
    c.brush = ui::kWhite;
    for (const ui::Vec2 dot : {ui::Vec2{15, 15}, {45, 15}, {15, 45}, {45, 45}}) c.circle(o + dot, 3);
    c.pen = {ui::kWhite, 3};
    c.brush = ui::Brush::clear();
    c.circle(o + ui::Vec2{30, 30}, 21);
    for (const ui::Vec2 corner : {ui::Vec2{0, 0}, {60, 0}, {0, 60}, {60, 60}}) c.circle(o + corner, 9);
  });
}

/// A flower of eight petals in a ring, in the colours of powder drawings.
ui::Bitmap rangoli() {
  return periodic(90, 90, kCream, [](ui::Canvas& c, ui::Vec2 o) {
    const ui::Vec2 centre = o + ui::Vec2{45, 45};
    c.pen = {kInk, 1};
    for (int k = 0; k < 8; ++k) {
      const double angle = 2 * kPi * k / 8;
      c.brush = k % 2 == 0 ? kRose : kSaffron;
      c.circle(centre + 22.0 * ui::Vec2{std::cos(angle), std::sin(angle)}, 12);
    }
    c.brush = kLeaf;
    c.circle(centre, 12);
    c.brush = kIndigo;
    for (const ui::Vec2 corner : {ui::Vec2{0, 0}, {90, 0}, {0, 90}, {90, 90}}) c.circle(o + corner, 8);
  });
}

/// Lotus blossoms in a lattice of diamonds.
ui::Bitmap lotusLattice() {
  return periodic(72, 72, ui::Color{30, 90, 100}, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = {ui::Color{220, 190, 120}, 2};
    c.line(o.x, o.y, o.x + 72, o.y + 72);
    c.line(o.x + 72, o.y, o.x, o.y + 72);
    c.pen = ui::kNoPen;
    for (const ui::Vec2 centre : {ui::Vec2{36, 0}, {0, 36}, {72, 36}, {36, 72}}) {
      const ui::Vec2 base = o + centre + ui::Vec2{0, 8};
      c.brush = ui::Color{240, 150, 170};
      c.ellipse(base + ui::Vec2{0, -12}, 6, 13);
      c.ellipse(base + ui::Vec2{-9, -7}, 6, 10);
      c.ellipse(base + ui::Vec2{9, -7}, 6, 10);
      c.brush = ui::Color{220, 190, 120};
      c.ellipse(base, 12, 3);
    }
  });
}

/// Rings of a circular ornament, one in each tile.
ui::Bitmap mandala() {
  return periodic(100, 100, kIndigo, [](ui::Canvas& c, ui::Vec2 o) {
    const ui::Vec2 centre = o + ui::Vec2{50, 50};
    c.pen = {kSaffron, 2};
    c.brush = ui::Brush::clear();
    for (const double radius : {44.0, 34.0, 14.0}) c.circle(centre, radius);
    c.brush = kSaffron;
    for (int k = 0; k < 12; ++k) {
      const double angle = 2 * kPi * k / 12;
      c.circle(centre + 39.0 * ui::Vec2{std::cos(angle), std::sin(angle)}, 3);
      c.line(centre + 14.0 * ui::Vec2{std::cos(angle), std::sin(angle)},
             centre + 34.0 * ui::Vec2{std::cos(angle), std::sin(angle)});
    }
    c.brush = kRose;
    c.polygon(regularPolygon(centre, 10, 8, 0));
  });
}

/// Drops with a bent tip, row against row.
ui::Bitmap drops() {
  return periodic(80, 80, kCream, [](ui::Canvas& c, ui::Vec2 o) {
    c.pen = {kTerracotta, 2};
    for (const auto& [centre, colour] : {std::pair{ui::Vec2{22, 26}, kLeaf}, {ui::Vec2{62, 66}, kRose}}) {
      const ui::Vec2 m = o + centre;
      c.brush = colour;
      c.polygon({m + ui::Vec2{-11, -4}, m + ui::Vec2{10, -20}, m + ui::Vec2{4, -2}});
      c.circle(m, 12);
      c.brush = kCream;
      c.circle(m + ui::Vec2{2, 2}, 4);
    }
  });
}

}  // namespace

void generate(const Output& output) {
  const std::function<ui::Bitmap()> tiles[] = {truchetArcs, bricks, zigzag,    hexagons, cubes,   circlesAndDiamonds,
                                               crosses,     waves,  jaliStars, kolam,    rangoli, lotusLattice,
                                               mandala,     drops};
  for (std::size_t k = 0; k < std::size(tiles); ++k) {
    const std::string name = (k < 9 ? "park0" : "park") + std::to_string(k + 1);
    output.writeFile("bmp/bilder/" + name + ".png", encodeImage(tiles[k](), ui::ImageFormat::Png));
  }
}

}  // namespace tools
