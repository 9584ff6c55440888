#include "base/surface_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_text.h"

namespace base {
namespace {

/// The box in model units: x and y from -1 to 1, z lower, so that a surface keeps the proportions of a chart.
constexpr double kHalfHeight = 0.75;
/// At magnification 1 the shorter side of the picture shows this many model units.
constexpr double kUnitsAcross = 3.6;
constexpr double kDragDegrees = 0.5;
constexpr int kLabelGap = 6;

double fraction(double value, const AxisRange& range) {
  const double span = range.high - range.low;
  return span == 0 ? 0.5 : (value - range.low) / span;
}

double degreesInCircle(double degrees) {
  const double reduced = std::fmod(degrees, 360);
  return reduced < 0 ? reduced + 360 : reduced;
}

ui::Color mixed(ui::Color from, ui::Color to, double t) {
  const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

/// A step of 1, 2 or 5 times a power of ten that divides the range into at least `ticks` - 1 parts.
double tickStep(double span, int ticks) {
  const double raw = span / std::max(1, ticks - 1);
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  for (const double factor : {5.0, 2.0, 1.0}) {
    if (factor * power <= raw) return factor * power;
  }
  return power;
}

/// The twelve edges of the box as pairs of corner numbers; corner bits are x, y and z.
constexpr std::array<std::pair<int, int>, 12> kEdges = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
/// The six faces as corner numbers, counter-clockwise from outside: floor, top, front (y low), back, left, right.
constexpr std::array<std::array<int, 4>, 6> kFaces = {
    {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}}};

Vec3 corner(int bits) { return {bits & 1 ? 1.0 : -1.0, bits & 2 ? 1.0 : -1.0, bits & 4 ? kHalfHeight : -kHalfHeight}; }

}  // namespace

SurfaceChart::SurfaceChart(ui::Container& parent, const ui::Options& options)
    : box_(
          parent, [this] { paint(); }, options) {
  box_.onMouseDown = [this](const ui::MouseEvent& mouse) { held_ = mouse.position(); };
  box_.onMouseMove = [this](const ui::MouseEvent& mouse) {
    if (!mouse.left) return;
    const ui::Point to = mouse.position();
    setting_.turn = degreesInCircle(setting_.turn - kDragDegrees * (to.x - held_.x));
    setting_.tilt = degreesInCircle(setting_.tilt - kDragDegrees * (to.y - held_.y));
    held_ = to;
    repaint();
    if (onRotate) onRotate();
  };
}

void SurfaceChart::resize(int columns, int rows) {
  columns_ = std::max(0, columns);
  rows_ = std::max(0, rows);
  heights_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
}

void SurfaceChart::setCell(int column, int row, double height) {
  if (column < 1 || column > columns_ || row < 1 || row > rows_) return;
  heights_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)] = height;
}

double SurfaceChart::cell(int column, int row) const {
  if (column < 1 || column > columns_ || row < 1 || row > rows_) return 0;
  return heights_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
}

void SurfaceChart::change(const std::function<void(SurfaceChartSetting&)>& edit) {
  edit(setting_);
  repaint();
}

void SurfaceChart::resumePainting() {
  suppressed_ = std::max(0, suppressed_ - 1);
  repaint();
}

void SurfaceChart::repaint() {
  if (suppressed_ == 0) box_.invalidate();
}

View3D SurfaceChart::view() const {
  const double shorter = std::min(box_.width(), box_.height());
  return View3D({.angles = {setting_.turn, setting_.tilt},
                 .center = {box_.width() / 2.0, box_.height() / 2.0},
                 .scale = shorter / kUnitsAcross * setting_.magnification});
}

Vec3 SurfaceChart::point(int column, int row) const {
  const auto across = [](int index, int count) { return count > 1 ? 2.0 * (index - 1) / (count - 1) - 1 : 0.0; };
  const double height = std::clamp(cell(column, row), std::min(setting_.z.low, setting_.z.high),
                                   std::max(setting_.z.low, setting_.z.high));
  return {across(column, columns_), across(row, rows_), (2 * fraction(height, setting_.z) - 1) * kHalfHeight};
}

ui::Color SurfaceChart::colorOf(double height) const {
  const double middle = (setting_.colorHigh + setting_.colorLow) / 2;
  if (height >= middle) {
    const double span = setting_.colorHigh - middle;
    return mixed(setting_.middleColor, setting_.highColor, span > 0 ? std::min(1.0, (height - middle) / span) : 1);
  }
  const double span = middle - setting_.colorLow;
  return mixed(setting_.middleColor, setting_.lowColor, span > 0 ? std::min(1.0, (middle - height) / span) : 1);
}

