// The lists "ymath" and "math2" of the birthplaces page, from the hand-made "geburtsorte", and its map "s8" of
// Europe, drawn from the coastlines in the page's conic projection.

#include <algorithm>

#include "astro/earth/coastlines.h"
#include "base/packed_file.h"
#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"
#include "topics/explanations/explanation/birthplaces.h"

namespace tools {
namespace {

using topics::explanations::europeMapPoint;
using ui::Color;
using ui::Vec2;

constexpr Color kSea{205, 225, 240}, kLand{240, 236, 214}, kCoast{120, 140, 120}, kGraticule{150, 170, 200};

/// Points far outside the map are pulled onto a frame around it, so that a continent's outline stays one polygon.
Vec2 mapPointClamped(const astro::GeoPoint& point) {
  return europeMapPoint(std::clamp(point.longitude, -35.0, 75.0), std::clamp(point.latitude, 20.0, 78.0));
}

void drawShores(ui::Canvas& canvas, const astro::Coastlines& shores, bool water) {
  canvas.pen = {kCoast};
  canvas.brush = water ? kSea : kLand;
  for (const astro::Shore& shore : shores) {
    if (shore.enclosesWater != water || shore.underIce) continue;
    std::vector<Vec2> outline;
    for (const astro::GeoPoint& point : shore.points) outline.push_back(mapPointClamped(point));
    canvas.polygon(outline);
  }
}

void drawGraticule(ui::Canvas& canvas) {
  canvas.pen = {kGraticule, 0.6};
  for (int longitude = -30; longitude <= 60; longitude += 10) {
    std::vector<Vec2> meridian;
    for (int latitude = 30; latitude <= 75; ++latitude) meridian.push_back(europeMapPoint(longitude, latitude));
    canvas.polyline(meridian);
  }
  for (int latitude = 30; latitude <= 70; latitude += 10) {
    std::vector<Vec2> parallel;
    for (int longitude = -30; longitude <= 60; ++longitude) parallel.push_back(europeMapPoint(longitude, latitude));
    canvas.polyline(parallel);
  }
}

}  // namespace

void generate(const Output& output) {
  const platform::Lines birthplaces = base::stringsverpacktladen(output.path("000/zulamp/geburtsorte"));
  output.writeList("000/zulamp/ymath", topics::explanations::placeList(birthplaces));
  output.writeList("000/zulamp/math2", topics::explanations::countryList(birthplaces));

  const astro::Coastlines shores = astro::parseCoastlines(base::stringsverpacktladen(output.path("000/zulamp/erde2")));
  const auto [width, height] = topics::explanations::kEuropeMapSize;
  ui::Bitmap map(width, height);
  ui::Canvas& canvas = map.canvas();
  canvas.smooth = true;
  canvas.clear(kSea);
  drawShores(canvas, shores, false);
  drawShores(canvas, shores, true);
  drawGraticule(canvas);
  output.writeFile("bmp/nivrat/s8.png", ui::encodeImage(map, ui::ImageFormat::Png));
}

}  // namespace tools
