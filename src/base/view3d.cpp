#include "base/view3d.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "base/wheel_zoom.h"

namespace base {
namespace {

constexpr double kNearlyZero = 1e-9;
constexpr double kTurnStep = 5;
constexpr double kZoomStep = 1.1;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

ui::Color scaled(ui::Color color, double brightness) {
  const auto channel = [brightness](int value) { return static_cast<int>(value * brightness + 0.5); };
  return {channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha()};
}

}  // namespace

View3D::View3D(const Setting& setting)
    : setting_(setting),
      turnSine_(std::sin(radians(setting.angles.turn))),
      turnCosine_(std::cos(radians(setting.angles.turn))),
      tiltSine_(std::sin(radians(setting.angles.tilt))),
      tiltCosine_(std::cos(radians(setting.angles.tilt))) {}

Vec3 View3D::seen(const Vec3& point) const {
  const double away = point.x * turnSine_ + point.y * turnCosine_;
  return {point.x * turnCosine_ - point.y * turnSine_, away * tiltCosine_ + point.z * tiltSine_,
          point.z * tiltCosine_ - away * tiltSine_};
}

ui::Vec2 View3D::project(const Vec3& point) const {
  const Vec3 p = seen(point);
  double factor = setting_.scale;
  if (const double eye = setting_.eyeDistance; eye > 0) factor *= eye / std::max(eye - p.z, eye * 1e-6);
  return setting_.center + ui::Vec2{p.x, -p.y} * factor;
}

std::vector<ui::Vec2> View3D::project(std::span<const Vec3> points) const {
  std::vector<ui::Vec2> projected;
  projected.reserve(points.size());
  for (const Vec3& point : points) projected.push_back(project(point));
  return projected;
}

bool View3D::facesViewer(const Vec3& point, const Vec3& normal) const {
  const Vec3 towards = seen(normal);
  if (setting_.eyeDistance <= 0) return towards.z > kNearlyZero;
  return dot(towards, Vec3{0, 0, setting_.eyeDistance} - seen(point)) > kNearlyZero;
}

Vec3 normalOf(std::span<const Vec3> corners) {
  // Newell's method: the sum of the cross products of neighbouring corners is twice the area times the normal.
  Vec3 sum;
  for (std::size_t i = 0; i < corners.size(); ++i) sum += cross(corners[i], corners[(i + 1) % corners.size()]);
  const double size = norm(sum);
  return size > 1e-6 ? sum / size : Vec3{};
}

Vec3 centroidOf(std::span<const Vec3> corners) {
  if (corners.empty()) return {};
  return std::accumulate(corners.begin(), corners.end(), Vec3{}) / static_cast<double>(corners.size());
}

double lightOn(const View3D& view, const Vec3& normal, const Vec3& light, double ambient) {
  const double facing = std::abs(dot(view.seen(normal), normalized(light)));
  return ambient + (1 - ambient) * facing;
}

std::vector<std::size_t> paintersOrder(const View3D& view, std::span<const Face3> faces, bool closed) {
  std::vector<std::pair<double, std::size_t>> byDepth;
  byDepth.reserve(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Vec3 middle = centroidOf(faces[i].corners);
    if (closed && !view.facesViewer(middle, normalOf(faces[i].corners))) continue;
    byDepth.emplace_back(view.depth(middle), i);
  }
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::size_t> order;
  order.reserve(byDepth.size());
  for (const auto& [depth, index] : byDepth) order.push_back(index);
  return order;
}

void drawMesh(ui::Canvas& canvas, const View3D& view, std::span<const Face3> faces, const MeshStyle& style) {
  canvas.pen = style.edges;
  for (const std::size_t index : paintersOrder(view, faces, style.closed)) {
    const Face3& face = faces[index];
    const double brightness = style.shaded ? lightOn(view, normalOf(face.corners), style.light) : 1;
    canvas.brush = ui::Brush(scaled(face.color, brightness));
    canvas.polygon(view.project(face.corners));
  }
}

void drawHiddenEdges(ui::Canvas& canvas, const View3D& view, std::span<const Face3> faces, const ui::Pen& pen) {
  canvas.pen = pen;
  canvas.brush = ui::Brush::clear();
  for (const Face3& face : faces) {
    if (!view.facesViewer(centroidOf(face.corners), normalOf(face.corners))) canvas.polygon(view.project(face.corners));
  }
}

Mesh3 surfaceMesh(const std::function<double(double, double)>& f, ui::Box xy, int steps,
                  const std::function<ui::Color(double)>& colorOf) {
  const double dx = xy.width() / steps, dy = xy.height() / steps;
  std::vector<Vec3> grid;
  grid.reserve((steps + 1) * (steps + 1));
  for (int j = 0; j <= steps; ++j) {
    for (int i = 0; i <= steps; ++i) {
      const double x = xy.left + i * dx, y = xy.top + j * dy;
      grid.push_back({x, y, f(x, y)});
    }
  }
  const auto at = [&](int i, int j) { return grid[j * (steps + 1) + i]; };
  Mesh3 mesh;
  mesh.reserve(steps * steps);
  for (int j = 0; j < steps; ++j) {
    for (int i = 0; i < steps; ++i) {
      std::vector<Vec3> corners{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      const double height = centroidOf(corners).z;
      mesh.push_back({std::move(corners), colorOf(height)});
    }
  }
  return mesh;
}

SpaceView::SpaceView(ui::Container& parent, const ViewAngles& start, Painter paint, const ui::Options& options)
    : start_(start),
      angles_(start),
      paint_(std::move(paint)),
      box_(
          parent, [this] { paint_(box_.canvas(), view()); }, options) {
  box_.onMouseDown = [this](const ui::MouseEvent& mouse) {
    box_.setFocus();
    held_ = mouse.position();
  };
  box_.onMouseMove = [this](const ui::MouseEvent& mouse) { drag(mouse); };
  box_.onMouseWheel = [this](const ui::MouseEvent& mouse) {
    setZoom(zoom_ * wheelMagnification(mouse));
    changed();
  };
  box_.onKeyDown = [this](ui::KeyEvent& event) { key(event); };
}

void SpaceView::setAngles(const ViewAngles& angles) {
  angles_ = {std::remainder(angles.turn, 360), std::clamp(angles.tilt, -90.0, 90.0)};
  invalidate();
}

void SpaceView::setZoom(double zoom) {
  zoom_ = std::clamp(zoom, 0.05, 50.0);
  invalidate();
}

void SpaceView::setEyeDistance(double distance) {
  eyeDistance_ = std::max(0.0, distance);
  invalidate();
}

void SpaceView::setScale(double pixelsPerUnit) {
  scale_ = std::max(0.0, pixelsPerUnit);
  invalidate();
}

View3D SpaceView::view() const {
  const double scale = scale_ > 0 ? scale_ : std::min(box_.width(), box_.height()) / 2.5;
  return View3D({.angles = angles_,
                 .center = {box_.width() / 2.0, box_.height() / 2.0},
                 .scale = scale * zoom_,
                 .eyeDistance = eyeDistance_});
}

void SpaceView::drag(const ui::MouseEvent& mouse) {
  if (!mouse.left) return;
  const ui::Point to = mouse.position();
  setAngles({angles_.turn - 0.5 * (to.x - held_.x), angles_.tilt - 0.5 * (to.y - held_.y)});
  held_ = to;
  changed();
}

void SpaceView::key(ui::KeyEvent& event) {
  event.handled = true;
  switch (event.key) {
    case ui::Key::Left: setAngles({angles_.turn + kTurnStep, angles_.tilt}); break;
    case ui::Key::Right: setAngles({angles_.turn - kTurnStep, angles_.tilt}); break;
    case ui::Key::Up: setAngles({angles_.turn, angles_.tilt - kTurnStep}); break;
    case ui::Key::Down: setAngles({angles_.turn, angles_.tilt + kTurnStep}); break;
    case ui::Key::Home:
      setAngles(start_);
      setZoom(1);
      break;
    case ui::Key::Character:
      if (event.text == "+") {
        setZoom(zoom_ * kZoomStep);
      } else if (event.text == "-") {
        setZoom(zoom_ / kZoomStep);
      } else {
        event.handled = false;
        return;
      }
      break;
    default: event.handled = false; return;
  }
  changed();
}

void SpaceView::changed() {
  if (onTurn) onTurn();
}

}  // namespace base
