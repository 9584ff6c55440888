// The maps "s2" of Germany and "s12" of Austria, Liechtenstein and Switzerland.

#include "astro/earth/country_maps.h"

#include <algorithm>

#include "astro/earth/coastlines.h"
#include "base/packed_file.h"
#include "generators/generator.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

using astro::Coastlines;
using astro::MapFrame;
using ui::Color;
using ui::Vec2;

// Numbers of ISO 3166
constexpr int kAustria = 40;
constexpr int kGermany = 276;
constexpr int kLiechtenstein = 438;
constexpr int kSwitzerland = 756;

constexpr Color kSea{196, 222, 243};
constexpr Color kAbroad{238, 238, 232};
constexpr Color kForeignBorder{190, 192, 190};
constexpr Color kLowland{214, 232, 190};
constexpr Color kHighland{236, 226, 184};
constexpr Color kOwnBorder{96, 122, 96};
constexpr Color kGraticule{60, 90, 130, 34};

std::vector<Vec2> outlineOf(const astro::Shore& border, const MapFrame& frame) {
  std::vector<Vec2> outline;
  for (const astro::GeoPoint point : border.points) outline.push_back(frame.pixelOf(point));
  return outline;
}

void drawGraticule(ui::Canvas& canvas, const MapFrame& frame, const ui::Rect& area) {
  canvas.pen = {kGraticule};
  for (int degree = 0; degree < 60; ++degree) {
    const Vec2 crossing = frame.pixelOf({1.0 * degree, 1.0 * degree});
    canvas.line(crossing.x, area.top, crossing.x, area.bottom);
    canvas.line(area.left, crossing.y, area.right, crossing.y);
  }
}

void drawMap(ui::Canvas& canvas, const Coastlines& borders, const MapFrame& frame, const ui::Rect& area,
             std::initializer_list<int> countries) {
  const auto saved = canvas.save();
  canvas.smooth = true;
  canvas.clipTo(area);
  canvas.fillRect(area, kSea);
  canvas.pen = {kForeignBorder};
  canvas.brush = kAbroad;
  for (const astro::Shore& border : borders) canvas.polygon(outlineOf(border, frame));

  canvas.pen = {kOwnBorder, 1.2};
  canvas.brush = ui::Brush::linearGradient({0, area.top}, kLowland, {0, area.bottom}, kHighland);
  for (const astro::Shore& border : borders) {
    if (std::ranges::count(countries, border.flag) > 0) canvas.polygon(outlineOf(border, frame));
  }
  drawGraticule(canvas, frame, area);
}

}  // namespace

void generate(const Output& output) {
  constexpr int kDivide = 206;
  const Coastlines borders = astro::parseCoastlines(base::stringsverpacktladen(output.path("000/zulamp/grenzen")));
  const auto [width, height] = astro::kCountryMapSize;

  ui::Bitmap germany(width, height);
  drawMap(germany.canvas(), borders, astro::kGermanyFrame, germany.bounds(), {kGermany});
  output.writeFile("bmp/nivrat/s2.png", ui::encodeImage(germany, ui::ImageFormat::Png));

  ui::Bitmap alps(width, height);
  drawMap(alps.canvas(), borders, astro::kAustriaFrame, {0, 0, width, kDivide - 2}, {kAustria, kLiechtenstein});
  drawMap(alps.canvas(), borders, astro::kSwitzerlandFrame, {0, kDivide + 2, width, height}, {kSwitzerland});
  output.writeFile("bmp/nivrat/s12.png", ui::encodeImage(alps, ui::ImageFormat::Png));
}

}  // namespace tools