void SurfaceChart::drawSurface(ui::Canvas& canvas, const View3D& view) const {
  if (columns_ < 2 || rows_ < 2) return;
  // Each node is projected once; a face is sorted by the mean depth of its corners and lit by the normal of its
  // diagonals.
  std::vector<Vec3> nodes;
  std::vector<ui::Vec2> onScreen;
  nodes.reserve(heights_.size());
  onScreen.reserve(heights_.size());
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      nodes.push_back(point(column, row));
      onScreen.push_back(view.project(nodes.back()));
    }
  }
  const auto node = [&](int column, int row) { return static_cast<std::size_t>(row - 1) * columns_ + (column - 1); };
  struct Face {
    double depth;
    std::array<std::size_t, 4> corners;
    double height;
  };
  std::vector<Face> faces;
  faces.reserve(static_cast<std::size_t>(columns_ - 1) * (rows_ - 1));
  for (int row = 1; row < rows_; ++row) {
    for (int column = 1; column < columns_; ++column) {
      const std::array<std::size_t, 4> c{node(column, row), node(column + 1, row), node(column + 1, row + 1),
                                         node(column, row + 1)};
      double depth = 0, height = 0;
      for (const std::size_t k : c) {
        depth += view.depth(nodes[k]);
        height += heights_[k];
      }
      faces.push_back({depth, c, height / 4});
    }
  }
  std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
  const MeshStyle style;
  canvas.pen = setting_.mesh ? ui::Pen{setting_.meshColor} : ui::kNoPen;
  std::array<ui::Vec2, 4> corners;
  for (const Face& face : faces) {
    const Vec3 normal = normalized(
        cross(nodes[face.corners[2]] - nodes[face.corners[0]], nodes[face.corners[3]] - nodes[face.corners[1]]));
    const double brightness = lightOn(view, normal, style.light);
    const ui::Color color = colorOf(face.height);
    canvas.brush = ui::Brush(mixed(ui::kBlack, color, brightness));
    for (std::size_t k = 0; k < 4; ++k) corners[k] = onScreen[face.corners[k]];
    canvas.polygon(corners);
  }
}

void SurfaceChart::drawBox(ui::Canvas& canvas, const View3D& view, bool front) const {
  std::array<bool, 6> back{};
  for (std::size_t f = 0; f < kFaces.size(); ++f) {
    std::vector<Vec3> corners;
    for (const int c : kFaces[f]) corners.push_back(corner(c));
    back[f] = !view.facesViewer(centroidOf(corners), normalOf(corners));
    if (front || !back[f]) continue;
    canvas.pen = {setting_.boxFrame};
    canvas.brush = ui::Brush(f < 2 ? setting_.floorColor : setting_.wallColor);
    canvas.polygon(view.project(corners));
  }
  if (!front) return;
  // The edges that no back face holds lie in front of the surface; they are drawn pale, so as not to hide it.
  canvas.pen = {setting_.hiddenLines};
  for (const auto& [a, b] : kEdges) {
    bool onBack = false;
    for (std::size_t f = 0; f < kFaces.size(); ++f) {
      const auto& face = kFaces[f];
      const bool hasA = std::find(face.begin(), face.end(), a) != face.end();
      const bool hasB = std::find(face.begin(), face.end(), b) != face.end();
      onBack = onBack || (back[f] && hasA && hasB);
    }
    if (!onBack) canvas.line(view.project(corner(a)), view.project(corner(b)));
  }
}

void SurfaceChart::drawAxes(ui::Canvas& canvas, const View3D& view) const {
  // Each scale lies on the bottom edge nearest to the viewer, the z scale on the leftmost upright edge.
  const auto nearer = [&](int a, int b) { return view.depth(corner(a)) >= view.depth(corner(b)) ? a : b; };
  const int xEdgeStart = nearer(0, 2);  // y = -1 or y = 1
  const int yEdgeStart = nearer(0, 1);  // x = -1 or x = 1
  int zCorner = 0;
  for (const int c : {1, 2, 3}) {
    if (view.project(corner(c)).x < view.project(corner(zCorner)).x) zCorner = c;
  }
  const ui::Vec2 middle = view.project(Vec3{});
  const auto scale = [&](const AxisRange& range, ui::Color color, int from, int axisBit) {
    const Vec3 start = corner(from & ~axisBit), end = corner(from | axisBit);
    canvas.pen = {color, 2};
    canvas.line(view.project(start), view.project(end));
    canvas.font.color = color;
    const double low = std::min(range.low, range.high), high = std::max(range.low, range.high);
    const double step = tickStep(high - low, setting_.minimumTicks);
    canvas.pen = {color};
    for (double value = std::ceil(low / step - 1e-9) * step; value <= high + step * 1e-9; value += step) {
      const double t = fraction(value, range);
      const ui::Vec2 at = view.project(start + (end - start) * t);
      ui::Vec2 outward = at - middle;
      const double length = std::hypot(outward.x, outward.y);
      outward = length > 0 ? outward * (1 / length) : ui::Vec2{0, 1};
      canvas.line(at, at + outward * 4);
      const ui::Vec2 label = at + outward * kLabelGap;
      const ui::Anchor anchor = outward.x < -0.3  ? ui::Anchor::Right
                                : outward.x > 0.3 ? ui::Anchor::Left
                                : outward.y > 0   ? ui::Anchor::Top
                                                  : ui::Anchor::Bottom;
      canvas.textOut(label, zahlzutext(std::abs(value) < step * 1e-6 ? 0 : value, 1, setting_.decimals), anchor);
    }
  };
  canvas.brush = ui::Brush::clear();
  scale(setting_.x, setting_.xColor, xEdgeStart, 1);
  scale(setting_.y, setting_.yColor, yEdgeStart, 2);
  scale(setting_.z, setting_.zColor, zCorner, 4);
}

void SurfaceChart::draw(ui::Canvas& canvas) const {
  canvas.clear(setting_.background);
  const View3D view = this->view();
  if (setting_.box) drawBox(canvas, view, false);
  drawSurface(canvas, view);
  if (setting_.box) drawBox(canvas, view, true);
  if (setting_.axes) drawAxes(canvas, view);
}

void SurfaceChart::paint() {
  ui::Canvas& canvas = box_.canvas();
  draw(canvas);
  if (onRendered) onRendered(canvas);
}

}  // namespace base
