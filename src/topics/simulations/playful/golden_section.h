#pragma once

#include <vector>

#include "platform/ui/geometry.h"

namespace topics::simulations {

/// The ratio of the golden section as the overlays use it, to five digits.
inline constexpr double kGoldenSection = 0.61803;

/// Which overlays a picture gets.
struct GoldenOverlays {
  bool top = false;  ///< the line at the golden section of the height, measured from the bottom
  bool bottom = false;
  bool left = false;
  bool right = false;
  bool triangles = false;  ///< golden triangles of 36° at the apex on the two shorter edges
  bool trapezoids = false;
};

/// The lines of the overlays, each a polyline in pixels, grouped by colour: section lines black, triangles blue,
/// trapezoids red.
struct OverlayFigure {
  std::vector<std::vector<ui::Point>> sections, triangles, trapezoids;
};

/// The overlays for a picture that stands in `picture`: section lines 20 pixels longer than the picture on both ends;
/// golden triangles on the bottom and top edges of an upright picture, else on the left and right edges, with the
/// lines that cut them into a smaller golden triangle; golden trapezoids on the bottom and top edges of a picture
/// that is not wider than high, else on the left and right edges.
OverlayFigure goldenOverlays(const ui::Rect& picture, const GoldenOverlays& wanted);

}  // namespace topics::simulations
