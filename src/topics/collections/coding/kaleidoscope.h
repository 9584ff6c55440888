#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/geometry.h"

namespace topics::collections {

/// How the tile cut from the picture is repeated, in the order of the choice on the page.
enum class KaleidoscopeMethod { SquareTurn, SquareTurn2, SquareMirror, SquareMirror2, TriangleMirror, TriangleTurn };

inline constexpr int kSourceWidth = 480;
inline constexpr int kSourceHeight = 360;
inline constexpr int kTileSide = 80;

/// Where the selection square may stand: its top-left corner within the 480 x 360 view of the picture.
ui::Point clampedSquare(ui::Point corner);

/// Whether a press at `at` lies strictly inside the square at `corner`, so that it starts dragging.
bool insideSquare(ui::Point corner, ui::Point at);

/// The pattern of `size` x `size` pixels (320 for 16 squares, 480 for 36) from the 80 x 80 tile.
ui::Bitmap kaleidoscope(ui::Bitmap tile, KaleidoscopeMethod method, int size);

/// The picture turned by `degrees` counter-clockwise about its centre onto a bitmap that holds it whole, the corners
/// filled with the colour of its bottom-left pixel.
ui::Bitmap turnedFreely(const ui::Bitmap& picture, double degrees);

/// The picture stretched to 960 x 960 and projected from the north pole onto the plane of the equator of a sphere,
/// seen from above, shifted by (shiftX, shiftY) source pixels: a disc on a white `size` x `size` bitmap.
ui::Bitmap riemannProjection(const ui::Bitmap& picture, int shiftX, int shiftY, int size);

}  // namespace topics::collections
