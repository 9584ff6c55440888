#pragma once

#include "astro/positional/time_scales.h"

/// The phases of the Moon. Julian ephemeris days (JDE) are in dynamical time, date values in universal time. Lunation
/// k = 0 begins with the new moon of 6 January 2000.
namespace astro {

inline constexpr double kLunationEpoch = 2451550.09765;
inline constexpr double kMeanLunation = 29.530588853;

/// Eighths of a lunation; the odd numbers between them are the crescent and gibbous phases.
enum MoonPhase { kNewMoon = 0, kFirstQuarter = 2, kFullMoon = 4, kLastQuarter = 6 };

/// The mean instant of a phase and the mean arguments then, in degrees.
struct MeanPhase {
  double k = 0;  ///< lunation, with the phase as its fraction
  double t = 0;  ///< Julian centuries since J2000
  double jde = 0;
  double sunAnomaly = 0, anomaly = 0, argumentOfLatitude = 0, node = 0;
};

MeanPhase meanPhaseOf(double k);

/// The mean phase (in eighths) that follows the new moon nearest to the date.
MeanPhase MeanLunarPhase(int eighth, TDateTime date);

/// The true phase of lunation `k`; `quarter` is 0 for new moon, 1 first quarter, 2 full moon, 3 last quarter.
double MoonPhaseJDE(double k, int quarter);

/// The JDE of a quarter (4 is the next new moon) in the lunation that begins one to two months after the date, and
/// a further month later before the year 2000. Months outside 1..12 are allowed.
double mondphasenzeit(int day, int month, int year, int quarter);

/// The true phase (0, 2, 4 or 6 eighths) that follows the new moon nearest to the date.
TDateTime TrueLunarPhase(int eighth, TDateTime date);

/// The instant nearest to the date at which the Moon leads the Sun by that many eighths of a circle.
TDateTime MoonPhaseByAge(int eighth, TDateTime date);

/// `TrueLunarPhase` for even eighths, `MoonPhaseByAge` for odd ones, and 0 outside 0..7.
TDateTime MoonPhaseAt(int eighth, TDateTime date);

/// The first such phase at or after the date.
TDateTime NextMoonPhase(int eighth, TDateTime date);

/// The last such phase at or before the date.
TDateTime LastMoonPhase(int eighth, TDateTime date);

/// Brown's count, in which lunation 1 began on 17 January 1923.
int LunationNumber(TDateTime date);

}  // namespace astro
