// The shadow and the half-shadow that a ball casts on a wall, in the light of one lamp, two lamps or a shining disc.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

constexpr int kWidth = 850;
constexpr int kHeight = 720;
constexpr double kAxisY = kHeight / 2;
/// The shining disc is up to 80 wide to either side of its centre, and is seen whole.
constexpr Vec2 kLamp{90, kAxisY};

// The wall is seen from the side, as a parallelogram.
constexpr Vec2 kWall{kWidth - 170, kAxisY};
constexpr Vec2 kWallHalfSize{130, kHeight / 2 - 40};
constexpr double kWallSlope = 20 / kWallHalfSize.x;
constexpr Color kWallColor = tint(kYellow, 0.4);

Vec2 belowAxis(Vec2 point) { return {point.x, 2 * kAxisY - point.y}; }

/// A ray of light that grazes the top of the ball.
struct Ray {
  Vec2 source;
  Vec2 touch;
  Vec2 end;

  /// Above the middle of the wall; negative if the ray has crossed the axis.
  double height() const { return kAxisY - end.y; }
};

/// From the upper rim of the lamp, or from the lower one if its radius is negative. Missing if the ball is too near.
std::optional<Ray> grazingRay(const Circle& lamp, const Circle& ball) {
  const double gap = distance(lamp.center, ball.center);
  if (gap <= ball.radius + std::abs(lamp.radius)) return std::nullopt;
  const double normal = bearing(lamp.center, ball.center) + std::acos((lamp.radius - ball.radius) / gap);
  const Vec2 source = lamp.at(normal);
  const Vec2 touch = ball.at(normal);
  if (touch.x <= source.x) return std::nullopt;
  return Ray{source, touch, lerp(source, touch, (kWall.x - source.x) / (touch.x - source.x))};
}

/// The top of the light source for `side` 1, its bottom for −1.
Circle lampEdge(const Scene& s, double side) {
  const double reach = side * s.regler3 / 2;
  if (s.r2an) return {kLamp - Vec2{0, reach}, 0};
  return {kLamp, s.r3an ? reach : 0};
}

/// The nearest point of the wall; the offset is taken from its middle.
Vec2 onWall(Vec2 offset) {
  const double x = limited(offset.x, -kWallHalfSize.x, kWallHalfSize.x);
  return kWall + Vec2{x, limited(offset.y, kWallSlope * x - kWallHalfSize.y, kWallSlope * x + kWallHalfSize.y)};
}

void drawWall(TZeichenkontext& k) {
  k.pen(kOlive, kThin).fill(kWallColor);
  k.polygon(
      {onWall({-kWidth, -kHeight}), onWall({kWidth, -kHeight}), onWall({kWidth, kHeight}), onWall({-kWidth, kHeight})});
}

void drawSpot(TZeichenkontext& k, const Ray& border, Color color) {
  std::vector<Vec2> outline = regularPolygon({{}, std::abs(border.height())}, 180);
  for (Vec2& point : outline) point = onWall({point.x / 2, point.y});
  k.noPen().fill(color).polygon(outline);
}

void drawCone(TZeichenkontext& k, const Ray& border) {
  k.noPen().fill(glaze(kInk, 0.14));
  k.polygon({border.touch, border.end, belowAxis(border.end), belowAxis(border.touch)});
}

void drawShadows(TZeichenkontext& k, const Ray& core, const Ray& outer) {
  drawCone(k, outer);
  drawCone(k, core);
  drawSpot(k, outer, kGray);
  drawSpot(k, core, core.height() >= 0 ? ui::kBlack : kWallColor);
  k.pen(kOrange);
  for (const Ray& ray : {core, outer}) {
    k.linieint(ray.source, ray.end);
    k.linieint(belowAxis(ray.source), belowAxis(ray.end));
  }
}

void drawLight(TZeichenkontext& k) {
  if (k.r3an) return k.pen(kOrange).fill(kYellow).kreisrealversetzt(lampEdge(k, 1));
  props::drawLamp(k, lampEdge(k, 1).center);
  if (k.r2an) props::drawLamp(k, lampEdge(k, -1).center);
}

void schattenhalbschattenzeichnen(TZeichenkontext& k) {
  const double radius = k.regler1 / 2.0;
  const Circle ball{{k.regler2 + radius, kAxisY}, radius};
  const auto core = grazingRay(lampEdge(k, 1), ball);
  const auto outer = grazingRay(lampEdge(k, -1), ball);

  k.fit(kWidth, kHeight);
  drawWall(k);
  if (core && outer) {
    drawShadows(k, *core, *outer);
  } else {
    k.note("Die Kugel ist der Lampe zu nah.", kRed);
  }
  drawLight(k);
  k.noPen().fill(kRed).kreisrealversetzt(ball);
  k.fill(kYellow).sector(ball, kPi / 2, kPi);
  k.pen(kInk).noFill().kreisrealversetzt(ball);
}

const Registration registration({.number = 235, .paint = schattenhalbschattenzeichnen, .centred = false});

}  // namespace
}  // namespace demos
