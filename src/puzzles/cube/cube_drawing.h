#pragma once

#include "base/view3d.h"
#include "platform/ui/canvas.h"
#include "puzzles/cube/cube_model.h"

namespace puzzles {

/// How the cubies are put in order for drawing. While a layer turns, the puzzle is drawn layer by layer across the
/// turning axis, from the far layer to the near one, and the cubies are ordered only within their layer.
enum class CubeDrawOrder { Whole, ByJLayers, ByILayers };

/// The order that a turn about `axis` draws in.
CubeDrawOrder drawOrderOf(CubeAxis axis);

/// Pixels per model unit for a paint box: in proportion to its height (62, 80, 45 and 60 at 696 pixels, the cube's
/// always even), or to its width where that is narrow.
int cubeScale(CubeKind kind, ui::Size box);

/// The view of the puzzles: from the front, a little from the right and from above, with the vertical edges
/// upright. Model points (x right, y up, z away) become points of the view's space.
base::View3D cubeView(ui::Size box, int scale);
base::Vec3 cubeSpace(const base::Vec3& model);

/// Paints the cubies back to front as filled polygons with dark red edges, the cylinder's bevelled columns as
/// prisms.
void drawCube(ui::Canvas& canvas, const CubePuzzle& cube, const base::View3D& view, CubeDrawOrder order);

}  // namespace puzzles
