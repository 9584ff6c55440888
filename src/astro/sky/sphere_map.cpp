#include "astro/sky/sphere_map.h"

#include <algorithm>

#include "astro/positional/frames.h"

namespace astro {
namespace {

using ui::Vec2;

class SphereProjection : public SkyProjection {
 public:
  SphereProjection(const SphereMap& map, ui::Size size)
      : middle(size.width / 2, size.height / 2),
        radius(map.zoom * std::max(1, std::min(size.width, size.height))),
        toView_{{directionOf(map.center.longitude - 90, 0), directionOf(map.center.longitude, map.center.latitude - 90),
                 directionOf(map.center.longitude, map.center.latitude)}} {}

  /// The same for directions that are turned first.
  SphereProjection after(const Matrix33& turn) const {
    SphereProjection turned = *this;
    for (Vec3& axis : turned.toView_.rows) axis = transposed(turn) * axis;
    return turned;
  }

  std::optional<Vec2> project(const Vec3& direction) const override {
    const Vec3 view = toView_ * direction;
    if (view.z < 0) return std::nullopt;
    return middle + radius * Vec2{view.x, view.y};
  }

  std::optional<Vec3> directionAt(Vec2 pixel) const override {
    const Vec2 view = (pixel - middle) / radius;
    if (ui::lengthSquared(view) > 1) return std::nullopt;
    const auto& [right, down, ahead] = toView_.rows;
    return view.x * right + view.y * down + std::sqrt(1 - ui::lengthSquared(view)) * ahead;
  }

  Vec2 middle;
  double radius;

 private:
  Matrix33 toView_;
};

void drawRim(ui::Canvas& canvas, const SphereProjection& sphere) {
  if (sphere.radius > ui::length(sphere.middle)) return;
  canvas.brush = ui::Brush::clear();
  canvas.pen = {{16, 30, 72}, 12};
  canvas.circle(sphere.middle, sphere.radius);
  canvas.pen = {{110, 146, 214}};
  canvas.circle(sphere.middle, sphere.radius);
}

void drawGrid(SkyPainter& sky) {
  for (int ra = 0; ra < 360; ra += 15) sky.hourCircle(ra, 80, kGridPen);
  for (int dec = -75; dec <= 75; dec += 15) sky.parallel(dec, dec == 0 ? kEquatorPen : kGridPen);
}

StarStyle starStyleOf(const SphereMap& map) {
  StarStyle style{.magnitudeLimit = 1.0 * map.magnitudeLimit,
                  .size = 5.0 / map.starSizeDivisor * std::clamp(0.6 + 0.6 * map.zoom, 0.85, 1.5),
                  .colored = map.coloredStars,
                  .greekLetters = map.starLabels == SphereMap::StarLabels::GreekLetters};
  if (map.starLabels == SphereMap::StarLabels::Names) style.namesBelow = style.magnitudeLimit;
  return style;
}

}  // namespace

Matrix33 SphereMap::precession() const {
  const auto centuries = [](int year) { return (year - 2000.0) / 100; };
  return PrecessionMatrixEquatorial(centuries(kCatalogueEquinox), centuries(equinox.value_or(kCatalogueEquinox)));
}

DrawnObjects SphereMap::draw(ui::Canvas& canvas) const {
  const SphereProjection coordinates(*this, canvas.size());
  const SphereProjection fixedSky = coordinates.after(precession());
  SkyPainter sky(canvas, fixedSky);
  sky.backdrop();
  drawRim(canvas, coordinates);
  if (boundaries) sky.paths(constellationBoundaries(), kBoundaryPen);
  if (figures) sky.paths(constellationFigures(), kFigurePen);
  sky.constellationNames(constellationNames);
  sky.stars(stars(), starStyleOf(*this));
  if (deepSky) sky.deepSky(magnitudeLimit, deepSkyNames);

  sky.setProjection(coordinates);
  if (grid) drawGrid(sky);
  if (ecliptic) sky.ecliptic();
  if (zodiacSigns) sky.zodiacSigns(constellationNames == 0);
  if (vernalPoint) sky.vernalPoint();
  sky.bodies(bodies, jd);
  return std::move(sky.drawn);
}

}  // namespace astro
