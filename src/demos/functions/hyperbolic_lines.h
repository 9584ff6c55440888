#pragma once

#include <vector>

#include "demos/engine/construction.h"

namespace demos {

/// A line of the hyperbolic plane in the unit disc: the points z with 2·normal·z = bend·(1 + |z|²), where
/// |normal|² − bend² = 1. That is a circle of radius 1/|bend| about normal/bend, or a diameter if `bend` is 0.
struct HyperbolicLine {
  Vec2 normal;
  double bend = 0;

  /// Through two different points of the disc or its edge.
  static HyperbolicLine through(Vec2 a, Vec2 b);
};

/// The image of `line` under inversion in `mirror`, which is a plain reflection if that is a diameter.
HyperbolicLine kreisinvertieren(const HyperbolicLine& mirror, const HyperbolicLine& line);

inline constexpr std::size_t kMostHyperbolicLines = 4999;

/// The sides of a polygon and their images: each generation mirrors all lines so far in one another. Circles whose
/// centres differ by less than `tolerance` in both coordinates count as one.
std::vector<HyperbolicLine> inversionPattern(std::span<const Vec2> polygon, int generations, double tolerance);

}  // namespace demos
