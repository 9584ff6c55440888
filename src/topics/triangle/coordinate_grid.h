#pragma once

#include "platform/ui/canvas.h"

/// The coordinate plane that the windows of plane objects and of polygon maps draw on: 125 / `groesse` pixels to a
/// unit, the y axis upwards, a fine grid of fifth units or dotted unit lines, numbered ticks and two arrows.
namespace topics::triangle {

/// The scale can go no further in either direction: at 0.2 a unit is 625 pixels, at 10000 one pixel is 80 units.
inline constexpr double kSmallestScale = 0.2;
inline constexpr double kLargestScale = 10000;

/// `groesse` brought into the range that the view can show.
double limitedScale(double groesse);

struct GridOptions {
  bool gitternetz = false;     ///< dotted unit lines at the numbered ticks
  bool millimeternetz = true;  ///< a line every fifth of a unit, darker at whole units
};

/// The two grid buttons: the fine grid wins, so the unit lines turn on only while it is off.
void gittertaste(GridOptions& grid, bool unitLines);

/// World units to pixels of a picture whose origin lies at `origin`.
struct PlaneMapping {
  double groesse = 2;
  ui::Vec2 origin;

  double pixelsPerUnit() const { return 125 / groesse; }
  /// The pixel of a world point, rounded half to even; far points are held at ±10⁶ pixels, which the canvas clips.
  ui::Vec2 weltzubild(ui::Vec2 world) const;
  ui::Vec2 bildzuwelt(ui::Vec2 pixel) const;
};

/// Grid, tick numbers and axes over the whole canvas. Only the lines that fall into the picture are drawn.
void koordinatennetz(ui::Canvas& canvas, const PlaneMapping& mapping, const GridOptions& grid);

}  // namespace topics::triangle
