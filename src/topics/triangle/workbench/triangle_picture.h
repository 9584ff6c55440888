#pragma once

#include "topics/triangle/workbench/triangle_paint.h"

namespace topics::triangle {

/// Draws the whole picture of the triangle and its ticked objects on the paint's canvas and, when it lists, fills
/// its result lines. Returns false for a degenerate triangle (two vertices on one pixel), which shows only its sides
/// and vertices.
bool drawTrianglePicture(TrianglePaint& paint);

/// The basic data of the triangle, its measures and its classical lines; false where two vertices coincide.
bool basicElements(TrianglePaint& paint);

}  // namespace topics::triangle
