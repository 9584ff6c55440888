#pragma once

#include <span>
#include <vector>

#include "platform/ui/geometry.h"

// The geometry behind a canvas: curves as polylines, and polylines cut down to what can be seen.
namespace ui {

using Outline = std::vector<Vec2>;

/// An ellipse with axes parallel to the screen's. Its parameter runs counter-clockwise on the screen.
struct Ellipse {
  Vec2 center;
  double rx = 0;
  double ry = 0;

  Vec2 at(double parameter) const { return center + Vec2{rx * std::cos(parameter), -ry * std::sin(parameter)}; }
  /// The parameter at which the ray from the centre through `point` meets the ellipse.
  double parameterTowards(Vec2 point) const;
};

/// Appends both ends of the arc and enough points between them. Outside `view` the arc is followed only roughly, so
/// that its size does not matter.
void appendArc(Outline& outline, const Ellipse& ellipse, double start, double sweep, const Box& view);
/// Appends the cubic Bézier curve that starts at the outline's last point.
void appendBezier(Outline& outline, Vec2 control1, Vec2 control2, Vec2 end, const Box& view);

bool allInside(std::span<const Vec2> points, const Box& view);
/// The part of a polygon inside `view`.
Outline clipPolygon(std::span<const Vec2> polygon, const Box& view);
/// The stretches of a polyline inside `view`. Points that are not finite interrupt it.
std::vector<Outline> clipPolyline(std::span<const Vec2> points, bool closed, const Box& view);

}  // namespace ui
