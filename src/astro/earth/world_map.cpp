#include "astro/earth/world_map.h"

#include <algorithm>

#include "astro/earth/globe.h"
#include "astro/earth/night_theme.h"
#include "base/number_text.h"

namespace astro {
namespace {

using ui::Anchor;
using ui::Canvas;
using ui::Color;
using ui::Vec2;

constexpr Color kSea{176, 212, 240};
constexpr Color kLand{226, 232, 190};
constexpr Color kIce{250, 252, 255};
constexpr ui::Pen kCoastPen{{44, 92, 140}, 0.8};
constexpr ui::Pen kGridPen{{40, 80, 130, 80}};
constexpr Color kGridText{150, 30, 30};

constexpr int kGridStep = 30;
constexpr double kGlobeMeridianStep = 22.5;

std::string degreesText(int degrees) { return std::to_string(degrees) + "°"; }

/// A projection in which meridians and parallels are straight and at right angles.
class FlatMap {
 public:
  FlatMap(const WorldMap& map, ui::Size size)
      : map_(map), origin_(size.width / 2, size.height / 2), sign_(map.southUp ? -1 : 1) {
    constexpr double kMargin = 20, kEuropeZoom = 4.7, kEuropeShift = 580;
    const bool rectangular = map.projection == Projection::Rectangular;
    scale_ = {(size.width - kMargin) / 360, (size.height - kMargin) / (rectangular ? 160 : 2 * TanDeg(66))};
    if (map.europe && !rectangular) {
      scale_ *= kEuropeZoom;
      origin_.y += kEuropeShift;
    }
  }

  void draw(Canvas& canvas, std::span<const GeoPoint> places) const {
    const ui::Box frame{xOf(-180), 0, xOf(180) + 1, canvas.height()};
    canvas.fillRect(frame, kSea);
    {
      const auto saved = canvas.save();
      canvas.clipTo(frame);
      canvas.pen = kCoastPen;
      for (const Shore& shore : kuestenpunkte()) drawShore(canvas, shore);
    }
    canvas.pen = kGridPen;
    canvas.font.color = kGridText;
    canvas.font.size = 8;
    canvas.brush = ui::kWhite.withAlpha(190);
    if (map_.meridians) drawMeridians(canvas);
    if (map_.parallels) drawParallels(canvas, frame);
    for (const GeoPoint place : places) {
      drawPlaceMark(canvas, {xOf(AngleDifference(turned(place.longitude), 0)), yOf(place.latitude)}, ui::kYellow);
    }
  }

 private:
  /// Degrees to the right of the map's middle.
  double turned(double longitude) const { return sign_ * longitude + (canTurn(map_.projection) ? map_.turn : 0); }
  double xOf(double turnedLongitude) const { return origin_.x + scale_.x * turnedLongitude; }
  double yOf(double latitude) const { return origin_.y - scale_.y * ordinate(sign_ * latitude); }

  double ordinate(double latitude) const {
    constexpr double kLimit = 85;  // the poles lie at infinity
    if (map_.projection == Projection::Rectangular) return latitude;
    const double tangent = std::tan(DegToRad(std::clamp(latitude, -kLimit, kLimit)));
    return map_.projection == Projection::Mercator ? std::asinh(tangent) : tangent;
  }

  /// A shore that leaves the map at one edge is drawn again a full turn away.
  void drawShore(Canvas& canvas, const Shore& shore) const {
    std::vector<Vec2> outline;
    for (const GeoPoint point : shore.points)
      appendDistinct(outline, {xOf(turned(point.longitude)), yOf(point.latitude)});
    if (outline.size() < 3) return;
    if (shore.circlesPole()) {
      const double pole = yOf(-90) + sign_ * canvas.height();
      outline.insert(outline.end(), {{outline.back().x, pole}, {outline.front().x, pole}});
    }
    canvas.brush = shore.enclosesWater ? kSea : shore.underIce ? kIce : kLand;
    const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
    for (int turns = -2; turns <= 2; ++turns) {
      const double shift = turns * 360 * scale_.x;
      if (right.x + shift < xOf(-180) || left.x + shift > xOf(180)) continue;
      const auto saved = canvas.save();
      canvas.translate({shift, 0});
      canvas.polygon(outline);
    }
  }

  void drawMeridians(Canvas& canvas) const {
    for (int longitude = -180 + kGridStep; longitude <= 180; longitude += kGridStep) {
      const double x = std::round(xOf(AngleDifference(turned(longitude), 0)));
      canvas.line(x, 0, x, canvas.height());
      const bool atEdge = std::abs(canvas.width() - x) < canvas.textWidth("-180°");
      canvas.textOut(atEdge ? x - 3 : x + 3, canvas.height() - 6, degreesText(longitude),
                     atEdge ? Anchor::BottomRight : Anchor::BottomLeft);
    }
  }

  void drawParallels(Canvas& canvas, const ui::Box& frame) const {
    for (int latitude = -2 * kGridStep; latitude <= 2 * kGridStep; latitude += kGridStep) {
      const double y = std::round(yOf(latitude));
      canvas.line(std::round(frame.left), y, std::round(frame.right - 1), y);
      canvas.textOut(std::max(frame.left, 0.0) + 4, y + 2, degreesText(latitude));
    }
  }

  WorldMap map_;
  Vec2 origin_;
  Vec2 scale_;
  int sign_;
};

void drawGlobeMeridians(Canvas& canvas, const Globe& globe, bool labelled) {
  for (double longitude = 0; longitude < 360; longitude += kGlobeMeridianStep) {
    globe.drawMeridian(canvas, longitude);
    const auto onEquator = globe.project({0, longitude});
    // Towards the limb the meridians crowd too closely for their numbers.
    if (labelled && onEquator && ui::distance(*onEquator, globe.center()) < 0.9 * globe.radius()) {
      canvas.textOut(*onEquator + Vec2{3, 1}, base::zahlzutext(longitude, 1, 1));
    }
  }
}

void drawGlobeParallels(Canvas& canvas, const Globe& globe, bool southUp) {
  for (int angle = -2 * kGridStep; angle <= 2 * kGridStep; angle += kGridStep) {
    globe.drawParallel(canvas, angle);
    const Vec2 outside = globe.center() + ui::polar(globe.radius() + 12, DegToRad(180 + angle));
    canvas.textOut(outside, degreesText(southUp ? -angle : angle), Anchor::Right);
  }
}

void drawGlobeMap(Canvas& canvas, const WorldMap& map, std::span<const GeoPoint> places) {
  night::paintSky(canvas);
  const Globe globe = Globe::filling(canvas, 20, {0, map.southUp ? map.turn : -map.turn}, map.southUp);
  globe.drawEarth(canvas, kuestenpunkte());
  canvas.pen = kGraticulePen;
  if (map.meridians) drawGlobeMeridians(canvas, globe, !map.southUp);
  if (map.parallels) drawGlobeParallels(canvas, globe, map.southUp);
  for (const GeoPoint place : places) {
    if (const auto pixel = globe.project(place)) drawPlaceMark(canvas, *pixel, ui::kYellow);
  }
}

}  // namespace

void drawWorldMap(Canvas& canvas, const WorldMap& map, std::span<const GeoPoint> places) {
  const auto saved = canvas.save();
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 9;
  if (map.projection == Projection::Orthographic) return drawGlobeMap(canvas, map, places);
  FlatMap(map, canvas.size()).draw(canvas, places);
}

}  // namespace astro
