#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

namespace topics::collections {

/// The orbit of a body as the planet-loop picture needs it: a fixed ellipse about the Sun.
struct OrbitElements {
  double perihelion = 0;  ///< longitude of the perihelion, degrees
  double axis = 1;        ///< semi-major axis, astronomical units
  double eccentricity = 0;

  /// The semi-latus rectum a(1 - e²).
  double parameter() const { return axis * (1 - eccentricity * eccentricity); }
  /// The distance from the Sun in the direction `longitude` (degrees).
  double radius(double longitude) const;
};

/// The record of `name` in the orbit list: the name on a line of its own, then perihelion longitude, semi-major axis,
/// eccentricity and two further numbers. Throws `platform::Error` where the record is missing or damaged.
OrbitElements orbitOf(const platform::Lines& list, std::string_view name);

/// The picture of the Sun's world: where the Sun stands, and how many pixels one astronomical unit takes.
struct OrbitView {
  double sunX = 0;
  double sunY = 0;
  double scale = 80;

  /// The pixel of a body at this heliocentric longitude (degrees) and distance (astronomical units), y downwards.
  ui::Point at(double longitude, double distance) const;
  /// The closed orbit as 181 pixels, true anomaly 0° to 360° in steps of 2°.
  std::vector<ui::Point> orbit(const OrbitElements& elements) const;
  /// The body's pixel on the Julian day.
  ui::Point position(std::string_view name, const OrbitElements& elements, double jd) const;
};

/// The zoom of the picture: 1.1 times per step, at most 200 pixels per astronomical unit.
inline constexpr double kDefaultScale = 80;
double zoomedScale(double scale, int steps);

/// The scale bar: its label without the unit, and its length in pixels.
struct ScaleBar {
  std::string label;
  int length = 0;
};
ScaleBar scaleBar(double scale);

/// Where the planet stands as seen from the Earth, which is placed at `earthView`: its offset from the Earth on the
/// left kept as it is.
ui::Point apparentPosition(ui::Point earth, ui::Point planet, ui::Point earthView);

/// Where the line of sight from the Earth through the planet leaves the circle of `radius` about the Sun, searched
/// outward from the planet; none when the two bodies share a pixel.
bool sightLineEnd(ui::Point earth, ui::Point planet, double sunX, double sunY, double radius, ui::Point& end);

/// The trail of apparent positions: every third drawing adds one, and only the last 500 are kept.
class PlanetTrail {
 public:
  static constexpr int kCapacity = 500;

  void clear() { points_.clear(); }
  /// Counts a drawing, and keeps the point if it is the turn of one.
  void add(ui::Point point);
  const std::vector<ui::Point>& points() const { return points_; }

 private:
  std::vector<ui::Point> points_;
  int tick_ = 0;
};

}  // namespace topics::collections
