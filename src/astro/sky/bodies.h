#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "astro/positional/sky_coordinates.h"

/// The bodies that wander among the stars.
namespace astro {

/// In the order of the windows' lists.
enum SkyBody { kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kSun, kMoon, kPluto, kCeres };
inline constexpr int kSkyBodies = kCeres + 1;
using BodySet = std::bitset<kSkyBodies>;

/// From Mercury to `last`.
constexpr BodySet bodiesUpTo(SkyBody last) { return (2U << last) - 1; }

/// The Sun, the Moon and the planets that the naked eye can see.
constexpr bool hasDataSheet(SkyBody body) { return body <= kUranus || body == kSun || body == kMoon; }

/// "Merkur" to "Ceres".
std::string nameOf(SkyBody body);
/// The names from Mercury to `last`.
std::vector<std::string> bodyNames(SkyBody last);

/// Right ascension and declination as seen from the centre of the Earth.
SkyPoint positionOf(SkyBody body, double jd);

/// How far the Moon stands east of the Sun, in [0, 360): 0 at new moon, 90 at the first quarter.
double moonElongation(double jd);

}  // namespace astro
