#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/ui/canvas.h"

namespace topics::simulations {

/// A day divided into T hours of G minutes of G seconds.
struct ClockSystem {
  int hoursPerDay = 10;  ///< T
  int base = 100;        ///< G
};

/// A time of the clock system: hours, minutes, seconds.
struct ClockTime {
  long hours = 0;
  long minutes = 0;
  long seconds = 0;
};

/// The time of the clock system at `secondsOfDay` ordinary seconds after midnight.
ClockTime clockTime(double secondsOfDay, ClockSystem system);

/// "05:00:00": the hours with three digits above 100 hours a day, minutes and seconds with three above a base of 100.
std::string clockText(ClockTime time, ClockSystem system);

/// Whether Central European summer time holds on the date: from the last Sunday of March to the day before the last
/// Sunday of October, from 1980 on.
bool sommerzeitaktiv(int year, int month, int day);

/// The local sidereal time as a fraction of a day, for the Julian day `jd0` of 0 h, the universal time in hours and
/// the longitude in degrees east.
double sternzeitanteil(double jd0, double ut, double lambda);

/// What the right-hand clock shows.
enum class SecondClock { LocalMean, Universal, Sidereal };

/// Both clocks: the left at the local civil time `now`, the right at the time that `second` names.
void drawClocks(ui::Canvas& canvas, int width, int height, const platform::DateTime& now, ClockSystem system,
                SecondClock second, double longitude, bool summerTime);

}  // namespace topics::simulations
