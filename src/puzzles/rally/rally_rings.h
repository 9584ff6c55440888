#pragma once

#include <array>
#include <cstdint>
#include <numbers>

#include "platform/ui/geometry.h"

namespace puzzles {

/// The colours of the rally balls.
enum class RallyColour : std::uint8_t { Yellow, Blue, Red };

/// The tall track and the wide one.
enum class RallyRing : std::uint8_t { Vertical, Horizontal };

/// The 18 places of a track, numbered 1 to 18 clockwise.
inline constexpr int kRallyPlaces = 18;

/// The two tracks of the rally puzzle. They cross at four points, which are places of both: vertical 6, 9, 15, 18 are
/// horizontal 18, 6, 9, 15. A turn carries the balls on the crossings along with the track that turns.
class RallyRings {
 public:
  /// Yellow at 1, 5, 10 and 14 of each track, blue at 2 to 4 and 11 to 13, red on the four straight stretches.
  RallyRings();

  RallyColour at(RallyRing ring, int place) const { return track(ring)[static_cast<std::size_t>(place - 1)]; }
  /// Turns a track by `places` places, clockwise or not, and gives the other track the balls on the crossings.
  void turn(RallyRing ring, bool clockwise, int places);
  /// One place, without updating the other track: a step of the animation.
  void shift(RallyRing ring, bool clockwise);
  /// The crossings of the other track take the colours of the turned one.
  void matchCrossings(RallyRing turned);
  /// The twelve places of the four straight stretches, the outline of the middle square, are all blue.
  bool squareIsBlue() const;

  friend bool operator==(const RallyRings&, const RallyRings&) = default;

 private:
  using Track = std::array<RallyColour, kRallyPlaces>;
  const Track& track(RallyRing ring) const { return ring == RallyRing::Vertical ? vertical_ : horizontal_; }
  Track& track(RallyRing ring) { return ring == RallyRing::Vertical ? vertical_ : horizontal_; }

  Track vertical_;
  Track horizontal_;
};

/// Where the balls of the rally picture are drawn in a picture of a given size.
struct RallyGeometry {
  int cx = 0, cy = 0;  ///< The middle of the picture.
  int u = 0;           ///< The unit: the picture's smaller side divided by 22.
  int r = 0;           ///< The radius of a ball.
  /// For each track and place (index place − 1) the box of its ball in three stages of a step: on the place, and one
  /// and two thirds of the way to the next place.
  std::array<std::array<std::array<ui::Box, 3>, kRallyPlaces>, 2> boxes;

  const ui::Box& box(RallyRing ring, int place, int stage) const {
    return boxes[static_cast<std::size_t>(ring)][static_cast<std::size_t>(place - 1)][static_cast<std::size_t>(stage)];
  }
};

/// A curve of a track: five places on a circle of radius 3u around a centre, from a start angle in steps of π/4.
struct RallyCurve {
  RallyRing ring;
  int firstPlace;
  int dx, dy;  ///< The centre, in units from the middle of the picture.
  double startAngle;
};

/// The four curves, in the order in which they are drawn.
inline constexpr std::array<RallyCurve, 4> kRallyCurves{{{RallyRing::Vertical, 1, 0, -5, -std::numbers::pi},
                                                         {RallyRing::Vertical, 10, 0, 5, 0},
                                                         {RallyRing::Horizontal, 10, -5, 0, std::numbers::pi / 2},
                                                         {RallyRing::Horizontal, 1, 5, 0, -std::numbers::pi / 2}}};

RallyGeometry rallyGeometry(int width, int height);
/// A point on a circle, rounded half to even; y grows downwards.
ui::Point circlePoint(int x, int y, int radius, double angle);

}  // namespace puzzles
