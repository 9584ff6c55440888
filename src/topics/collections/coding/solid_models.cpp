#include "topics/collections/coding/solid_models.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace topics::collections {
namespace {

using base::Vec3;
constexpr double kPi = std::numbers::pi;
constexpr int kRoundSides = 48;
const ui::Color kFaces = ui::Color::fromRgb(0xD0E0FF);
const ui::Pen kVisibleEdges{ui::Color::fromRgb(0x102040), 1};
const ui::Pen kHiddenEdges{ui::Color::fromRgb(0x8090A8), 1, ui::PenStyle::Dash};

/// A regular polygon of `n` corners with circumradius `r` at height `z`, turned so that an edge faces the front.
std::vector<Vec3> ring(int n, double r, double z) {
  std::vector<Vec3> corners;
  for (int k = 0; k < n; ++k) {
    const double angle = 2 * kPi * (k + 0.5) / n - kPi / 2;
    corners.push_back({r * std::cos(angle), r * std::sin(angle), z});
  }
  return corners;
}

std::vector<Vec3> joined(std::vector<Vec3> a, const std::vector<Vec3>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// Corners at all sign combinations of the coordinates, and cyclic shifts of them where `cyclic`.
std::vector<Vec3> withSigns(std::vector<Vec3> seeds, bool cyclic) {
  std::set<std::tuple<double, double, double>> unique;
  for (const Vec3& s : seeds) {
    for (int signs = 0; signs < 8; ++signs) {
      const Vec3 p{signs & 1 ? -s.x : s.x, signs & 2 ? -s.y : s.y, signs & 4 ? -s.z : s.z};
      unique.insert({p.x, p.y, p.z});
      if (cyclic) {
        unique.insert({p.y, p.z, p.x});
        unique.insert({p.z, p.x, p.y});
      }
    }
  }
  std::vector<Vec3> corners;
  for (const auto& [x, y, z] : unique) corners.push_back({x, y, z});
  return corners;
}

std::vector<Vec3> platonicCorners(int number) {
  const double phi = (1 + std::sqrt(5.0)) / 2;
  switch (number) {
    case 8: return {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    case 9: return withSigns({{1, 0, 0}}, true);
    case 11: return withSigns({{0, 1, phi}}, true);
    case 12: return withSigns({{1, 1, 1}, {0, 1 / phi, phi}}, true);
    default: return withSigns({{1, 1, 1}}, false);
  }
}

/// Edges a, b, c at the angles 75°, 80° and 70° between a and b, a and c, b and c.
std::vector<Vec3> parallelepipedCorners() {
  const double alpha = 75 * kPi / 180, beta = 80 * kPi / 180, gamma = 70 * kPi / 180;
  const Vec3 a{1.6, 0, 0};
  const Vec3 b = 1.1 * Vec3{std::cos(alpha), std::sin(alpha), 0};
  const double wx = std::cos(beta), wy = (std::cos(gamma) - std::cos(alpha) * std::cos(beta)) / std::sin(alpha);
  const Vec3 c = 1.3 * Vec3{wx, wy, std::sqrt(1 - wx * wx - wy * wy)};
  std::vector<Vec3> corners;
  for (int k = 0; k < 8; ++k) corners.push_back((k & 1 ? a : Vec3{}) + (k & 2 ? b : Vec3{}) + (k & 4 ? c : Vec3{}));
  return corners;
}

}  // namespace

SolidModel convexModel(std::vector<Vec3> corners) {
  SolidModel model{.corners = std::move(corners)};
  const std::vector<Vec3>& p = model.corners;
  const int count = static_cast<int>(p.size());
  Vec3 centre{};
  for (const Vec3& c : p) centre += c / count;
  double size = 0;
  for (const Vec3& c : p) size = std::max(size, norm(c - centre));
  const double epsilon = 1e-7 * std::max(size, 1.0);
  std::set<std::vector<int>> found;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      for (int k = j + 1; k < count; ++k) {
        Vec3 normal = cross(p[j] - p[i], p[k] - p[i]);
        if (norm(normal) < epsilon * size) continue;
        normal = normalized(normal);
        if (dot(normal, p[i] - centre) < 0) normal = -normal;
        std::vector<int> onPlane;
        bool supporting = true;
        for (int m = 0; m < count && supporting; ++m) {
          const double distance = dot(normal, p[m] - p[i]);
          if (distance > epsilon) supporting = false;
          if (std::fabs(distance) <= epsilon) onPlane.push_back(m);
        }
        if (!supporting || found.contains(onPlane)) continue;
        found.insert(onPlane);
        // The ring counter-clockwise about the outward normal.
        Vec3 middle{};
        for (const int m : onPlane) middle += p[static_cast<std::size_t>(m)] / static_cast<double>(onPlane.size());
        const Vec3 u = normalized(p[static_cast<std::size_t>(onPlane[0])] - middle);
        const Vec3 w = cross(normal, u);
        std::vector<int> face = onPlane;
        std::sort(face.begin(), face.end(), [&](int a, int b) {
          const Vec3 da = p[static_cast<std::size_t>(a)] - middle, db = p[static_cast<std::size_t>(b)] - middle;
          return std::atan2(dot(da, w), dot(da, u)) < std::atan2(dot(db, w), dot(db, u));
        });
        model.faces.push_back(face);
      }
    }
  }
  return model;
}

