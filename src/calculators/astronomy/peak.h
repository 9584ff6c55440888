#pragma once

#include "astro/positional/time_scales.h"

namespace calculators {

/// The instant between `from` and `to` at which a quantity that first rises and then falls is greatest.
astro::TDateTime peakBetween(astro::TDateTime from, astro::TDateTime to, auto quantity) {
  // Bisection on the slope. Over a shorter step than this, rounding would hide its sign.
  constexpr double kStep = 0.005;
  while (to - from > 0.1 / astro::kSecondsPerDay) {
    const astro::TDateTime middle = (from + to) / 2;
    (quantity(middle - kStep) < quantity(middle + kStep) ? from : to) = middle;
  }
  return from;
}

}  // namespace calculators
