#pragma once

#include "demos/engine/paint_context.h"

namespace demos {

/// Draws the ellipse with the focus at point 1, the vertical directrix through point 2 and the eccentricity
/// `regler1` / 100, which must lie between 0 and 1. Point 3 sets the row on which a point of it is constructed.
///
/// Check boxes: 1 all rows instead of those above point 3, 2 thick curve, 3 the far half as well, 4 the measures.
void ellipsenkonstruktionzeichnen(TZeichenkontext& k);

}  // namespace demos
