#pragma once

#include "plot/mapping.h"

// Moving and zooming an interval. Shares are fractions of its width or height.
namespace plot {

/// The limits of zooming, in world units.
inline constexpr double kNarrowestSpan = 0.01;
inline constexpr double kWidestSpan = 1e6;
/// The error text for an interval that would become too narrow.
inline constexpr int kIntervalTooSmall = 36;

Interval shifted(const Interval& interval, double xShare, double yShare);
/// Moves every edge outwards, or inwards for a negative share.
Interval widened(const Interval& interval, double xShare, double yShare);
/// Whether `widened` stays within the limits of zooming.
bool canWiden(const Interval& interval, double xShare, double yShare);
/// Magnified about a point that stays where it is: by more than 1 the interval shrinks towards it.
Interval zoomedAbout(const Interval& interval, ui::Vec2 fixed, double magnification);
/// Whether `zoomedAbout` stays within the limits of zooming.
bool canZoom(const Interval& interval, double magnification);
/// With the y interval that gives both axes the same scale in an area of this size.
Interval withEqualScales(const Interval& interval, ui::Size size);
/// What becomes of bounds that the user has typed: limited to ±200, and a unit apart if they are too close.
Interval fromTypedBounds(Interval typed);

}  // namespace plot
