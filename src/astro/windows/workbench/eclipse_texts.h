#pragma once

#include <string>
#include <vector>

#include "astro/earth/solar_eclipse.h"

namespace astro {

/// Kind, tab, date and universal time of the greatest eclipse; dates before 15 October 1582 are Julian.
std::string eclipseLine(const Syzygy& eclipse);
/// Time, latitude, eastern longitude and duration, with tabs between them.
std::string CentralLineRow(const CentralPoint& point);
std::vector<std::string> LocalCircumstancesReport(const LocalEclipse& eclipse);

}  // namespace astro
