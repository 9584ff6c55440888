#pragma once

#include <span>
#include <vector>

#include "base/color_conversion.h"
#include "base/vector3.h"
#include "platform/ui/bitmap.h"

namespace topics::analysis {

/// A solid of revolution as a mesh of rings, turned and moved in screen space (x right, y down, z away from the
/// viewer), seen in perspective and shaded by one point light: the sides smoothly from their corners, the two end
/// caps flat. It knows no window.
///
///   T3DModel model;
///   model.buildRevolution(heights, radii, colors, 32);
///   model.position = {0, 160, 0};
///   model.moveTo({width / 2.0, height / 2.0, 200});
///   model.rotate(T3DModel::kAxisX, 1.1 * std::numbers::pi);
///   model.clearRender(bitmap);
///   model.draw(bitmap);
class T3DModel {
 public:
  static constexpr int kAxisX = 0, kAxisY = 1, kAxisZ = 2;

  struct Vertex {
    base::Vec3 position;
    base::Vec3 normal;  ///< unit length, or zero where the faces around it have no area
    int lightness = 0;
    ui::Point screen;
  };

  struct Face {
    std::vector<int> vertices;  ///< four for a side face, one per ring for a cap
    base::Vec3 normal;
    base::THLSValues color;
    bool smooth = true;  ///< a side face; caps are flat
    double depth = 0;
  };

  /// Replaces the mesh: `segments` rings of the profile points (radius r[i] at height h[i]) about the y axis, side
  /// faces in `colors[i]` between points i and i + 1, and the two caps in the last two colours, so `colors` holds
  /// one more entry than there are points. Fewer than two points, or segments below 3, leave no mesh.
  void buildRevolution(std::span<const double> heights, std::span<const double> radii, std::span<const int> colors,
                       int segments);
  /// Shifts every vertex by p - position; then position is p.
  void moveTo(const base::Vec3& p);
  /// Turns the vertices about the line through the position parallel to the axis, and the normals with them.
  void rotate(int axis, double angle);
  /// Fills the bitmap with the background colour.
  void clearRender(ui::Bitmap& bitmap) const;
  /// Paints the faces that look towards the viewer, the farthest first.
  void draw(ui::Bitmap& bitmap);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Face>& faces() const { return faces_; }
  /// The faces of the last picture, as they were painted from the last to the first.
  const std::vector<Face>& visibleFaces() const { return visible_; }
  /// The screen point of a point in space; nothing where it lies at or behind the eye.
  std::optional<ui::Point> project(const base::Vec3& p) const;
  /// How bright a surface with this normal is: 60 in shadow, up to 190 facing the light.
  int lightnessFor(const base::Vec3& normal) const;

  /// The centre of rotations and of the projection; the owner sets it after building.
  base::Vec3 position;
  base::Vec3 lightPos;
  base::Vec3 viewDir{0, 0, -1};  ///< a face is seen when its normal points along it
  int viewDistance = 600;        ///< D of the perspective
  ui::Color backColor = ui::kBlack;

 private:
  void drawSmoothFace(ui::Bitmap& bitmap, const Face& face) const;
  void drawFlatFace(ui::Bitmap& bitmap, const Face& face);

  std::vector<Vertex> vertices_;
  std::vector<Face> faces_;
  std::vector<Face> visible_;
  base::Vec3 lightDir_;
};

/// A triangle whose colour changes linearly between its corners, written straight into the bitmap's rows; what lies
/// outside the bitmap is left out.
struct GouraudVertex {
  ui::Point at;
  float red, green, blue;
};
void fillGouraudTriangle(ui::Bitmap& bitmap, GouraudVertex a, GouraudVertex b, GouraudVertex c);

}  // namespace topics::analysis
