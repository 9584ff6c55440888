#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "platform/checked.h"
#include "platform/ui/geometry.h"

/// Plane geometry in whatever coordinates the caller uses. A line is given by two of its points, and angles are
/// radians. The vector arithmetic itself is in `platform/ui/geometry.h`.
namespace base {

using ui::Point;
using ui::Vec2;

/// Just outside a picture: `geradenschnitt(...).value_or(kNoPoint)` for callers that go on regardless.
inline constexpr Point kNoPoint{-100, -100};

/// The pixel of a point, by `rundenbegrenzt`.
Point rundenbegrenzt(Vec2 point);

/// Where the lines p1p2 and p3p4 meet; nothing for parallel lines. When the second line is vertical, the result is
/// held within ±10000.
std::optional<Vec2> geradenschnitt(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
std::optional<Point> geradenschnittganz(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

/// The foot of the perpendicular from `p` to the line ab; nothing if a = b.
std::optional<Vec2> lotfusspunkt(Vec2 a, Vec2 b, Vec2 p);
std::optional<Point> lotfusspunktganz(Vec2 a, Vec2 b, Vec2 p);

/// The mirror image of `p` in the line ab. For a = b it is reflected through `kNoPoint`.
Vec2 spiegelpunkt(Vec2 a, Vec2 b, Vec2 p);

/// A second point of the perpendicular from `p` to the line p1p2, for drawing it: 100 to the right of its foot, or
/// 20 off a line that is parallel to an axis. (-1000, -1000) if p1 = p2.
Vec2 lotgeradenpunkt(Vec2 p1, Vec2 p2, Vec2 p);
Point lotgeradenpixel(Vec2 p1, Vec2 p2, Vec2 p);
/// The same for world coordinates: both offsets are 1, and p1 = p2 gives (-10, -10).
Vec2 lotrichtungspunkt(Vec2 p1, Vec2 p2, Vec2 p);

/// The part of p1 + s·(p2 − p1), for s from `from` to `to`, that lies in `box`: for a whole line, a ray (from 0) or a
/// segment (0 to 1). Nothing if it misses the box or p1 = p2.
std::optional<std::pair<Vec2, Vec2>> clipLine(Vec2 p1, Vec2 p2, const ui::Box& box, double from = -INFINITY,
                                              double to = INFINITY);

/// The distance of `q` from the line p1p2, negative if the line separates it from `p`; 0 if p1 = p2.
double abstandgeradeseite(Vec2 p1, Vec2 p2, Vec2 p, Vec2 q);
/// Whether `c` and `d` do not lie strictly on the same side of the line ab.
bool verschiedeneseiten(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// `p` reflected through `z` if it lies strictly on the same side of the line ab as `r`, else `p` itself.
Vec2 punktspiegelnseite(Vec2 a, Vec2 b, Vec2 r, Vec2 z, Vec2 p);

/// `p` turned about `center`.
inline Vec2 punktgedreht(Vec2 center, Vec2 p, double angle) { return ui::rotated(p, angle, center); }
/// The vertex D of the parallelogram ABCD.
inline Vec2 parallelogrammpunkt(Vec2 a, Vec2 b, Vec2 c) { return a + c - b; }
/// Where the line through two points with the heights `z1` and `z2` reaches height 0; `p2` if they are equal.
inline Vec2 nulldurchgangspunkt(Vec2 p1, double z1, Vec2 p2, double z2) {
  return z1 == z2 ? p2 : ui::lerp(p2, p1, z2 / (z2 - z1));
}

Vec2 inkreismittelpunkt(Vec2 a, Vec2 b, Vec2 c);
/// The point whose signed distances from BC, CA and AB are as u : v : w. (0, 0) for a degenerate triangle or a
/// point at infinity.
Vec2 trilinearpunkt(Vec2 a, Vec2 b, Vec2 c, double u, double v, double w);

struct Fasskreis {
  Vec2 center;
  double len = 0;  ///< half the chord times √|cot² − 3| of the angle
};

/// The circle over the chord bc that sees it under `angle`. With `onSideOfA` the centre for an acute angle lies on
/// the side of `a`, otherwise on the other one. All zero if the angle's tangent is 0.
Fasskreis fasskreismittelpunkt(Vec2 a, Vec2 b, Vec2 c, double angle, bool onSideOfA);

/// The area of a polygon, positive if its corners follow each other counter-clockwise on a screen whose y points down.
double signedArea(std::span<const Vec2> polygon);

inline double hypotenuse(double a, double b) { return std::hypot(a, b); }
/// The direction of (x, y), from −π to π.
inline extended arctan2(extended y, extended x) { return std::atan2(y, x); }

}  // namespace base
