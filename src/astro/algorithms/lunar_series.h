#pragma once

#include "astro/positional/astro_math.h"

/// The abridged lunar theory ELP-2000/82. Times are Julian centuries since J2000, angles degrees.
namespace astro {

/// The mean arguments, each in [0, 360).
struct MeanMoon {
  double longitude = 0;           ///< L'
  double elongation = 0;          ///< D
  double sunAnomaly = 0;          ///< M
  double anomaly = 0;             ///< M'
  double argumentOfLatitude = 0;  ///< F
  double node = 0;                ///< Ω
  double perigee = 0;
};

MeanMoon LunarArguments(double t);

/// The eccentricity of the Earth's orbit relative to J2000, raised to a power of 0, 1 or 2. It scales every term
/// that contains the Sun's anomaly.
double eccentricityFactor(double t, int power = 1);

/// How many of the largest terms are summed.
struct SeriesLength {
  std::size_t longitude = 60, latitude = 60, distance = 60;
};

/// Geocentric position for the mean equinox of date; the distance is in km.
Polar lunarSeriesPosition(double t, SeriesLength length = {});

}  // namespace astro
