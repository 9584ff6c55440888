#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

/// Ellipse X²/u + Y²/v = k and hyperbola X²/u − Y²/v = k, their sizes and where they meet a line Y = mX + n or each
/// other. The parametric terms of the curves go into the term slots, where the picture and every other term find them.
namespace topics::constructions {

struct ConicInput {
  double u = 0, v = 0, k = 0;
};

/// Which pair the list and the picture are about.
enum class ConicPair { EllipseAndLine, HyperbolaAndLine, EllipseAndHyperbola };

struct ConicReport {
  platform::Lines lines;
  std::vector<ui::Vec2> points;  ///< where the line meets the conic
  bool ellipse = false;          ///< the ellipse exists and its terms are in the slots
  bool hyperbola = false;
  bool line = true;
};

// The term slots: the line, the ellipse's x(t) and y(t), the asymptote, the hyperbola's x(t) and y(t).
inline constexpr int kLineSlot = 4, kEllipseX = 6, kEllipseY = 7, kAsymptoteSlot = 8, kHyperbolaX = 9, kHyperbolaY = 10;

/// Lists the chosen pair and writes the terms of what exists into the slots.
ConicReport kegelschnittberechnen(ConicPair pair, const ConicInput& ellipse, const ConicInput& hyperbola, double m,
                                  double n);

}  // namespace topics::constructions
