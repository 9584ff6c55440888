#pragma once

#include <cmath>
#include <type_traits>

namespace ui {

/// A pixel: x to the right, y downwards.
struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

struct Size {
  int width = 0;
  int height = 0;

  constexpr bool empty() const { return width <= 0 || height <= 0; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// A block of pixels. The right and the bottom edge do not belong to it.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect fromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr Point topLeft() const { return {left, top}; }
  constexpr Point center() const { return {left + width() / 2, top + height() / 2}; }
  constexpr bool empty() const { return right <= left || bottom <= top; }
  constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr bool contains(const Rect& r) const {
    return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
  }
  constexpr Rect translated(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  /// Larger by `margin` on every side; a negative margin shrinks it.
  constexpr Rect inflated(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  /// The common part, which may be `empty()`.
  constexpr Rect intersected(const Rect& r) const {
    return {left > r.left ? left : r.left, top > r.top ? top : r.top, right < r.right ? right : r.right,
            bottom < r.bottom ? bottom : r.bottom};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A point or vector of the plane. It is made from any two numbers, or from a `Point`, without a cast.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  template <typename X, typename Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X px, Y py) : x(static_cast<double>(px)), y(static_cast<double>(py)) {}
  constexpr Vec2(Point p) : x(p.x), y(p.y) {}

  constexpr Vec2& operator+=(Vec2 v) { return *this = {x + v.x, y + v.y}; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = {x - v.x, y - v.y}; }
  constexpr Vec2& operator*=(double factor) { return *this = {x * factor, y * factor}; }
  constexpr Vec2& operator/=(double divisor) { return *this = {x / divisor, y / divisor}; }
};

constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return a += b; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return a -= b; }
constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
constexpr Vec2 operator*(Vec2 v, double factor) { return v *= factor; }
constexpr Vec2 operator*(double factor, Vec2 v) { return v *= factor; }
constexpr Vec2 operator/(Vec2 v, double divisor) { return v /= divisor; }

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// The signed area of the parallelogram that `a` and `b` span.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr double lengthSquared(Vec2 v) { return dot(v, v); }
inline double length(Vec2 v) { return std::hypot(v.x, v.y); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }
constexpr Vec2 midpoint(Vec2 a, Vec2 b) { return (a + b) / 2; }
/// `a` for t = 0, `b` for t = 1.
constexpr Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// The unit vector along `v`; the zero vector stays zero.
inline Vec2 normalized(Vec2 v) {
  const double size = length(v);
  return size > 0 ? v / size : Vec2{};
}

// Angles are radians and turn from the x axis towards the y axis: counter-clockwise in mathematical
// coordinates, but clockwise in pixel coordinates, whose y axis points down.

/// `v` turned by a right angle.
constexpr Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline Vec2 polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }
/// The direction of `v` in (−π, π].
inline double angleOf(Vec2 v) { return std::atan2(v.y, v.x); }
inline Vec2 rotated(Vec2 v, double angle, Vec2 about = {}) {
  const Vec2 arm = v - about;
  return about + arm * std::cos(angle) + perpendicular(arm) * std::sin(angle);
}

/// The nearest pixel coordinate (half to even). Values beyond ±10⁸, and NaN, end at that limit: far off any picture.
inline int toPixel(double value) {
  constexpr int kLimit = 100'000'000;
  if (std::abs(value) < kLimit) return static_cast<int>(std::rint(value));
  return value < 0 ? -kLimit : kLimit;
}
inline Point toPoint(Vec2 v) { return {toPixel(v.x), toPixel(v.y)}; }

/// A `Rect` with real edges. It is made from any four numbers, two corners or a `Rect` without a cast.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr Box() = default;
  constexpr Box(Vec2 corner, Vec2 opposite) : left(corner.x), top(corner.y), right(opposite.x), bottom(opposite.y) {}
  template <typename L, typename T, typename R, typename B>
  requires std::is_arithmetic_v<L> && std::is_arithmetic_v<T> && std::is_arithmetic_v<R> && std::is_arithmetic_v<B>
  constexpr Box(L x1, T y1, R x2, B y2) : Box(Vec2{x1, y1}, Vec2{x2, y2}) {}
  constexpr Box(const Rect& r) : Box(r.left, r.top, r.right, r.bottom) {}

  /// The box whose outline runs at the given distances around the pixel `center`.
  static constexpr Box around(Vec2 center, double rx, double ry) {
    return {center.x - rx, center.y - ry, center.x + rx + 1, center.y + ry + 1};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 topLeft() const { return {left, top}; }
  constexpr Vec2 bottomRight() const { return {right, bottom}; }
  constexpr Vec2 center() const { return midpoint(topLeft(), bottomRight()); }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr Box inflated(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  /// With swapped corners put in order.
  constexpr Box normalized() const {
    return {left < right ? left : right, top < bottom ? top : bottom, left < right ? right : left,
            top < bottom ? bottom : top};
  }
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

inline Rect toRect(const Box& box) {
  return {toPixel(box.left), toPixel(box.top), toPixel(box.right), toPixel(box.bottom)};
}

}  // namespace ui
