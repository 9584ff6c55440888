#pragma once

#include <string>

namespace astro {

/// German name of the constellation through which the ecliptic runs at that right ascension (hours).
std::string tierkreissternbild(double hours);

/// The same, shortened to twelve characters for tables.
std::string tierkreisbild(double hours);

}  // namespace astro
