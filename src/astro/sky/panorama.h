#pragma once

#include "astro/earth/places.h"
#include "astro/positional/time_scales.h"
#include "astro/sky/sky_painter.h"

namespace astro {

/// Half the horizon of a place, with the sky above it up to some 72°.
struct Panorama {
  Place place;
  TDateTime clockTime = 0;  ///< at that place
  int azimuth = 0;          ///< of the picture's middle, from south through west
  int magnitudeLimit = 5;   ///< below 5 the sky brightens as at dusk

  bool ecliptic = false, equator = false, vernalPoint = false, rightAscensions = false;
  bool grid = false, meridian = false, altitudeLines = false, landscape = true;
  bool planets = true, moon = true, jupiterMoons = false;
  bool observesSummerTime = true, siderealTime = false;
  bool whiteStars = true;
  int starNames = 0;           ///< 0 none, 1 the brightest, 2 more, 3 all
  int constellationNames = 0;  ///< the form, as for `SkyPainter`
  bool figures = false, boundaries = false, zodiacSigns = false, brightFigures = false;

  /// The hours by which the clock is ahead of universal time.
  double clockZone() const;
  DrawnObjects draw(ui::Canvas& canvas) const;
};

}  // namespace astro
