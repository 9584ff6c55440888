#pragma once

#include <array>
#include <cmath>

namespace base {

/// A point or a direction in space. In pictures x points to the right, y away from the viewer and z up, unless a
/// frame says otherwise (the astronomical ones do).
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  friend bool operator==(const Vec3&, const Vec3&) = default;
};

constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(double factor, const Vec3& a) { return {factor * a.x, factor * a.y, factor * a.z}; }
constexpr Vec3 operator*(const Vec3& a, double factor) { return factor * a; }
constexpr Vec3 operator/(const Vec3& a, double divisor) { return {a.x / divisor, a.y / divisor, a.z / divisor}; }
constexpr Vec3& operator+=(Vec3& a, const Vec3& b) { return a = a + b; }

constexpr double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(const Vec3& a) { return std::sqrt(dot(a, a)); }
/// The unit vector in the same direction; the zero vector stays zero.
inline Vec3 normalized(const Vec3& a) {
  const double length = norm(a);
  return length > 0 ? a / length : Vec3{};
}

/// A 3 × 3 matrix, row by row.
struct Matrix33 {
  std::array<Vec3, 3> rows;
};

constexpr Vec3 operator*(const Matrix33& m, const Vec3& v) {
  return {dot(m.rows[0], v), dot(m.rows[1], v), dot(m.rows[2], v)};
}
constexpr Matrix33 transposed(const Matrix33& m) {
  const auto& [a, b, c] = m.rows;
  return {{Vec3{a.x, b.x, c.x}, Vec3{a.y, b.y, c.y}, Vec3{a.z, b.z, c.z}}};
}
constexpr Matrix33 operator*(const Matrix33& a, const Matrix33& b) {
  const Matrix33 columns = transposed(b);
  Matrix33 product;
  for (int i = 0; i < 3; ++i) product.rows[i] = columns * a.rows[i];
  return product;
}

}  // namespace base
