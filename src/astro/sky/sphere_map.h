#pragma once

#include "astro/sky/sky_painter.h"

namespace astro {

/// One half of the celestial sphere in orthographic projection: north is up and east is to the left.
struct SphereMap {
  enum class StarLabels { None, Names, GreekLetters };

  SkyPoint center;
  double zoom = 1.25;  ///< the sphere's radius as a multiple of the canvas's shorter side
  double jd = 0;
  std::optional<int> equinox;  ///< the year to which the fixed sky is precessed

  int magnitudeLimit = 8;
  int starSizeDivisor = 5;
  bool coloredStars = true;
  StarLabels starLabels = StarLabels::None;
  int constellationNames = 0;  ///< the form, as for `SkyPainter`
  bool figures = false, boundaries = false;
  bool ecliptic = false, zodiacSigns = false, vernalPoint = false, grid = false;
  bool deepSky = false, deepSkyNames = false;
  BodySet bodies;

  /// Takes a direction of the catalogue to the map's equinox.
  Matrix33 precession() const;
  DrawnObjects draw(ui::Canvas& canvas) const;
};

}  // namespace astro
