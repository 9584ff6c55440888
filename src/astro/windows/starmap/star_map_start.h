#pragma once

#include "astro/positional/sky_coordinates.h"

namespace astro {

/// The right ascension and declination on which the star map is centred when it opens.
inline SkyPoint starMapStartCenter;

/// Runs the star map, centred on that place.
void showStarMapAt(SkyPoint center);

}  // namespace astro
