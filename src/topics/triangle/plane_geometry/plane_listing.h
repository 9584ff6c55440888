#pragma once

#include "platform/text.h"
#include "topics/triangle/plane_geometry/plane_objects.h"

/// "Berechnung" of the window "Geometrie in der Ebene": the data of every object, then how each pair of points,
/// lines and circles lie to each other. Lines are a caption, a tab and the value.
namespace topics::triangle {

/// The line between blocks: 24 dashes.
extern const std::string kTrennlinie;

/// "(x|y)" with two decimals.
std::string koordinatentext(Vec2 point);

/// The block of one object: its name, a separator, its data.
platform::Lines objektblock(const PlaneObject& object);

struct Relations {
  platform::Lines lines;
  /// For "Kreistangenten eintragen": the tangents from points outside circles, as lines through the point and its
  /// touching point. Their numbers are still to be given.
  PlaneObjects tangents;
};

/// A block for every pair of objects, triangles aside.
Relations objektbeziehungen(const PlaneObjects& objects);

struct Listing {
  platform::Lines lines;
  PlaneObjects tangents;
  bool missingCircle = false;  ///< Some circle object gives no circle.
};

/// The whole result list.
Listing objektliste(const PlaneObjects& objects);

}  // namespace topics::triangle
