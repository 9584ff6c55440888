#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::collections {

/// The cavalier drawing of a cylinder or cone standing on a circle of radius `r` about (cx, cy), all in pixels: the
/// depth drawn at 45° and halved.
struct ObliqueSolid {
  double cx = 0;
  double cy = 0;
  double r = 200;
  double h = 350;
  int n = 16;  ///< auxiliary points across the diameter, less one
  bool cone = false;
};

/// An auxiliary point of the base line and the half-chord of the circle above it.
struct AuxiliaryPoint {
  int x = 0;
  double halfChord = 0;
  double cy = 0;  ///< the base line
  ui::Point circleTop() const;
  ui::Point circleBottom() const;
  ui::Point halfTop() const;
  ui::Point halfBottom() const;
  ui::Point ellipseBack() const;
  ui::Point ellipseFront() const;
};

/// The n + 1 points from cx - r to cx + r.
std::vector<AuxiliaryPoint> auxiliaryPoints(const ObliqueSolid& solid);

/// The drawn ellipse of the base, as its back and its front half, each of 101 points from left to right.
std::pair<std::vector<ui::Vec2>, std::vector<ui::Vec2>> baseEllipse(const ObliqueSolid& solid);

/// Where the outer side lines touch the ellipse: for a cylinder its leftmost and rightmost point, for a cone the two
/// points of tangency from the apex. None for a cone whose apex lies so low that the two fall on one side.
std::optional<std::pair<ui::Vec2, ui::Vec2>> sideLinePoints(const ObliqueSolid& solid);

}  // namespace topics::collections
