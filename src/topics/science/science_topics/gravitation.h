#pragma once

#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::science {

/// Units of the motion simulation: millions of km, km/s, 10²⁶ kg and 10⁶ s, in which G is this.
inline constexpr double kGravitation = 6.67259;
/// Millions of km in an astronomical unit, as the page counts it.
inline constexpr double kAstronomicalUnit = 150;
/// The tables hold so many bodies.
inline constexpr int kMaxBodies = 10;
/// The largest scale in pixels per astronomical unit, so that a picture of it stays within the canvas's coordinates.
inline constexpr double kLargestScale = 1e9;

/// A body as it is entered.
struct Body {
  std::string name;
  double abstand = 0;               ///< distance from the origin, millions of km
  double geschwx = 0, geschwy = 0;  ///< km/s
  double masse = 0;                 ///< mantissa of the mass in kg
  int exponent = 0;                 ///< its power of ten
  double winkel = 0;                ///< direction of the position in degrees; 0 lies straight below the centre
};

/// A system of bodies with the settings that its file and example keep.
struct MotionSystem {
  double zeiteinheit = 0.001;  ///< the time step, 10⁶ s
  double massstab = 100;       ///< pixels per astronomical unit
  bool festeszentrum = false;  ///< body 1 stays at the centre
  std::vector<Body> bodies;
};

/// A body as it moves: position in millions of km (y downwards), speed in km/s, mass in 10²⁶ kg.
struct BodyState {
  double posx = 0, posy = 0, vx = 0, vy = 0, m = 0;
};

std::vector<BodyState> deriveState(const std::vector<Body>& bodies);

/// One step of the bodies that move (all, or all but body 1): each in turn is pulled by all others, those already
/// moved in this step at their new places. Throws a `platform::Error` when two bodies meet, and changes nothing then.
void gravitationStep(std::vector<BodyState>& bodies, double dt, bool fixedCentre);

/// The system of a `.plx` file or of an example: the time step, the scale, the fixed centre and seven lines for each
/// body. Throws a `platform::Error` for lines it cannot use.
MotionSystem readMotionData(const platform::Lines& lines);
platform::Lines writeMotionData(const MotionSystem& system);
/// The example of that key ("[erdemond]") in the list of examples.
MotionSystem exampleSystem(const platform::Lines& examples, std::string_view key);

}  // namespace topics::science
