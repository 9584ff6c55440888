#include "demos/geometry/solid_view.h"

#include <algorithm>

#include "base/globals.h"

namespace demos::solids {
namespace {

constexpr double kAxisLength = 220;

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// The outward unit normal; zero for a face without area.
Vec3 normalOf(const Face& face) {
  Vec3 sum;
  for (std::size_t i = 0; i < face.size(); ++i) {
    const Vec3 p = face[i];
    const Vec3 q = face[(i + 1) % face.size()];
    sum = sum + Vec3{p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
  }
  const double size = std::sqrt(dot(sum, sum));
  return size > 1e-6 ? Vec3{sum.x / size, sum.y / size, sum.z / size} : Vec3{};
}

}  // namespace

Face Ring::corners(int count, double start) const {
  Face face;
  for (int i = 0; i < count; ++i) face.push_back(cylindrical(radius, start + kFullTurn * i / count, z));
  return face;
}

Mesh stack(std::span<const Ring> rings, int corners) {
  Face lower = rings.front().corners(corners);
  Mesh mesh{Face(lower.rbegin(), lower.rend())};
  for (const Ring& ring : rings.subspan(1)) {
    Face upper = ring.corners(corners);
    for (int i = 0; i < corners; ++i) {
      const int next = (i + 1) % corners;
      mesh.push_back({lower[i], lower[next], upper[next], upper[i]});
    }
    lower = std::move(upper);
  }
  mesh.push_back(lower);
  return mesh;
}

View::View(TZeichenkontext& k)
    : k_(k), turn_(sinuscosinus(toRadians(k.regler1))), tilt_(sinuscosinus(toRadians(k.regler2))) {}

Vec3 View::seen(Vec3 point) const {
  const double away = point.x * turn_.sine + point.y * turn_.cosine;
  return {point.x * turn_.cosine - point.y * turn_.sine, away * tilt_.cosine + point.z * tilt_.sine,
          point.z * tilt_.cosine - away * tilt_.sine};
}

Vec2 View::project(Vec3 point) const {
  const Vec3 p = seen(point);
  return Vec2{k_.bounds().center().x, k_.design(0, 240).y} + Vec2{p.x, -p.y} * k_.massstab;
}

std::vector<Vec2> View::project(std::span<const Vec3> points) const {
  std::vector<Vec2> projected;
  for (const Vec3 point : points) projected.push_back(project(point));
  return projected;
}

bool View::sees(Vec3 normal) const { return seen(normal).z > 1e-9; }

void View::drawGround() const {
  const double room = k_.malbreite / 2.0 / k_.massstab - 4;
  const Ring ground{std::min(base::breitbild ? 280.0 : 220.0, room), 0};
  if (k_.cb2an) k_.pen(tint(kOlive, 0.6), kThin).fill(glaze(kYellow, 0.22)).polygon(project(ground.corners(4)));
  if (!k_.achsenschalter) return;
  const std::vector<Vec2> sides = project(Ring{ground.radius / std::sqrt(2.0), 0}.corners(4, kPi / 4));
  const auto drawAxis = [&](Vec2 from, Vec2 to, const char* name) {
    k_.dotted().linieintversetzt(from, to);
    k_.label(to, name, kGray);
  };
  drawAxis(sides[0], sides[2], "x");
  drawAxis(sides[1], sides[3], "y");
  drawAxis(project(Vec3{}), project(Vec3{0, 0, kAxisLength}), "z");
}

void View::edgePen(Color color, bool inSight) const {
  inSight ? k_.pen(color, kNormal) : k_.pen(tint(color, 0.4), kThin);
}

void View::drawBack(const Mesh& mesh, Color color) const {
  edgePen(color, false);
  for (const Face& face : mesh) {
    if (!sees(normalOf(face))) k_.noFill().polygon(project(face));
  }
}

void View::drawFront(const Mesh& mesh, Color color) const {
  constexpr Vec3 kLight{-0.6, 0.48, 0.64};
  edgePen(color, true);
  for (const Face& face : mesh) {
    const Vec3 normal = normalOf(face);
    if (sees(normal)) k_.fill(glaze(color, 0.26 - 0.2 * dot(seen(normal), kLight))).polygon(project(face));
  }
}

void View::schnittflaechezeichnen(std::span<const Vec3> outline, double height) const {
  std::vector<Vec2> corners = project(outline);
  corners.insert(corners.end(), {project(Vec3{0, 0, height}), project(Vec3{})});
  k_.noPen().fill(glaze(kBlue, 0.1)).polygon(corners);
  k_.pen(kBlue, kThin).fill({tint(kBlue, 0.7), ui::BrushStyle::BackwardDiagonal}).polygon(corners);
}

void View::drawHeight(double height) const {
  k_.pen(kNavy).linieintversetzt(project(Vec3{}), project(Vec3{0, 0, height}));
  k_.font(kNavy, 11, true).textschreiben(project(Vec3{0, 0, height / 2}) - Vec2{6, 0}, "h", Anchor::Right);
}

}  // namespace demos::solids
