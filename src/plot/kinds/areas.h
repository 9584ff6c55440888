#pragma once

#include "plot/kinds/context.h"

// Hatched bands and areas. The axes are drawn again on top of each, and areas exist on linear axes only.
namespace plot {

/// From x = P to x = Q, and from y = P to y = Q.
void drawVerticalBand(Context& context);
void drawHorizontalBand(Context& context);

struct Bounds {
  /// From the command list.
  static Bounds read();

  double from = 0;
  double to = 0;
};

/// An empty term stands for the x axis.
void drawAreaBetween(Context& context, const std::string& first, const std::string& second, Bounds bounds);
/// From the x axis to whichever graph is nearer to it.
void drawAreaUnderNearer(Context& context, const std::string& first, const std::string& second, Bounds bounds);
void drawAreaToYAxis(Context& context, const std::string& term, Bounds bounds);
void drawAreaToXAxis(Context& context, const std::string& term, Bounds bounds);

/// Hatches the white region of the picture around a point of the world.
void hatchRegionAt(Context& context, ui::Vec2 point);

}  // namespace plot
