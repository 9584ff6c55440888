#pragma once

#include "astro/positional/time_scales.h"
#include "astro/sky/sky_painter.h"

namespace astro {

/// A polar map of the sky behind the horizon of 15° east, 51° north. South is down and east is to the left.
struct Planisphere {
  TDateTime clockTime = 0;  ///< Central European Time, or summer time when that is in force
  int magnitudeLimit = 5;
  bool equatorialGrid = false, horizontalGrid = true, figures = true, starNames = true;
  bool ecliptic = true;  ///< with the planets, the Sun and the Moon

  bool inSummerTime() const;
  DrawnObjects draw(ui::Canvas& canvas) const;
};

}  // namespace astro
