#include "topics/collections/coding/oblique_drawing.h"

#include <cmath>
#include <numbers>

#include "platform/checked.h"

namespace topics::collections {
namespace {

constexpr double kTwoRootTwo = 2 * std::numbers::sqrt2;
constexpr int kEllipseSteps = 100;

double halfChord(double r, double offset) { return std::sqrt(std::max(r * r - offset * offset, 0.0)); }

int pixel(double value) { return platform::roundClamped(value); }

}  // namespace

ui::Point AuxiliaryPoint::circleTop() const { return {x, pixel(cy - halfChord)}; }
ui::Point AuxiliaryPoint::circleBottom() const { return {x, pixel(cy + halfChord)}; }
ui::Point AuxiliaryPoint::halfTop() const { return {x, pixel(cy - halfChord / 2)}; }
ui::Point AuxiliaryPoint::halfBottom() const { return {x, pixel(cy + halfChord / 2)}; }
ui::Point AuxiliaryPoint::ellipseBack() const {
  return {pixel(x + halfChord / kTwoRootTwo), pixel(cy - halfChord / kTwoRootTwo)};
}
ui::Point AuxiliaryPoint::ellipseFront() const {
  return {pixel(x - halfChord / kTwoRootTwo), pixel(cy + halfChord / kTwoRootTwo)};
}

std::vector<AuxiliaryPoint> auxiliaryPoints(const ObliqueSolid& solid) {
  std::vector<AuxiliaryPoint> points;
  for (int i = 0; i <= solid.n; ++i) {
    const int x = pixel(solid.cx - solid.r + 2 * solid.r * i / solid.n);
    points.push_back({x, halfChord(solid.r, x - solid.cx), solid.cy});
  }
  return points;
}

std::pair<std::vector<ui::Vec2>, std::vector<ui::Vec2>> baseEllipse(const ObliqueSolid& solid) {
  std::vector<ui::Vec2> back;
  std::vector<ui::Vec2> front;
  for (int j = 0; j <= kEllipseSteps; ++j) {
    const double x = solid.cx - solid.r + j * solid.r / (kEllipseSteps / 2);
    const double s = halfChord(solid.r, x - solid.cx) / kTwoRootTwo;
    back.push_back({x + s, solid.cy - s});
    front.push_back({x - s, solid.cy + s});
  }
  return {back, front};
}

std::optional<std::pair<ui::Vec2, ui::Vec2>> sideLinePoints(const ObliqueSolid& solid) {
  const auto [back, front] = baseEllipse(solid);
  std::vector<ui::Vec2> all = back;
  all.insert(all.end(), front.begin(), front.end());
  if (!solid.cone) {
    ui::Vec2 left = all.front();
    ui::Vec2 right = all.front();
    for (const ui::Vec2 point : all) {
      if (point.x < left.x) left = point;
      if (point.x > right.x) right = point;
    }
    return std::pair{left, right};
  }
  // Seen from the apex the ellipse lies below, at angles between -180° and 0°: its tangent points have the smallest
  // and the largest angle. An apex inside the ellipse sees points above it as well, and then both fall on one side.
  const ui::Vec2 apex{solid.cx, solid.cy - solid.h};
  ui::Vec2 left = apex;
  ui::Vec2 right = apex;
  double smallest = 90;
  double largest = -90;
  for (const ui::Vec2 point : all) {
    const double angle = std::atan2(apex.y - point.y, point.x - apex.x);
    const double degrees = angle * 180 / std::numbers::pi;
    if (degrees < smallest) {
      smallest = degrees;
      left = point;
    }
    if (degrees > largest) {
      largest = degrees;
      right = point;
    }
  }
  if (left.x >= solid.cx || right.x <= solid.cx) return std::nullopt;
  return std::pair{left, right};
}

}  // namespace topics::collections
