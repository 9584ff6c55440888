#pragma once

// The view of a solid that stands on a ground plane. Slider 1 turns it, slider 2 tilts it. Lengths are design units,
// and z points up.

#include <span>
#include <vector>

#include "base/view3d.h"
#include "demos/engine/paint_context.h"

namespace demos::solids {

using base::Vec3;

/// The point at this distance from the axis, in this direction and at this height.
inline Vec3 cylindrical(double radius, double angle, double z) {
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

/// The corners run counter-clockwise as seen from outside.
using Face = std::vector<Vec3>;
using Mesh = std::vector<Face>;

/// A horizontal regular polygon about the axis.
struct Ring {
  double radius;
  double z;

  Face corners(int count, double start = 0) const;
};

/// The closed surface over rings with so many corners, which are given from the bottom to the top.
Mesh stack(std::span<const Ring> rings, int corners);

/// Slider 1 turns the solid and slider 2 tilts it, in parallel projection.
class View {
 public:
  explicit View(TZeichenkontext& k);

  Vec2 project(Vec3 point) const { return space_.project(point); }
  std::vector<Vec2> project(std::span<const Vec3> points) const { return space_.project(points); }
  /// Whether the viewer looks at a surface with this outward normal from outside.
  bool sees(Vec3 normal) const { return space_.facesViewer({}, normal); }

  /// The ground square, if check box 2 is ticked, and the axes, if they are switched on.
  void drawGround() const;
  /// The edges that the solid itself hides, thin and pale.
  void drawBack(const Mesh& mesh, Color color) const;
  /// The faces towards the viewer, translucent and lit from the left.
  void drawFront(const Mesh& mesh, Color color) const;
  /// Selects the pen for a line that is in sight or hidden.
  void edgePen(Color color, bool inSight) const;
  /// A hatched section through the axis. The outline leaves out the axis' two ends, at 0 and at `height`.
  void schnittflaechezeichnen(std::span<const Vec3> outline, double height) const;
  /// The axis with its name "h".
  void drawHeight(double height) const;

 private:
  TZeichenkontext& k_;
  base::View3D space_;
};

}  // namespace demos::solids
