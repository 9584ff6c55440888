#pragma once

#include <complex>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace topics::collections {

using Complex = std::complex<double>;

/// The six figures of the source plane.
enum class ConformalFigure { HalfCircle, Circle, Square, House, Face, Stack };

/// Where a plane lies in its paint box: the centre and the pixels of a tenth of a unit; u = 10·s pixels are one unit.
struct PlaneGeometry {
  PlaneGeometry(int width, int height);
  int cx, cy, s, u;
};

/// The point P of the source plane, kept in pixels from the centre of the picture (y downward), and its motion. It
/// outlives the window.
struct ConformalPoint {
  double px = 60, py = -40;  ///< off the centre at first, where the image of P says more
  bool dragged = false;
  int step = 2;  ///< pixels per tick; only its sign changes
  double direction = 0;
  bool directionSet = false;  ///< whether `direction` belongs to the radial run under way
};
inline ConformalPoint konformpunkt;

/// The number that P stands for.
Complex sourceNumber(const ConformalPoint& point, const PlaneGeometry& plane);

/// How the simulation moves P.
enum class ConformalMotion { Horizontal, Vertical, Circular, Radial };
/// One tick of the simulation in a picture of the given size. A radial run goes on along the line through the centre
/// and P on which it started, turning back at the edges; at the centre it starts horizontally.
void moveConformalPoint(ConformalPoint& point, ConformalMotion motion, int width, int height);

/// The curves of a figure as the image plane samples them, `dx` setting the density. Each inner list is one curve,
/// drawn from a lifted pen.
std::vector<std::vector<Complex>> sampledFigure(ConformalFigure figure, double dx);
/// The 25 rays of length 0.6 about z(P), every 15°.
std::vector<std::vector<Complex>> sampledRays(double dx, Complex zP);

/// The images of the curves in pixels, as polylines: a point where F is undefined is left out, a jump of more than
/// 100 / zoom pixels is not joined, and a point 1000 pixels or more from the origin of the picture breaks the curve.
std::vector<std::vector<ui::Vec2>> imagePolylines(const std::function<std::optional<Complex>(Complex)>& map,
                                                  const std::vector<std::vector<Complex>>& curves,
                                                  const PlaneGeometry& plane, double zoom);

/// The figure on the source plane, in the canvas's pen.
void drawSourceFigure(ui::Canvas& canvas, ConformalFigure figure, const PlaneGeometry& plane);
/// The axes of a plane with ticks at ±1 and ±i, which the zoom divisor moves.
void drawComplexAxes(ui::Canvas& canvas, const PlaneGeometry& plane, double zoom);

}  // namespace topics::collections
