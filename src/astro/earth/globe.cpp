#include "astro/earth/globe.h"

#include <algorithm>
#include <utility>

#include "base/geometry.h"

namespace astro {
namespace {

using ui::Color;
using ui::Vec2;

/// A surface's colour where the light falls, and at the far limb.
struct Shading {
  Color lit, shaded;
};

constexpr Shading kSea{{62, 142, 214}, {12, 42, 108}};
constexpr Shading kLand{{176, 204, 130}, {56, 100, 70}};
constexpr Shading kIce{{255, 255, 255}, {168, 190, 218}};
constexpr Color kAir{110, 180, 255};
constexpr ui::Pen kCoastPen{{14, 48, 84, 130}, 0.7};

/// The direction on the screen in which a step from the near to the far side, or back, crosses the limb.
double limbCrossing(const Vec3& from, const Vec3& to) {
  const Vec3 crossing = from + from.z / (from.z - to.z) * (to - from);
  return std::atan2(crossing.y, crossing.x);
}

}  // namespace

Globe::Globe(Vec2 center, double radius, GeoPoint facing, bool southUp) : center_(center), radius_(radius) {
  const Vec3 towardsViewer = PolarToCartesian(1, facing.latitude, facing.longitude);
  const Vec3 right = PolarToCartesian(1, 0, facing.longitude + (southUp ? -90 : 90));
  rotation_ = {{right, cross(right, towardsViewer), towardsViewer}};
}

Globe Globe::filling(const ui::Canvas& canvas, double margin, GeoPoint facing, bool southUp) {
  const double radius = std::max(1.0, std::min(canvas.width(), canvas.height()) / 2.0 - margin);
  return {canvas.bounds().center(), radius, facing, southUp};
}

std::optional<Vec2> Globe::project(GeoPoint point) const {
  const Vec3 view = viewOf(PolarToCartesian(1, point.latitude, point.longitude));
  return view.z >= 0 ? std::optional(pixelOf(view)) : std::nullopt;
}

void Globe::drawEarth(ui::Canvas& canvas, const Coastlines& coastlines) const {
  constexpr int kHaloRings = 12;
  const auto saved = canvas.save();
  canvas.brush = ui::Brush::clear();
  for (int ring = 0; ring < kHaloRings; ++ring) {
    const double strength = 1 - static_cast<double>(ring) / kHaloRings;
    canvas.pen = {kAir.withAlpha(static_cast<int>(150 * strength * strength * strength)), 0.99};
    canvas.circle(center_, radius_ + ring);
  }

  const auto brushFor = [this](const Shading& shading) {
    return ui::Brush::radialGradient(center_ - radius_ * Vec2{0.25, 0.3}, 1.4 * radius_, shading.lit, shading.shaded);
  };
  canvas.pen = ui::kNoPen;
  canvas.brush = brushFor(kSea);
  canvas.circle(center_, radius_);
  canvas.pen = kCoastPen;
  for (const Shore& shore : coastlines) {
    const std::vector<Vec2> outline = nearOutline(shore);
    if (outline.size() < 3) continue;
    canvas.brush = brushFor(shore.enclosesWater ? kSea : shore.underIce ? kIce : kLand);
    canvas.polygon(outline);
  }
}

// What lies on the far side is pushed out to the limb, so the outline still encloses the near part of the land.
std::vector<Vec2> Globe::nearOutline(const Shore& shore) const {
  std::vector<Vec3> views(shore.directions.size());
  std::ranges::transform(shore.directions, views.begin(), [this](const Vec3& point) { return viewOf(point); });
  const auto isNear = [](const Vec3& view) { return view.z >= 0; };
  const auto firstNear = std::ranges::find_if(views, isNear);
  if (firstNear == views.end()) return {};
  std::rotate(views.begin(), std::find_if_not(firstNear, views.end(), isNear), views.end());

  std::vector<Vec2> outline;
  double exit = 0, reached = 0;  // directions of the limb; the second follows the hidden shore without a jump
  const auto turnTo = [&reached](double angle) { reached += std::remainder(angle - reached, kTwoPi); };
  Vec3 previous = views.back();
  for (const Vec3& view : views) {
    if (isNear(previous) && !isNear(view)) exit = reached = limbCrossing(previous, view);
    if (!isNear(previous) && isNear(view)) {
      turnTo(limbCrossing(previous, view));
      appendLimb(outline, exit, reached - exit);
    }
    isNear(view) ? appendDistinct(outline, pixelOf(view)) : turnTo(std::atan2(view.y, view.x));
    previous = view;
  }

  // A continent that holds the point opposite the viewer comes out inside out. The whole limb turns it back.
  if (!shore.enclosesWater && base::signedArea(outline) > radius_ * radius_) {
    appendLimb(outline, ui::angleOf(outline.front() - center_), kTwoPi);
  }
  return outline;
}

void Globe::appendLimb(std::vector<Vec2>& outline, double start, double sweep) const {
  const int steps = 1 + static_cast<int>(std::abs(RadToDeg(sweep)) / 2);
  for (int i = 0; i <= steps; ++i) outline.push_back(center_ + ui::polar(radius_, start + sweep * i / steps));
}

void Globe::drawPath(ui::Canvas& canvas, std::span<const GeoPoint> path) const {
  std::vector<Vec2> stretch;
  for (const GeoPoint point : path) {
    if (const auto pixel = project(point)) {
      appendDistinct(stretch, *pixel);
    } else if (!stretch.empty()) {
      canvas.polyline(std::exchange(stretch, {}));
    }
  }
  canvas.polyline(stretch);
}

void Globe::drawMeridian(ui::Canvas& canvas, double longitude, double greatestLatitude) const {
  constexpr int kSteps = 30;
  std::vector<GeoPoint> path;
  for (int i = -kSteps; i <= kSteps; ++i) path.push_back({greatestLatitude * i / kSteps, longitude});
  drawPath(canvas, path);
}

void Globe::drawParallel(ui::Canvas& canvas, double latitude) const {
  std::vector<GeoPoint> path;
  for (double longitude = 0; longitude <= 360; longitude += 3) path.push_back({latitude, longitude});
  drawPath(canvas, path);
}

void drawPlaceMark(ui::Canvas& canvas, Vec2 at, Color color, double radius) {
  const auto saved = canvas.save();
  canvas.pen = {{16, 24, 40}, 1.2};
  canvas.brush = color;
  canvas.circle(at, radius);
}

}  // namespace astro
