#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace topics::analysis {

/// A moment and a place: the clock of the place, `zone` hours ahead of universal time.
struct BirthData {
  int day = 27, month = 12, year = 1571, hour = 15, minute = 0;
  double latitude = 0, longitude = 0, zone = 0;  ///< degrees, degrees east, hours
};

/// The bodies of the chart, in the order of their angles: the Sun, Mercury to Neptune, the Moon.
inline constexpr int kChartBodies = 9;
inline constexpr std::array<std::string_view, kChartBodies> kChartBodyNames = {
    "Sonne", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Mond"};

struct Horoscope {
  double siderealTime = 0;                    ///< local, hours
  double vernalPoint = 0;                     ///< 15 times the sidereal time: degrees, clockwise from the top
  std::array<double, kChartBodies> angles{};  ///< degrees, clockwise from the top
  double node = 0;                            ///< the angle of the Moon's ascending node
};

Horoscope horoscope(const BirthData& data);

/// The azimuth, from the south through the west, of a body with declination δ and hour angle H (radians) at the
/// latitude φ (degrees).
double azimutberechnen(double declination, double hourAngle, double latitude);

/// The pairs of bodies i < j that stand 170 to 190 degrees apart.
std::vector<std::pair<int, int>> oppositions(const std::array<double, kChartBodies>& angles);

}  // namespace topics::analysis
