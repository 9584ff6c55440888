#pragma once

#include <string>
#include <string_view>

#include "astro/earth/places.h"

namespace astro {

/// The clock of the rows: "Zeiten in UT+1 h, in der Sommerzeit UT+2 h".
std::string ephemerisZoneText(double zone);

/// One line of a planet's ephemeris, with tabs between the columns, for 0 h of a day on the place's clock, which
/// keeps summer time; its times are those of that clock. A wide line adds the
/// heliocentric longitude and the geocentric longitude and latitude; Pluto's ends with its visibility.
std::string ephemerisRow(std::string_view planet, int dayNumber, const Place& place, bool wide);

}  // namespace astro
