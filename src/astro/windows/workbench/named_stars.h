#pragma once

#include <string>
#include <vector>

#include "astro/positional/sky_coordinates.h"

namespace astro {

struct NamedStar {
  std::string name;
  SkyPoint position;  ///< right ascension and declination for the catalogue's equinox
};

/// A place for the equinox `centuries` after J2000, moved to the equator and equinox of the Julian day `jd`.
SkyPoint precessedTo(SkyPoint place, double centuries, double jd);
/// The star's place for the equator and equinox of the Julian day `jd`.
SkyPoint placeOfDate(const NamedStar& star, double jd);

/// The stars of the catalogue that have a proper name, in its German order.
const std::vector<NamedStar>& namedStars();

}  // namespace astro
