#pragma once

#include <initializer_list>
#include <vector>

#include "demos/engine/construction.h"

namespace demos {

struct CircularArc {
  Circle circle;
  double start;
  double sweep;
};

/// The polygon along arcs that follow each other, for filling a figure that is bounded by them.
inline std::vector<Vec2> arcOutline(std::initializer_list<CircularArc> arcs) {
  constexpr int kSteps = 72;
  std::vector<Vec2> outline;
  for (const auto& [circle, start, sweep] : arcs) {
    for (int i = 0; i <= kSteps; ++i) outline.push_back(circle.at(start + sweep * i / kSteps));
  }
  return outline;
}

}  // namespace demos
