#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"

namespace topics::collections {

/// The oblique view of a surface z = f(x, y): y runs to the right, z upward, and x diagonally down to the left at half
/// scale. The visible part is x from -6 to 6 and z from -5 to 5 times the zoom, whatever the interval of the surface.
struct SurfaceView {
  SurfaceView(int width, int height, double zoom);
  /// The pixel of a point of the surface.
  ui::Vec2 project(double x, double y, double z) const;

  int width, height;
  double sx, sy;  ///< pixels per unit
  double x0, y0;  ///< column and row of the origin
};

/// One cell of the surface: its four corners in pixels, and its shade, the brighter the more it faces the viewer.
struct SurfaceCell {
  std::array<ui::Vec2, 4> corners;
  ui::Color shade;
};

/// The shade of a cell from the doubled area of the triangle of its first three corners.
ui::Color cellShade(const std::array<ui::Vec2, 4>& corners);

/// The surface over the square u1 ≤ x, y ≤ u2 as cells, from back to front: slices of 0.4 in x, cells of 8 pixels in
/// y. Cells where f is not defined, and those wholly beside the picture, are left out.
struct Surface {
  std::vector<SurfaceCell> cells;
  std::string problem;  ///< why nothing was drawn; empty when the cells are the surface
};
/// The widest interval: 125 slices, which both pictures draw within a frame.
inline constexpr double kWidestSurfaceInterval = 50;
/// `term` is a checked term in X and Y.
Surface surfaceCells(std::string_view term, double u1, double u2, const SurfaceView& view);

/// The axes x, y and z of the view with their names, and the origin.
void drawSurfaceAxes(ui::Canvas& canvas, const SurfaceView& view);

/// The partial derivatives of the buttons: "df/dx", "df/dy", "d²f/dxy", "d²f/dxx", "d²f/dyy". A second derivative is
/// only formed from a first one of at most 80 characters; an empty text where there is none.
std::string partialDerivative(std::string_view term, std::string_view button);

}  // namespace topics::collections
