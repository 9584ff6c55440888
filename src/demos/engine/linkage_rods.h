#pragma once

#include <initializer_list>

#include "demos/engine/paint_context.h"

namespace demos {

/// The room that a linkage leaves between its joints and the edge of the picture: rods drawn as bars reach 20 pixels
/// beyond their joints and are 20 wide.
inline constexpr double kBarRoom = 24;

/// The rods of a linkage as lines in the current pen, and with `asBars` as translucent bars below them.
inline void drawRods(TZeichenkontext& k, bool asBars, std::initializer_list<PointPair> rods) {
  if (asBars) {
    const auto saved = k.leinwand().save();
    for (const auto& [from, to] : rods) k.pen(tint(kBrown, 0.7), kThin).stabzeichnen(glaze(kYellow, 0.35), from, to);
  }
  for (const auto& [from, to] : rods) {
    k.linieintversetzt(from, to);
    k.keepInView(from);
    k.keepInView(to);
  }
}

/// The segment from `a` to `b`, lengthened to reach `lerp(a, b, share)` if that lies outside.
inline PointPair rodReaching(Vec2 a, Vec2 b, double share) {
  return {lerp(a, b, share < 0 ? share : 0), lerp(a, b, share > 1 ? share : 1)};
}

}  // namespace demos
