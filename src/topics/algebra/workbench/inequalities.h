#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::algebra {

/// y ≥ m·x + n or y ≤ m·x + n.
struct Inequality {
  double m = 0;
  double n = 0;
  bool greater = true;  ///< ≥, else ≤
  bool active = true;
};

/// Whether the point satisfies the inequality; strictly means off its line too.
bool satisfies(const Inequality& inequality, ui::Vec2 p, bool strictly = false);
/// Whether the point satisfies every active inequality.
bool satisfiesAll(const std::vector<Inequality>& inequalities, ui::Vec2 p, bool strictly = false);

/// The part of the box where every active inequality holds: the corners of a convex polygon in order, empty when it
/// has no area.
std::vector<ui::Vec2> solutionRegion(const std::vector<Inequality>& inequalities, ui::Vec2 low, ui::Vec2 high);

/// The right side m x + n as the page writes it: "2 x -1", "-0,5 x + 3".
std::string geradentext(double m, double n);

}  // namespace topics::algebra
