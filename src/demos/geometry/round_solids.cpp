// Solids of revolution that can be turned and tilted: cylinder, cones, ellipsoid and hyperboloid.

#include "demos/engine/demo.h"
#include "demos/geometry/solid_values.h"
#include "demos/geometry/solid_view.h"

namespace demos::solids {
namespace {

/// A polygon with so many corners looks round.
constexpr int kFacets = 96;
constexpr double kSectionAngle = -kPi / 4;

/// The outward normal, in the direction `angle`, of the surface between two rings.
Vec3 normalBetween(Ring lower, Ring upper, double angle) {
  return cylindrical(upper.z - lower.z, angle, lower.radius - upper.radius);
}

/// A line on a surface, pale where it runs behind the solid. `inSight(i)` concerns the piece that ends at point i.
template <typename InSight>
void drawSurfaceLine(TZeichenkontext& k, const View& view, std::span<const Vec3> points, InSight inSight) {
  std::size_t first = 0;
  for (std::size_t last = 1; last < points.size(); ++last) {
    if (last + 1 < points.size() && inSight(last + 1) == inSight(last)) continue;
    view.edgePen(kRed, inSight(last));
    k.polyline(view.project(points.subspan(first, last - first + 1)));
    first = last;
  }
}

Face meridian(std::span<const Ring> profile, double angle) {
  Face points;
  for (const Ring& ring : profile) points.push_back(cylindrical(ring.radius, angle, ring.z));
  return points;
}

void drawMeridians(TZeichenkontext& k, const View& view, std::span<const Ring> profile, int count) {
  for (int i = 0; i < count; ++i) {
    const double angle = kFullTurn * i / count;
    drawSurfaceLine(k, view, meridian(profile, angle),
                    [&](std::size_t end) { return view.sees(normalBetween(profile[end - 1], profile[end], angle)); });
  }
}

/// The circle of `profile[level]`. It is in sight where the surface below or above it is.
void drawParallel(TZeichenkontext& k, const View& view, std::span<const Ring> profile, std::size_t level) {
  const Ring ring = profile[level];
  const Ring below = level > 0 ? profile[level - 1] : Ring{0, ring.z};
  const Ring above = level + 1 < profile.size() ? profile[level + 1] : Ring{0, ring.z};
  Face circle = ring.corners(kFacets);
  circle.push_back(circle.front());
  drawSurfaceLine(k, view, circle, [&](std::size_t end) {
    const double angle = kFullTurn * (end - 0.5) / kFacets;
    return view.sees(normalBetween(below, ring, angle)) || view.sees(normalBetween(ring, above, angle));
  });
}

/// Shades the part of the surface between two rings that faces the viewer.
void shadeMantle(TZeichenkontext& k, const View& view, Ring lower, Ring upper) {
  const double farSide = toRadians(90 - k.regler1);
  Face outline;
  Face upperRim;
  for (int i = 0; i <= kFacets; ++i) {
    const double angle = farSide + kFullTurn * i / kFacets;
    if (!view.sees(normalBetween(lower, upper, angle))) continue;
    outline.push_back(cylindrical(lower.radius, angle, lower.z));
    upperRim.push_back(cylindrical(upper.radius, angle, upper.z));
  }
  outline.insert(outline.end(), upperRim.rbegin(), upperRim.rend());
  const Vec2 axis = k.shifted(view.project(Vec3{}));
  const Vec2 arm{k.skalierenreal(std::max(lower.radius, upper.radius)), 0};
  k.noPen().fill(ui::Brush::linearGradient(axis - arm, glaze(kRed, 0.06), axis + arm, glaze(kRed, 0.32)));
  k.polygon(view.project(outline));
}

/// A solid whose surface lines are straight from ring to ring.
void kegelzylinderzeichnen(TZeichenkontext& k, const View& view, const std::vector<Ring>& profile,
                           const Face& section) {
  view.schnittflaechezeichnen(section, profile.back().z);
  for (std::size_t level = 1; level < profile.size(); ++level) shadeMantle(k, view, profile[level - 1], profile[level]);
  k.noPen().fill(glaze(kRed, 0.1)).polygon(view.project(profile.back().corners(kFacets)));
  drawMeridians(k, view, profile, 16);
  for (std::size_t level = 0; level < profile.size(); ++level) drawParallel(k, view, profile, level);
}

void kegelzylinderzeichnen(TZeichenkontext& k, const View& view, const std::vector<Ring>& profile) {
  kegelzylinderzeichnen(k, view, profile, meridian(profile, kSectionAngle));
}

/// The section follows one surface line through the apex.
void doppelkegelzeichnen(TZeichenkontext& k, const View& view, Ring base, Ring top) {
  const Ring apex{0, top.z * base.radius / std::max(base.radius + top.radius, 1.0)};
  kegelzylinderzeichnen(k, view, {base, apex, top},
                        {cylindrical(-base.radius, kSectionAngle, 0), cylindrical(top.radius, kSectionAngle, top.z)});
}

void ellipsoidzeichnen(TZeichenkontext& k, const View& view, double radius, double height) {
  constexpr int kSteps = 96;
  constexpr int kZones = 8;
  std::vector<Ring> profile;
  for (int i = 0; i <= kSteps; ++i) {
    const double share = 1.0 * i / kSteps;
    profile.push_back({2 * radius * std::sqrt(share * (1 - share)), height * share});
  }
  view.schnittflaechezeichnen(meridian(profile, 0), height);

  const auto [sine, cosine] = sinuscosinus(toRadians(k.regler2));
  const Vec2 center = view.project(Vec3{0, 0, height / 2});
  const Vec2 outline = Vec2{radius, std::hypot(radius * cosine, height / 2 * sine)} * k.massstab;
  k.fill(ui::Brush::radialGradient(k.shifted(center) - outline * 0.35, length(outline), glaze(kRed, 0.03),
                                   glaze(kRed, 0.38)));
  k.pen(kRed, kThin).ellipse(center, outline.x, outline.y);
  drawMeridians(k, view, profile, kZones);
  for (int zone = 1; zone < kZones; ++zone) drawParallel(k, view, profile, zone * kSteps / kZones);
}

void raumkoerperzeichnen(TZeichenkontext& k, Solid solid) {
  const double height = k.regler3;
  const double radius = k.regler4;
  const Ring base{radius, 0};
  const Ring top{static_cast<double>(k.regler6), height};
  const View view(k);
  view.drawGround();
  switch (solid) {
    case Solid::Cylinder: kegelzylinderzeichnen(k, view, {base, {radius, height}}); break;
    case Solid::Cone: kegelzylinderzeichnen(k, view, {base, {0, height}}); break;
    case Solid::Frustum: kegelzylinderzeichnen(k, view, {base, top}); break;
    case Solid::TwoCones: kegelzylinderzeichnen(k, view, {{0, 0}, {radius, height / 2}, {0, height}}); break;
    case Solid::DoubleCone: doppelkegelzeichnen(k, view, base, top); break;
    default: ellipsoidzeichnen(k, view, radius, height);
  }
  view.drawHeight(height);
  koerperwerteschreiben(k, solid);
}

/// Straight lines between two equal circles that are twisted against each other.
void hyperboloidzeichnen(TZeichenkontext& k) {
  constexpr int kLines = 20;
  const double twist = k.regler6 / 30.0;
  const Ring base{k.regler4 / std::sqrt(2.0), 0};
  const Ring top{base.radius, static_cast<double>(k.regler3)};
  const View view(k);
  view.drawGround();
  for (const Ring& ring : {base, top})
    k.pen(kRed, kThick).fill(glaze(kRed, 0.1)).polygon(view.project(ring.corners(kFacets)));
  const std::vector<Vec2> feet = view.project(base.corners(kLines));
  const std::vector<Vec2> heads = view.project(top.corners(kLines, twist));
  for (const bool inSight : {false, true}) {
    view.edgePen(kRed, inSight);
    for (int i = 0; i < kLines; ++i) {
      const Vec3 waistNormal = cylindrical(std::cos(twist / 2), kFullTurn * i / kLines + twist / 2, 0);
      if (view.sees(waistNormal) == inSight) k.linieintversetzt(feet[i], heads[i]);
    }
  }
  view.drawHeight(top.z);
}

void drawBasicSolid(TZeichenkontext& k) {
  constexpr Solid kByRadio[] = {Solid::Cylinder, Solid::Cone, Solid::TwoCones, Solid::Ellipsoid};
  raumkoerperzeichnen(k, kByRadio[k.selectedRadio() - 1]);
}

/// A cylinder, cone or frustum of a cone with the measures asked for.
void showRoundSolid(Scene& s, const base::SolidMeasures& solid) {
  if (!solid.radius || !solid.height) return;
  std::vector<std::pair<int, double>> lengths{{3, *solid.height}, {4, *solid.radius}};
  if (solid.topRadius) lengths.emplace_back(6, *solid.topRadius);
  showLengths(s, lengths);
}

const Registration basicSolids({
    .number = 12,
    .paint = drawBasicSolid,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, inDegrees()}, {3, dividedBy(100)}, {4, dividedBy(100)}},
    .variants = {{"Kegel, räumliche Darstellung", selectRadio(2)},
                 {"Zwei Kegel, räumliche Darstellung", selectRadio(3)},
                 {"Ellipsoid, räumliche Darstellung", inOrder({selectRadio(4), sliderAt(3, 130), sliderAt(4, 120)})},
                 {"Kugel, räumliche Darstellung", inOrder({selectRadio(4), sliderAt(3, 200), sliderAt(4, 100)})}},
    .step = cycleSlider(1),
    .showSolid = showRoundSolid,
});

const Registration frustum({
    .number = 14,
    .paint = [](TZeichenkontext& k) { raumkoerperzeichnen(k, k.r2an ? Solid::DoubleCone : Solid::Frustum); },
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, inDegrees()}, {3, dividedBy(100)}, {4, dividedBy(100)}, {6, dividedBy(100)}},
    .variants = {{"Doppelkegel, räumliche Darstellung", selectRadio(2)}},
    .step = cycleSlider(1),
    .showSolid = showRoundSolid,
});

const Registration hyperboloid({
    .number = 194,
    .paint = hyperboloidzeichnen,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, inDegrees()}},
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos::solids