SolidModel solidModel(int number, int n) {
  const auto sides = [&](int fixed) { return fixed > 0 ? fixed : std::clamp(n, 3, 32); };
  SolidModel model;
  switch (number) {
    case 0: model = convexModel(withSigns({{0.8, 0.55, 0.45}}, false)); break;
    case 1:
    case 26:
    case 2:
    case 3:
    case 28:
    case 27: {
      const int k = sides(number == 1    ? 3
                          : number == 26 ? 4
                          : number == 2  ? 5
                          : number == 3  ? 6
                          : number == 28 ? 8
                                         : 0);
      model = convexModel(joined(ring(k, 0.8, 0), ring(k, 0.8, 1.5)));
      break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25: {
      const int fixed[] = {3, 4, 5, 6};
      const int k = sides(number <= 7    ? fixed[number - 4]
                          : number == 21 ? 8
                          : number == 22 ? 10
                          : number == 23 ? 12
                          : number == 24 ? 16
                                         : 0);
      model = convexModel(joined(ring(k, 0.9, 0), {{0, 0, 1.5}}));
      break;
    }
    case 14:
    case 15:
    case 16:
    case 17:
    case 29: {
      const int k = sides(number == 29 ? 0 : number - 11);
      model = convexModel(joined(ring(k, 0.9, 0), ring(k, 0.45, 1.0)));
      break;
    }
    case 18: model = convexModel(joined(ring(kRoundSides, 0.7, 0), ring(kRoundSides, 0.7, 1.5))); break;
    case 19: model = convexModel(joined(ring(kRoundSides, 0.8, 0), {{0, 0, 1.5}})); break;
    case 20: model = convexModel(joined(ring(kRoundSides, 0.9, 0), ring(kRoundSides, 0.5, 1.0))); break;
    case 10: model = convexModel(parallelepipedCorners()); break;
    default: model = convexModel(platonicCorners(number)); break;
  }
  model.smooth = number >= 18 && number <= 20;
  return model;
}

void drawSolidModel(ui::Canvas& canvas, const SolidModel& model, ui::Box box) {
  if (model.corners.empty() || box.width() <= 0 || box.height() <= 0) return;
  base::Mesh3 faces;
  for (const std::vector<int>& face : model.faces) {
    base::Face3 f{.color = kFaces};
    for (const int c : face) f.corners.push_back(model.corners[static_cast<std::size_t>(c)]);
    faces.push_back(std::move(f));
  }
  // Fitted: projected once at scale 1, then scaled and centred into the box.
  const base::ViewAngles angles{.turn = 25, .tilt = 70};
  const base::View3D unit({.angles = angles});
  ui::Box extent{unit.project(model.corners[0]), unit.project(model.corners[0])};
  for (const Vec3& c : model.corners) {
    const ui::Vec2 q = unit.project(c);
    extent = {std::min(extent.left, q.x), std::min(extent.top, q.y), std::max(extent.right, q.x),
              std::max(extent.bottom, q.y)};
  }
  const double scale =
      0.85 * std::min(box.width() / std::max(extent.width(), 1e-9), box.height() / std::max(extent.height(), 1e-9));
  const ui::Vec2 shift = box.center() - extent.center() * scale;
  const base::View3D view({.angles = angles, .center = shift, .scale = scale});
  base::drawMesh(canvas, view, faces, {.edges = ui::kNoPen});
  // An edge is drawn where its two faces meet at an angle, or where one of them faces the viewer and the other not.
  std::map<std::pair<int, int>, std::vector<std::size_t>> edges;
  for (std::size_t f = 0; f < model.faces.size(); ++f) {
    const std::vector<int>& ring = model.faces[f];
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const int a = ring[k], b = ring[(k + 1) % ring.size()];
      edges[{std::min(a, b), std::max(a, b)}].push_back(f);
    }
  }
  const auto facing = [&](std::size_t f) {
    return view.facesViewer(base::centroidOf(faces[f].corners), base::normalOf(faces[f].corners));
  };
  for (const bool visible : {false, true}) {
    canvas.pen = visible ? kVisibleEdges : kHiddenEdges;
    for (const auto& [ends, adjacent] : edges) {
      if (adjacent.size() != 2) continue;
      const bool front = facing(adjacent[0]) || facing(adjacent[1]);
      const bool outline = facing(adjacent[0]) != facing(adjacent[1]);
      const double bend = dot(base::normalOf(faces[adjacent[0]].corners), base::normalOf(faces[adjacent[1]].corners));
      const bool crease = bend < std::cos(20 * kPi / 180);
      if (front != visible || !(crease || outline || !model.smooth)) continue;
      canvas.line(view.project(model.corners[static_cast<std::size_t>(ends.first)]),
                  view.project(model.corners[static_cast<std::size_t>(ends.second)]));
    }
  }
}

}  // namespace topics::collections
