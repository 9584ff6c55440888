#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/vector3.h"
#include "platform/ui/geometry.h"

namespace topics::simulations {

using base::Vec3;

/// A solid's corners and its faces, each a list of corner numbers in drawing order.
struct SpaceSolid {
  std::vector<Vec3> corners;
  std::vector<std::vector<int>> faces;
};

/// The solids of the spatial curve window, in the order of its list; the first is the cube.
inline constexpr std::array<std::string_view, 19> kSpaceSolidNames = {"Hexaeder, Würfel",
                                                                      "Tetraeder",
                                                                      "Oktaeder",
                                                                      "Ikosaeder",
                                                                      "Pentagondodekaeder",
                                                                      "Prisma und Pyramide",
                                                                      "dreiseitiger Stumpf",
                                                                      "dreiseitiges Prisma",
                                                                      "quadratische Pyramide",
                                                                      "quadratischer Stumpf",
                                                                      "quadratisches Antiprisma",
                                                                      "fünfseitige Pyramide",
                                                                      "fünfseitiges Antiprisma",
                                                                      "fünfseitiges Prisma",
                                                                      "sechsseitige Pyramide",
                                                                      "sechsseitiges Prisma",
                                                                      "Assoziaeder",
                                                                      "Dürer-Polyeder",
                                                                      "hamiltonfreies Polyeder"};

/// The corners of solid `index` and the faces of their convex hull.
SpaceSolid spaceSolid(int index);

/// Turns by a degrees in the x-y plane, then by b in the y-z plane, then by c in the x-z plane.
base::Matrix33 turning(double a, double b, double c);

/// A solid in its standard position and size, turned and zoomed. Screen coordinates drop z: a corner (x, y, z)
/// appears at (x, y) from the centre of the picture, y downwards.
class SpaceScene {
 public:
  static constexpr double kStartScale = 125;
  static constexpr double kResetScale = 120;

  /// Turned by −30° in the x-y and then in the y-z plane, and scaled so that no coordinate exceeds 270.
  void load(int index);
  /// Turns the corners further; turns add up.
  void rechnen(double a, double b, double c);
  /// The zoom scale and every corner grow by the factor.
  void zoom(double factor);
  /// Back to scale 120.
  void resetZoom() { zoom(kResetScale / scale_); }

  double scale() const { return scale_; }
  const std::vector<Vec3>& corners() const { return corners_; }
  const std::vector<std::vector<int>>& faces() const { return faces_; }
  /// Every turn since the solid was loaded, for the Lissajous figure.
  const base::Matrix33& rotation() const { return rotation_; }

 private:
  double scale_ = kStartScale;
  std::vector<Vec3> corners_;
  std::vector<std::vector<int>> faces_;
  base::Matrix33 rotation_{{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}};
};

/// The cubic Bézier curve from corner p0 over the controls p1 and p2 to p3, in the plane of the screen: from t_a to
/// t_b in steps of 0.06 (t_a at least −1, t_b at most 2); one straight line when t_a > t_b.
std::vector<ui::Vec2> bezierCurve(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, double ta, double tb);

struct Lissajous {
  double fx = 1, fy = 2, fz = 3;  ///< frequencies
  double phase = 0;               ///< radians, added to the y argument
  double end = 2 * 3.141592653589793;
  double step = 0.08;
};
/// (sin fx·t, sin(fy·t + φ), sin fz·t) for t = 0, g, 2g … up to T + g, turned and scaled onto the screen plane.
std::vector<ui::Vec2> lissajousCurve(const Lissajous& figure, const base::Matrix33& rotation, double scale);

/// A pair of corners of a list line "i ; j": the text before the blank before ";", and the one after "; ".
std::pair<int, int> cornerPair(std::string_view line);

}  // namespace topics::simulations
