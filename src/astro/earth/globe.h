#pragma once

#include <optional>
#include <span>

#include "astro/earth/coastlines.h"
#include "platform/ui/canvas.h"

namespace astro {

/// The Earth as seen from far away: the orthographic projection.
class Globe {
 public:
  /// `facing` is the point in the middle of the disc.
  Globe(ui::Vec2 center, double radius, GeoPoint facing, bool southUp = false);
  /// As large as fits the canvas inside a margin.
  static Globe filling(const ui::Canvas& canvas, double margin, GeoPoint facing, bool southUp = false);

  ui::Vec2 center() const { return center_; }
  double radius() const { return radius_; }
  /// Nothing for a point on the far side.
  std::optional<ui::Vec2> project(GeoPoint point) const;

  /// The sea and the continents, in a halo of air.
  void drawEarth(ui::Canvas& canvas, const Coastlines& coastlines) const;
  /// The near parts of a line, with the canvas's pen.
  void drawPath(ui::Canvas& canvas, std::span<const GeoPoint> path) const;
  void drawMeridian(ui::Canvas& canvas, double longitude, double greatestLatitude = 90) const;
  void drawParallel(ui::Canvas& canvas, double latitude) const;

 private:
  /// x to the right, y downwards and z towards the viewer, in Earth radii.
  Vec3 viewOf(const Vec3& direction) const { return rotation_ * direction; }
  ui::Vec2 pixelOf(const Vec3& view) const { return center_ + radius_ * ui::Vec2{view.x, view.y}; }
  std::vector<ui::Vec2> nearOutline(const Shore& shore) const;
  void appendLimb(std::vector<ui::Vec2>& outline, double start, double sweep) const;

  ui::Vec2 center_;
  double radius_;
  Matrix33 rotation_;
};

/// The pen for meridians and parallels on a globe.
inline constexpr ui::Pen kGraticulePen{{255, 255, 255, 70}, 0.9};

/// A dot with a dark rim that marks a place on any map.
void drawPlaceMark(ui::Canvas& canvas, ui::Vec2 at, ui::Color color, double radius = 4);

/// Adds a point to an outline unless it is too close to the last one to be seen.
inline void appendDistinct(std::vector<ui::Vec2>& outline, ui::Vec2 point) {
  constexpr double kLeastSquaredStep = 3;
  if (outline.empty() || ui::lengthSquared(point - outline.back()) >= kLeastSquaredStep) outline.push_back(point);
}

}  // namespace astro
