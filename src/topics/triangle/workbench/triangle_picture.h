#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "topics/triangle/workbench/triangle_paint.h"

namespace topics::triangle {

/// Why three vertices in pixels make no triangle: two of them on one pixel, all three on one line, or so nearly on
/// one that the picture shows a line, its height below a pixel. Nothing for a triangle.
std::optional<std::string_view> degeneracy(const std::array<Point, 3>& vertices);
/// The pixels of the exact vertices.
std::array<Point, 3> pixelsOf(const std::array<Vec2, 3>& vertices);

/// Draws the whole picture of the triangle and its ticked objects on the paint's canvas and, when it lists, fills
/// its result lines. Returns false for a degenerate triangle, which shows only its sides and vertices and lists
/// nothing: its centres, circles and derived triangles do not exist.
bool drawTrianglePicture(TrianglePaint& paint);

/// The basic data of the triangle, its measures and its classical lines; false for a degenerate triangle.
bool basicElements(TrianglePaint& paint);

}  // namespace topics::triangle
