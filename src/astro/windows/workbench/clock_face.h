#pragma once

#include "astro/earth/places.h"
#include "astro/positional/time_scales.h"
#include "platform/ui/canvas.h"

namespace astro {

/// The colours of one kind of clock: its hands on the light dial, its digits against the night sky.
struct ClockColors {
  ui::Color hands, digits;
};

inline constexpr ClockColors kCivilClock{{28, 78, 190}, {140, 196, 255}};
inline constexpr ClockColors kSkyClock{{200, 36, 44}, {255, 150, 140}};

/// Often enough for second hands to sweep.
inline constexpr int kClockFrameMs = 40;

/// A twelve-hour dial with its three hands.
void drawClock(ui::Canvas& canvas, ui::Vec2 center, double radius, double hours, const ClockColors& colors);

/// A line of text, centred on a point.
void drawClockText(ui::Canvas& canvas, ui::Vec2 center, std::string_view text, double size, ui::Color color,
                   bool bold = false);

/// What the clocks of a place show, in hours.
struct PlaceTimes {
  double zone = 0;
  double meanSolar = 0;
  double sidereal = 0;
};

/// Now, if the computer's clock keeps the time of `computerZone`. With `summerTime` that clock is taken to be an hour
/// ahead during European summer time, which places of other zones do not share.
PlaceTimes timesAt(const Place& place, double computerZone, bool summerTime);

/// The zone of Central European Time.
inline constexpr double kCentralEuropeanZone = 1;

/// By how much the sidereal clock is ahead: "+05:49:12".
std::string siderealLeadText(const PlaceTimes& times);

}  // namespace astro
