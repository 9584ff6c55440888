#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/positional/astro_math.h"

/// The fixed sky, read once from its text lists. A direction is an equatorial unit vector.
namespace astro {

inline constexpr int kCatalogueEquinox = 2004;

/// Right ascension and declination in degrees.
inline Vec3 directionOf(double ra, double dec) { return PolarToCartesian(1, dec, ra); }

struct Star {
  Vec3 direction;
  double magnitude = 0;
  int colorClass = 3;       ///< 1 is blue, 3 white and 8 deep red
  std::string designation;  ///< "Ori Alpha,Beteigeuze"
  std::string name;         ///< "Beteigeuze"; empty if it has none

  /// "α"; empty if it has none.
  std::string_view greekLetter() const;
};

/// The 1739 brightest stars, the brightest first, and after them the brightest of the constellations that have fewer
/// than three among those: 1743 in all.
const std::vector<Star>& stars();
/// The stars that a planisphere for Europe shows, down to magnitude 6; without colours and designations.
const std::vector<Star>& planisphereStars();
/// What the star table adds to one of `stars()`, in the same order. Places are for the equinox of the catalogue.
struct StarRecord {
  std::string designation;            ///< "Ori Alpha,Beteigeuze"
  double rightAscension = 0;          ///< hours
  double declination = 0;             ///< degrees
  double motionInRightAscension = 0;  ///< hours per 100000 years; 0 where unknown
  double motionInDeclination = 0;     ///< degrees per 100000 years; 0 where unknown
  double magnitude = 0;
  std::optional<double> absoluteMagnitude;
};
const std::vector<StarRecord>& starRecords();
/// The star's designation, followed by what the catalogue knows about it.
std::string sterninfotext(const Star& star);

/// Its points lie close enough together to be joined by straight lines on any map.
using SkyPath = std::vector<Vec3>;
const std::vector<SkyPath>& constellationFigures();
/// The figures as their list gives them: lines from star to star, without the points between.
const std::vector<SkyPath>& constellationFigureCorners();
const std::vector<SkyPath>& constellationBoundaries();

struct Constellation {
  std::array<std::string, 3> names;  ///< Latin, German, abbreviated
  Vec3 direction;                    ///< the place for its label
};
const std::vector<Constellation>& constellations();

struct DeepSkyObject {
  enum Kind { kOpenCluster = 1, kGlobularCluster, kNebula, kGalaxy };
  std::string name;
  int kind = kOpenCluster;
  double magnitude = 0;
  Vec3 direction;
};
const std::vector<DeepSkyObject>& deepSkyObjects();

/// From 0 outside the Milky Way to 1 in its brightest clouds.
double milkyWayBrightness(const Vec3& direction);

}  // namespace astro
