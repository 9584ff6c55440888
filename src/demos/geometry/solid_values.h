#pragma once

// The measured values of the solids, noted on the picture if check box 1 is ticked. Slider 3 is the height and
// slider 4 the radius, both in hundredths of a centimetre. Slider 6 is a second radius or the number of sides,
// slider 7 the size of a second polygon in percent.

#include <utility>
#include <vector>

#include "demos/engine/paint_context.h"

namespace demos::solids {

enum class Solid { Cylinder, Cone, Frustum, DoubleCone, Ellipsoid, TwoCones, Prism, Pyramid, DoublePyramid };

void koerperwerteschreiben(TZeichenkontext& k, Solid solid);

/// The scale at which lengths are shown whose largest fills this share of its slider at 1 : 1: 1 from a tenth of the
/// slider to its end, else the largest of 1, 2 or 5 times a power of ten at which they fit.
double scaleForShare(double largestShare);

/// Puts lengths onto sliders that show hundredths of a centimetre, pairs of slider and length, all at the scale
/// that `scaleForShare` gives them; the title names any scale but 1 : 1.
void showLengths(Scene& scene, const std::vector<std::pair<int, double>>& sliderLengths);

}  // namespace demos::solids
