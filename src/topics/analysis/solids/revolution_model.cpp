#include "topics/analysis/solids/revolution_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/ui/canvas.h"

namespace topics::analysis {
namespace {

/// A vertex this near the eye, or behind it, has no screen point.
constexpr double kNearest = 1;
/// Replaces a zero height or width in a divisor of the triangle fill.
constexpr double kTiny = 0.001;

struct Channels {
  double red, green, blue;
};

Channels channelsOf(const GouraudVertex& v) { return {v.red, v.green, v.blue}; }
Channels lerp(const Channels& a, const Channels& b, double t) {
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}
std::uint8_t byteOf(double value) { return static_cast<std::uint8_t>(std::clamp(std::trunc(value), 0.0, 255.0)); }

/// Where an edge from `from` to `to` crosses the row y, and its colour there.
std::pair<double, Channels> onEdge(const GouraudVertex& from, const GouraudVertex& to, int y) {
  const double height = to.at.y - from.at.y;
  const double t = (y - from.at.y) / (height == 0 ? kTiny : height);
  return {from.at.x + (to.at.x - from.at.x) * t, lerp(channelsOf(from), channelsOf(to), t)};
}

GouraudVertex cornerOf(const T3DModel::Vertex& vertex, const base::THLSValues& color) {
  const base::TColorTriple rgb = base::HLSToTriple({color.hue, vertex.lightness, color.saturation});
  return {vertex.screen, static_cast<float>(rgb.red), static_cast<float>(rgb.green), static_cast<float>(rgb.blue)};
}

}  // namespace

void T3DModel::buildRevolution(std::span<const double> heights, std::span<const double> radii,
                               std::span<const int> colors, int segments) {
  vertices_.clear();
  faces_.clear();
  visible_.clear();
  const int m = static_cast<int>(std::min(heights.size(), radii.size()));
  if (m < 2 || segments < 3 || static_cast<int>(colors.size()) < m + 1) return;
  const int n = segments;
  for (int j = 0; j < n; ++j) {
    const double theta = 2 * std::numbers::pi * j / n;
    for (int i = 0; i < m; ++i) {
      vertices_.push_back({.position = {radii[i] * std::cos(theta), heights[i], radii[i] * std::sin(theta)}});
    }
  }
  const auto hls = [](int color) { return base::ColorToHLS(base::UnpackRGB(color)); };
  for (int j = 1; j <= n; ++j) {
    const int ring = j % n;  // the last band closes the solid with ring 0
    for (int i = 0; i + 1 < m; ++i) {
      Face face{.vertices = {(j - 1) * m + i, (j - 1) * m + i + 1, ring * m + i + 1, ring * m + i},
                .color = hls(colors[i])};
      const base::Vec3& p0 = vertices_[face.vertices[0]].position;
      face.normal = base::normalized(
          base::cross(vertices_[face.vertices[1]].position - p0, vertices_[face.vertices[3]].position - p0));
      faces_.push_back(std::move(face));
    }
  }
  for (const Face& face : faces_) {
    for (const int k : face.vertices) vertices_[k].normal += face.normal;
  }
  for (Vertex& vertex : vertices_) vertex.normal = base::normalized(vertex.normal);
  Face bottom{.normal = {0, -1, 0}, .color = hls(colors[m - 1]), .smooth = false};
  Face top{.normal = {0, 1, 0}, .color = hls(colors[m]), .smooth = false};
  for (int j = 0; j < n; ++j) {
    bottom.vertices.push_back(j * m);
    top.vertices.push_back((j + 1) * m - 1);
  }
  faces_.push_back(std::move(bottom));
  faces_.push_back(std::move(top));
}

void T3DModel::moveTo(const base::Vec3& p) {
  const base::Vec3 shift = p - position;
  for (Vertex& vertex : vertices_) vertex.position += shift;
  position = p;
}

void T3DModel::rotate(int axis, double angle) {
  const double s = std::sin(angle), c = std::cos(angle);
  const auto turn = [&](const base::Vec3& v) -> base::Vec3 {
    switch (axis) {
      case kAxisX: return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
      case kAxisY: return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
      default: return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    }
  };
  for (Vertex& vertex : vertices_) {
    vertex.position = turn(vertex.position - position) + position;
    vertex.normal = turn(vertex.normal);
  }
  for (Face& face : faces_) face.normal = turn(face.normal);
}

void T3DModel::clearRender(ui::Bitmap& bitmap) const { bitmap.canvas().clear(backColor); }

std::optional<ui::Point> T3DModel::project(const base::Vec3& p) const {
  const double d = viewDistance;
  if (!(d + p.z >= kNearest)) return std::nullopt;
  return ui::Point{base::rundenbegrenzt(d * (p.x - position.x) / (d + p.z) + position.x),
                   base::rundenbegrenzt(d * (p.y - position.y) / (d + p.z) + position.y)};
}

int T3DModel::lightnessFor(const base::Vec3& normal) const {
  return static_cast<int>(std::trunc(std::max(0.0, base::dot(normal, lightDir_)) * 130)) + 60;
}

void T3DModel::draw(ui::Bitmap& bitmap) {
  visible_.clear();
  for (const Face& face : faces_) {
    if (base::dot(face.normal, viewDir) > 0) visible_.push_back(face);
  }
  for (Face& face : visible_) {
    face.depth =
        (vertices_[face.vertices.front()].position.z + vertices_[face.vertices[face.vertices.size() / 2]].position.z) /
        2;
  }
  std::sort(visible_.begin(), visible_.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
  lightDir_ = base::normalized(lightPos - position);
  std::vector<char> done(vertices_.size(), 0), seen(vertices_.size(), 0);
  for (const Face& face : visible_) {
    for (const int k : face.vertices) {
      if (done[k]) continue;
      done[k] = 1;
      Vertex& vertex = vertices_[k];
      vertex.lightness = lightnessFor(vertex.normal);
      const std::optional<ui::Point> screen = project(vertex.position);
      seen[k] = screen.has_value();
      vertex.screen = screen.value_or(ui::Point{});
    }
  }
  for (auto face = visible_.rbegin(); face != visible_.rend(); ++face) {
    // A face that reaches behind the eye has no picture.
    if (!std::ranges::all_of(face->vertices, [&](int k) { return seen[k] != 0; })) continue;
    if (face->smooth) {
      drawSmoothFace(bitmap, *face);
    } else {
      drawFlatFace(bitmap, *face);
    }
  }
}

void T3DModel::drawSmoothFace(ui::Bitmap& bitmap, const Face& face) const {
  const auto corner = [&](int k) { return cornerOf(vertices_[face.vertices[k]], face.color); };
  fillGouraudTriangle(bitmap, corner(0), corner(1), corner(2));
  fillGouraudTriangle(bitmap, corner(0), corner(3), corner(2));
}

void T3DModel::drawFlatFace(ui::Bitmap& bitmap, const Face& face) {
  const base::TColorTriple rgb = base::HLSToTriple({face.color.hue, lightnessFor(face.normal), face.color.saturation});
  const ui::Color color(rgb.red, rgb.green, rgb.blue);
  std::vector<ui::Point> corners;
  for (const int k : face.vertices) corners.push_back(vertices_[k].screen);
  ui::Canvas& canvas = bitmap.canvas();
  canvas.pen = {color, 1};
  canvas.brush = ui::Brush(color);
  canvas.polygon(corners);
}

void fillGouraudTriangle(ui::Bitmap& bitmap, GouraudVertex a, GouraudVertex b, GouraudVertex c) {
  if (b.at.y < a.at.y) std::swap(a, b);
  if (c.at.y < a.at.y) std::swap(a, c);
  if (c.at.y < b.at.y) std::swap(b, c);
  const int width = bitmap.width();
  const int firstRow = std::max(a.at.y, 0), lastRow = std::min(c.at.y, bitmap.height() - 1);
  for (int y = firstRow; y <= lastRow; ++y) {
    auto [xLong, colorLong] = onEdge(a, c, y);
    auto [xShort, colorShort] = y < b.at.y ? onEdge(a, b, y) : onEdge(b, c, y);
    if (xShort < xLong) {
      std::swap(xLong, xShort);
      std::swap(colorLong, colorShort);
    }
    const double span = xShort - xLong + 1;
    const Channels step{(colorShort.red - colorLong.red) / span, (colorShort.green - colorLong.green) / span,
                        (colorShort.blue - colorLong.blue) / span};
    const int from = static_cast<int>(std::nearbyint(xLong)), to = static_cast<int>(std::nearbyint(xShort));
    std::span<ui::Color> row = bitmap.row(y);
    for (int x = std::max(from, 0); x <= std::min(to, width - 1); ++x) {
      const double k = x - from;
      row[x] = ui::Color(byteOf(colorLong.red + step.red * k), byteOf(colorLong.green + step.green * k),
                         byteOf(colorLong.blue + step.blue * k));
    }
  }
}

}  // namespace topics::analysis
