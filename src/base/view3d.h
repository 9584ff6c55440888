#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/vector3.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paint_box.h"

namespace base {

/// How space is seen: turned about the vertical z axis, tilted, scaled and put onto the canvas.
struct ViewAngles {
  double turn = 30;  ///< Degrees about z; at 0 the x axis points to the right and y away from the viewer.
  double tilt = 60;  ///< Degrees; at 0 the viewer looks straight down on the x-y plane, at 90 along it.
};

/// A parallel or central projection of space onto the canvas. It computes and knows no window.
///
///   const base::View3D view({.angles = {30, 60}, .center = box.center(), .scale = 40, .eyeDistance = 12});
///   canvas.polygon(view.project(face.corners));
class View3D {
 public:
  struct Setting {
    ViewAngles angles = {};
    ui::Vec2 center = {};  ///< Where the origin appears.
    double scale = 1;      ///< Pixels to the unit.
    /// Units from the origin to the eye, for a central projection; 0 projects in parallel.
    double eyeDistance = 0;
  };

  explicit View3D(const Setting& setting);

  /// In the viewer's frame: x to the right, y up and z towards the viewer.
  Vec3 seen(const Vec3& point) const;
  /// Points behind the eye of a central projection land far outside.
  ui::Vec2 project(const Vec3& point) const;
  std::vector<ui::Vec2> project(std::span<const Vec3> points) const;
  /// Larger is nearer to the viewer.
  double depth(const Vec3& point) const { return seen(point).z; }
  /// Whether the viewer sees the outer side of a surface at `point` with the outward `normal`.
  bool facesViewer(const Vec3& point, const Vec3& normal) const;

  const Setting& setting() const { return setting_; }

 private:
  Setting setting_;
  double turnSine_, turnCosine_, tiltSine_, tiltCosine_;
};

/// A flat polygon in space. Its corners run counter-clockwise as seen from outside.
struct Face3 {
  std::vector<Vec3> corners;
  ui::Color color = ui::kSilver;
};
using Mesh3 = std::vector<Face3>;

/// The outward unit normal of a polygon; zero for one without area.
Vec3 normalOf(std::span<const Vec3> corners);
/// The middle of the corners.
Vec3 centroidOf(std::span<const Vec3> corners);

/// The faces of a closed solid or of an open surface, and how they are drawn.
struct MeshStyle {
  bool closed = true;             ///< A closed solid hides its back faces; an open surface shows both sides.
  bool shaded = true;             ///< Brighter where a face looks towards the light.
  Vec3 light = {-0.5, 0.5, 0.7};  ///< Where the light comes from, in the viewer's frame.
  ui::Pen edges = {ui::kBlack, 1};
};

/// The brightness factor of a face towards the light: from `ambient` for a face in shadow to 1.
double lightOn(const View3D& view, const Vec3& normal, const Vec3& light, double ambient = 0.35);
/// The faces that a painter draws, from the farthest to the nearest; the back faces of a closed solid are left out.
std::vector<std::size_t> paintersOrder(const View3D& view, std::span<const Face3> faces, bool closed);
/// Fills and outlines the faces in painter's order, so that nearer ones cover farther ones.
void drawMesh(ui::Canvas& canvas, const View3D& view, std::span<const Face3> faces, const MeshStyle& style = {});
/// The outlines of the faces that a closed solid turns away from the viewer: its hidden edges, to be drawn before
/// the mesh in a dashed or pale pen.
void drawHiddenEdges(ui::Canvas& canvas, const View3D& view, std::span<const Face3> faces, const ui::Pen& pen);

/// The graph of z = f(x, y) over a rectangle as steps × steps quadrilaterals, each in the colour that `colorOf`
/// gives for its mean height.
Mesh3 surfaceMesh(const std::function<double(double, double)>& f, ui::Box xy, int steps,
                  const std::function<ui::Color(double)>& colorOf);

/// A paint box that shows space and turns it with the mouse and the keys: dragging turns (across) and tilts (up and
/// down), the wheel and + and - zoom, the arrows turn and tilt by 5 degrees, Home goes back to the start.
/// It draws pixel-exact unless the options make it smooth; smooth outlines of a thousand faces cost a frame's time.
///
///   base::SpaceView space_{*this, {.turn = 30, .tilt = 60}, [this](ui::Canvas& c, const base::View3D& v) { draw(c, v);
///   },
///                          ui::dockClient() | ui::smooth()};
class SpaceView {
 public:
  using Painter = std::function<void(ui::Canvas&, const View3D&)>;

  SpaceView(ui::Container& parent, const ViewAngles& start, Painter paint, const ui::Options& options = {});

  ViewAngles angles() const { return angles_; }
  void setAngles(const ViewAngles& angles);
  /// 1 at first; the picture's scale is the paint routine's own times this.
  double zoom() const { return zoom_; }
  void setZoom(double zoom);
  /// Units from the origin to the eye; 0, the default, projects in parallel.
  void setEyeDistance(double distance);
  /// Pixels to the unit at zoom 1; by default the shorter side of the box shows about 2.5 units.
  void setScale(double pixelsPerUnit);

  /// The view of the box as it is now, as the paint routine gets it.
  View3D view() const;
  void invalidate() { box_.invalidate(); }
  ui::PaintBox& paintBox() { return box_; }
  /// After each change of the angles or the zoom by the user.
  ui::Handler onTurn;

 private:
  void drag(const ui::MouseEvent& mouse);
  void key(ui::KeyEvent& event);
  void changed();

  ViewAngles start_;
  ViewAngles angles_;
  double zoom_ = 1;
  double eyeDistance_ = 0;
  double scale_ = 0;
  ui::Point held_{};
  Painter paint_;
  ui::PaintBox box_;
};

}  // namespace base
