#pragma once

#include "platform/ui/geometry.h"

/// The one mapping from world to pixel coordinates that all graph drawing uses. A window that draws graphs on its own
/// canvas fills the plot command list and then writes (or calls `drawInColour`, which does so in colour):
///
///   plot::zeichenbereichsetzen(canvas.width(), canvas.height(), 7, -7, 9, -9);
///   plot::komplett(canvas);
///   plot::zeichenbereichzurueck();
namespace plot {

/// The visible part of the world.
struct Interval {
  double xmin = -5;
  double xmax = 5;
  double ymin = -4;
  double ymax = 4;

  double weltbreite() const { return xmax - xmin; }
  double welthoehe() const { return ymax - ymin; }
  friend bool operator==(const Interval&, const Interval&) = default;
};

struct TZeichenbereich : Interval {
  int breite = 0;  ///< size of the drawing area in pixels
  int hoehe = 0;
  double sx = 1;  ///< pixels for one unit
  double sy = 1;
  double x0 = 0;  ///< column and row of the origin: whole numbers, but possibly far beyond the range of an int
  double y0 = 0;

  /// The interval alone. Changing it takes effect with the next `fitTo`.
  Interval& interval() { return *this; }
  /// Stretches the interval over an area of this size.
  void fitTo(int width, int height);
  /// False for an empty area and for an interval that is empty or not finite; nothing can be drawn then.
  bool usable() const;
};

inline TZeichenbereich zeichenbereich;

/// Sets linear axes with equal scales for a foreign area. The second x interval is taken while `breitbild` is on.
void zeichenbereichsetzen(int breite, int hoehe, double xmaxnormal, double xminnormal, double xmaxbreit,
                          double xminbreit);
/// Brings back the interval that the last `zeichenbereichsetzen` replaced. Scale and origin stay.
void zeichenbereichzurueck();

/// For callers that give the plot window another interval and want the user's back afterwards.
void intervallsichern();
void intervallholen();

inline double weltxzubildreal(double x) { return x * zeichenbereich.sx + zeichenbereich.x0; }
inline double weltyzubildreal(double y) { return -y * zeichenbereich.sy + zeichenbereich.y0; }
inline ui::Vec2 toScreen(ui::Vec2 world) { return {weltxzubildreal(world.x), weltyzubildreal(world.y)}; }
/// These two cut towards zero.
int weltxzubild(double x);
int weltyzubild(double y);

inline double bildxzuweltreal(double column) { return (column - zeichenbereich.x0) / zeichenbereich.sx; }
inline double bildxzuwelt(int column) { return bildxzuweltreal(column); }
/// Beware: the world's y with its sign reversed. `toWorld` has the true one.
inline double bildyzuwelt(int row) { return (row - zeichenbereich.y0) / zeichenbereich.sy; }
inline ui::Vec2 toWorld(ui::Vec2 pixel) {
  return {bildxzuweltreal(pixel.x), (zeichenbereich.y0 - pixel.y) / zeichenbereich.sy};
}

/// Whether a pixel coordinate fits an int.
inline bool imganzzahlbereich(double value) { return std::abs(value) < 2147483647; }

}  // namespace plot
