#pragma once

#include "platform/ui/canvas.h"
#include "topics/simulations/landscapes/landscape_model.h"

namespace topics::simulations {

enum class LandscapeMode { Grid, Faces, Shaded };

struct LandscapeView {
  int depth = FractalLandscape::kMaxDepth;  ///< 2^(depth - 1) segments on an edge
  LandscapeMode mode = LandscapeMode::Grid;
};

/// The screen point of a world point, seen from the front and above, on a picture of that size.
ui::Point projizieren(WorldPoint point, ui::Size picture);
/// Where the line from `a` to `b` meets the sea; 0 to 5000 along it.
WorldPoint seeschnitt(WorldPoint a, WorldPoint b, int seaLevel);
/// The grey of a face lit from behind and above: 55 for light along the face, 235 across it.
int schattierung(WorldPoint a, WorldPoint b, WorldPoint c);

/// The landscape back to front, cut at the sea into land and water, with its two front edges walled down to the sea.
void drawLandscape(ui::Canvas& canvas, const FractalLandscape& landscape, const LandscapeView& view);

}  // namespace topics::simulations
