// Rays parallel to the axis are reflected by a spherical or a parabolic mirror.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kMostSources = 25;

struct Mirror {
  Vec2 vertex;
  double curvature;  ///< At the vertex; positive if the mirror is concave.
  bool parabolic;

  /// The point of the surface in this row. It is not finite beyond the edge of a sphere.
  Vec2 at(double y) const {
    const double height = y - vertex.y;
    const double divisor = parabolic ? 2 : 1 + std::sqrt(1 - square(curvature * height));
    return {vertex.x - curvature * square(height) / divisor, y};
  }

  /// The normal in a point of the surface. That of a sphere passes through its centre.
  Line normal(Vec2 point) const {
    const Vec2 offset = (point - vertex) * curvature;
    return {point, point + Vec2{parabolic ? 1 : 1 + offset.x, offset.y}};
  }
};

Mirror mirrorOf(const Scene& s) {
  const double depth = 2 * s.regler1;
  const double curvature = 2 * depth / std::max(square(s.skalierenreal(170)) - square(depth), 1.0);
  return {{s.malbreite - 100, s.malhoehe / 2}, curvature, s.r1an};
}

void drawBody(TZeichenkontext& k, const Mirror& mirror) {
  constexpr int kRowStep = 5;
  std::vector<Vec2> surface;
  for (int y = -kRowStep; y <= k.malhoehe + kRowStep; y += kRowStep) {
    if (isFinite(mirror.at(y))) surface.push_back(mirror.at(y));
  }
  if (surface.empty()) return;
  const double back = std::max(k.malbreite + 2.0, surface.front().x);
  std::vector<Vec2> body = surface;
  body.insert(body.end(), {{back, surface.back().y}, {back, surface.front().y}});
  k.noPen().fill(tint(kYellow)).polygon(body);
  k.fill({tint(kBrown, 0.5), ui::BrushStyle::BackwardDiagonal}).polygon(body);
  k.pen(kBlue, kThick).polyline(surface);
}

void drawRay(TZeichenkontext& k, const Mirror& mirror, Vec2 source) {
  const Vec2 hit = mirror.at(source.y);
  if (!isFinite(hit)) return k.pen(kRed).ray(source, source + Vec2{1, 0});
  k.pen(kRed).arrow(source, hit);
  const Line reflected{hit, mirrored(source, mirror.normal(hit))};
  const auto ends = clipped(reflected, k.bounds().inflated(-5));
  if (ends && dot((*ends)[1] - hit, reflected.b - hit) > 0) k.pen(kGreen).arrow(hit, (*ends)[1]);
}

void gekruemmtespiegelzeichnen(TZeichenkontext& k) {
  const Mirror mirror = mirrorOf(k);
  drawBody(k, mirror);
  k.pen(kInk, kThin, PenStyle::DashDot).linieint({10, mirror.vertex.y}, {k.malbreite - 20, mirror.vertex.y});
  for (const Vec2 source : k.points()) drawRay(k, mirror, source);
  k.punktezeichnen();
}

void placeSources(Scene& s) {
  std::vector<Vec2> sources;
  for (int row = -140; row <= 140; row += 40) sources.emplace_back(60, s.malhoehe / 2 + s.skalierenganz(row));
  s.setPoints(sources);
}

const Registration registration({
    .number = 34,
    .paint = gekruemmtespiegelzeichnen,
    .centred = false,
    .start = placeSources,
    .points = {kMostSources, kMostSources},  // sources can be added, but not removed
});

}  // namespace
}  // namespace demos
