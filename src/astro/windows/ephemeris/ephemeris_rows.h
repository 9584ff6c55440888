#pragma once

#include <string>
#include <string_view>

#include "astro/earth/places.h"

namespace astro {

/// One line of a planet's ephemeris, with tabs between the columns, for 0 h of a day. A wide line adds the
/// heliocentric longitude and the geocentric longitude and latitude; Pluto's ends with its visibility.
std::string ephemerisRow(std::string_view planet, int dayNumber, const Place& place, bool wide);

}  // namespace astro
