#pragma once

// What the constructions of classical curves share: a point runs along a line or a circle, and the point that is
// constructed from it leaves a trace. A point that does not exist is not finite.

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "demos/engine/paint_context.h"
#include "demos/engine/shrinking.h"
#include "demos/functions/graph_tools.h"

namespace demos {

inline constexpr Vec2 kNowhere{kUndefined, kUndefined};

using Locus = std::function<Vec2(double)>;

/// The parameters that a trace covers: up to `current`, or up to `last` when check box 1 asks for the whole curve.
struct TraceRange {
  double first;
  double current;
  double last;
};

/// The range for the running angle of slider 1, in degrees.
inline TraceRange runningAngle(const Scene& s) { return {0, static_cast<double>(s.regler1), 360}; }

/// Check box 2 makes it bold.
void traceLocus(TZeichenkontext& k, const Locus& locus, const TraceRange& range, Color color = kRed);

/// The point so far from `from` on the ray through `to`; a negative distance leads away from it.
inline Vec2 towards(Vec2 from, Vec2 to, double length) { return from + (to - from) * (length / distance(from, to)); }
inline Line verticalThrough(Vec2 point) { return {point, point + Vec2{0, 1}}; }
inline Line horizontalThrough(Vec2 point) { return {point, point + Vec2{1, 0}}; }
inline Vec2 crossingOf(const Line& first, const Line& second) { return intersect(first, second).value_or(kNowhere); }

struct NamedPoint {
  std::string_view name;
  Vec2 at;
};

/// Samples of a locus over its range.
void addLocus(std::vector<Vec2>& reach, const Locus& locus, double first, double last);

/// Dots with their names for the points that exist.
void markPoints(TZeichenkontext& k, std::initializer_list<NamedPoint> points);
/// One row of the value table for each point; it stays empty if the point does not exist.
void listPoints(TZeichenkontext& k, int column, std::initializer_list<NamedPoint> points, int firstRow = 1);
/// Marks the points and lists them beside the draggable ones.
void showPoints(TZeichenkontext& k, std::initializer_list<NamedPoint> points);
/// Draws the draggable points, and lists them with the coordinates that can be typed.
void showHandles(TZeichenkontext& k, std::initializer_list<Input> inputs);

// The same, listing the true places of a figure that may be drawn smaller.

void listPoints(TZeichenkontext& k, const Shrinking& shrinking, int column, std::initializer_list<NamedPoint> points,
                int firstRow = 1);
void showPoints(TZeichenkontext& k, const Shrinking& shrinking, std::initializer_list<NamedPoint> points);

}  // namespace demos
