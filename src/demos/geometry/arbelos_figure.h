#pragma once

// What the figures in a semicircle share. The points 1, 2 and 3 are A, B and F: F divides the diameter AB.

#include <string>
#include <vector>

#include "demos/engine/paint_context.h"

namespace demos::arbelos {

/// The least distance of F from A and from B, in pixels.
inline constexpr double kLeastPart = 5;

inline Circle circleOver(Vec2 a, Vec2 b) { return {midpoint(a, b), distance(a, b) / 2}; }

struct Arbelos {
  Vec2 a, b, f;

  /// Reads the points, after making sure that F lies between A and B.
  static Arbelos of(Scene& s);

  double diameter() const { return b.x - a.x; }
  /// AF : AB
  double share() const { return (f.x - a.x) / diameter(); }
  /// The place at these multiples of the diameter right of A and above the base line.
  Vec2 at(double right, double up) const { return a + Vec2{right, -up} * diameter(); }
  /// The point of the big semicircle above `at(right, 0)`.
  Vec2 onArc(double right) const { return at(right, std::sqrt(right * (1 - right))); }
  Vec2 c() const { return onArc(share()); }
  /// The radius of the Archimedean circles.
  double twinRadius() const { return diameter() * share() * (1 - share()) / 2; }
};

/// The circles of the Pappus chain that shrinks towards A, or towards B, and of the families in its gaps.
enum class Family { Chain, Second, ThirdBefore, ThirdAfter, ThirdBetween };
Circle pappusCircle(const Arbelos& figure, Family family, int n, bool towardsB);

/// A length as the texts show it: half its pixels.
std::string lengthText(double pixels);

/// The upper half of the circle over two points of the base line, with the current pen and fill.
void drawHalfDisc(TZeichenkontext& k, Vec2 left, Vec2 right);
/// The big semicircle, the base line and the half chord FC.
void drawFrame(TZeichenkontext& k, const Arbelos& figure);
/// The same with the two small half discs in yellow.
void drawHalfDiscs(TZeichenkontext& k, const Arbelos& figure);
/// A, B, F and the point that is named C.
void drawPoints(TZeichenkontext& k, Vec2 c);
void noteArcs(TZeichenkontext& k, const Arbelos& figure);

/// Check boxes: 1 the chains, 2 and 3 the circles of the second and third kind, 4 some inverted circles.
void pappuskreisezeichnen(TZeichenkontext& k, const Arbelos& figure);

}  // namespace demos::arbelos
