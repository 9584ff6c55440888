#include "demos/geometry/solid_view.h"

#include <algorithm>

#include "base/globals.h"

namespace demos::solids {
namespace {

constexpr double kAxisLength = 220;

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
    : k_(k),
      space_({.angles = {static_cast<double>(k.regler1), static_cast<double>(k.regler2)},
              .center = {k.bounds().center().x, k.design(0, 240).y},
              .scale = k.massstab}) {}

void View::drawGround() const {
  const bool grundebene = k_.cb2an;
  const double room = k_.malbreite / 2.0 / k_.massstab - 4;
  const Ring ground{std::min(base::breitbild ? 280.0 : 220.0, room), 0};
  if (grundebene) k_.pen(tint(kOlive, 0.6), kThin).fill(glaze(kYellow, 0.22)).polygon(project(ground.corners(4)));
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
    if (!sees(base::normalOf(face))) k_.noFill().polygon(project(face));
  }
}

void View::drawFront(const Mesh& mesh, Color color) const {
  constexpr Vec3 kLight{-0.6, 0.48, 0.64};
  edgePen(color, true);
  for (const Face& face : mesh) {
    const Vec3 normal = base::normalOf(face);
    if (sees(normal)) k_.fill(glaze(color, 0.26 - 0.2 * base::dot(space_.seen(normal), kLight))).polygon(project(face));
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
