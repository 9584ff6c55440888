#pragma once

namespace topics::simulations {

/// The world interval of the graph analyser and its mapping to the pixels of a picture of W x H; the y axis points
/// up. Pixel coordinates are reals: a far curve point is tested with `representable` before it becomes an integer.
struct Ansichtsbereich {
  double xmin = -6, xmax = 6, ymin = -5, ymax = 5;
  int W = 1, H = 1;
  double sx = 1, sy = 1;  ///< pixels per unit
  double x0 = 0, y0 = 0;  ///< column and row of the origin, whole numbers

  /// Takes the picture's size and computes scales and origin.
  void abbilden(int width, int height);

  double col(double x) const { return x * sx + x0; }
  double row(double y) const { return -y * sy + y0; }
  double xOf(double column) const { return (column - x0) / sx; }
  double yOf(double r) const { return (y0 - r) / sy; }

  /// y from the x interval and the picture's aspect ratio, so both axes have one scale.
  void seitenverhaeltnis(int width, int height);
  /// x from -6 to 6, y by the aspect ratio.
  void grundeinstellung(int width, int height);
  /// A fifth of the x range to the left (`steps` -1) or right (+1); the picture moves the other way.
  void verschiebenx(int steps);
  void verschiebeny(int steps);
  /// Narrows both intervals by `share` of their range at each end; an axis that would become narrower than 0.05
  /// stays as it was.
  void verengen(double share);
  /// Widens both intervals by `share` of their range at each end, as far as numbers stay readable.
  void erweitern(double share);
  /// The interval of a pan that started with the bounds of `start`, the mouse moved by (dx, dy) pixels.
  void ziehen(const Ansichtsbereich& start, int dx, int dy);
  /// The pixel rectangle between two corners becomes the interval; each axis keeps a range of 0.01 at least.
  void rechteck(int x1, int y1, int x2, int y2);
};

/// Whether a real pixel coordinate fits a 32-bit integer.
bool representable(double pixel);

/// The farthest bound and the widest range the view accepts, so that labels and scales stay finite numbers.
inline constexpr double kFarthestBound = 1e12;

}  // namespace topics::simulations
