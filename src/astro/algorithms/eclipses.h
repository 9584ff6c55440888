#pragma once

#include "astro/positional/time_scales.h"

/// When eclipses happen and of what kind they are, in dynamical time.
namespace astro {

/// The geometry of a new or full moon; lengths are equatorial radii of the Earth.
struct EclipseElements {
  double jde = 0;      ///< greatest eclipse, or the mean phase when the Moon is far from its nodes
  double u = 0;        ///< radius of the Moon's umbra at the Earth, negative when its tip reaches beyond
  double gamma = 2;    ///< least distance from the shadow's axis, negative to the south; 2 far from the nodes
  double anomaly = 0;  ///< the Moon's mean anomaly, degrees
};

/// `k` is a whole lunation for a new moon and ends in .5 for a full moon.
EclipseElements EclipseCore(double k);

/// A new or full moon, tested for an eclipse.
struct Syzygy {
  /// A lunar eclipse is `kUmbral` or `kPenumbral`.
  enum Kind { kNone, kPartial, kNonCentral, kAnnular, kAnnularTotal, kTotal, kUmbral = kTotal, kPenumbral };

  TDateTime date = 0;
  Kind kind = kNone;
  bool gammaNegative = false;
};

/// The new moon nearest to the date (`solar`), or the full moon after that new moon.
Syzygy EclipseAtSyzygy(TDateTime date, bool solar);

/// The first new moon (`solar`) or full moon at or after the date, whether it has an eclipse or not.
Syzygy NextSyzygyEclipse(TDateTime date, bool solar);

inline Syzygy LunarEclipseNear(TDateTime date) { return EclipseAtSyzygy(date, false); }

struct Eclipse {
  enum Kind { kTotal = 1, kAnnular, kAnnularTotal, kNonCentralTotal, kNonCentralAnnular, kPartial, kPenumbral };

  double jde = 0;
  Kind kind = kPartial;
  double magnitude = 0;            ///< of lunar and of partial solar eclipses
  double partialSemiDuration = 0;  ///< days; of the penumbral phase if the Moon misses the umbra
  double totalSemiDuration = 0;    ///< days
};

/// The first solar eclipse after `jd`.
Eclipse NextSolarEclipse(double jd);

/// How the atmosphere's widening of the Earth's shadow is allowed for.
enum class ShadowModel { Danjon, Chauvenet };

/// The first lunar eclipse after `jd`.
Eclipse NextLunarEclipse(ShadowModel model, double jd);

}  // namespace astro
