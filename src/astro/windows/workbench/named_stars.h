#pragma once

#include <string>
#include <vector>

#include "astro/positional/sky_coordinates.h"

namespace astro {

struct NamedStar {
  std::string name;
  SkyPoint position;  ///< right ascension and declination
};

/// The stars of the catalogue that have a proper name, in its German order.
const std::vector<NamedStar>& namedStars();

}  // namespace astro
