#pragma once

// The measured values of the solids, noted on the picture if check box 1 is ticked. Slider 3 is the height and
// slider 4 the radius, both in hundredths of a centimetre. Slider 6 is a second radius or the number of sides,
// slider 7 the size of a second polygon in percent.

#include "demos/engine/paint_context.h"

namespace demos::solids {

enum class Solid { Cylinder, Cone, Frustum, DoubleCone, Ellipsoid, TwoCones, Prism, Pyramid, DoublePyramid };

void koerperwerteschreiben(TZeichenkontext& k, Solid solid);

}  // namespace demos::solids
