#pragma once

#include "plot/kinds/context.h"

// Dots and notes at single places. "The graph" is that of term slot 1. A run is a sequence of numbers in the command
// list that ends with the line "...".
namespace plot {

/// Reads a run of x and marks each on the graph.
void drawDotsOnGraph(Context& context, ui::Color fill);
/// The same, and lists the visible ones under the heading "Nullstellen".
void drawZeros(Context& context);
/// A dotted line from the graph to that of term slot 2.
void drawDistanceAt(Context& context, double x);
void drawRemovableGap(Context& context, double x);
/// The point on the graph at `verlaufx`.
void verlaufspunktzeichnen(Context& context);

/// Reads a run of points.
void drawPoints(Context& context);
/// Reads a factor for y and one for x, and then a run of points that are to be divided by them.
void drawScaledPoints(Context& context);
/// Reads a code, a count and so many points, and joins them as the code says.
void punktmengezeichnen(Context& context);

}  // namespace plot
