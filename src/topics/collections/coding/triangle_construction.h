#pragma once

#include <vector>

#include "platform/ui/geometry.h"
#include "topics/collections/coding/triangle_solving.h"

namespace topics::collections {

/// One step of a ruler-and-compass construction: the element drawn, whose number is also that of its line of
/// description, or the note that the first of two solutions is done.
struct ConstructionStep {
  static constexpr int kFirstSolutionDone = -1;
  int element = 0;
  bool mirrored = false;  ///< drawn for the second solution, with α and β, a and b exchanged
};

/// The steps that construct a triangle from these given pieces.
std::vector<ConstructionStep> constructionSteps(GivenPieces given);

/// The points of a construction in pixels, y downwards; A lies on the base line at `origin`.
struct ConstructionPoints {
  ui::Vec2 a, b, c;
  ui::Vec2 secondC;       ///< C' of the pieces c, a, hc
  ui::Vec2 circumcentre;  ///< M, for the pieces with a circumradius
  ui::Vec2 incentre;      ///< for the inradius
  ui::Vec2 cFromB;        ///< C as reached from B
  double height = 0;      ///< hc in pixels
};

/// Where A stands: 200 pixels from the left, 300 for an obtuse α, 400 for α above 150° when α and hc are given; 260
/// pixels from the top.
ui::Vec2 constructionOrigin(GivenPieces given, double alpha);

/// The point at `length` pixels from `from` in the direction `degrees`, counter-clockwise from the right, rounded to
/// whole pixels.
ui::Vec2 pointToward(ui::Vec2 from, double degrees, double length);

ConstructionPoints constructionPoints(const Triangle& triangle, ui::Vec2 origin);

/// The room that the whole construction takes, its labels included, with the parallel to c reaching `extension`
/// pixels further right.
ui::Box constructionExtent(GivenPieces given, const Triangle& triangle, ui::Vec2 origin, int extension);

/// The triangle with α and β, a and b exchanged: the mirror image that is the second solution.
Triangle mirrored(Triangle triangle);

}  // namespace topics::collections
