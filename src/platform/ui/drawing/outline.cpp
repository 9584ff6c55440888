#include "platform/ui/drawing/outline.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace ui {
namespace {

constexpr double kTolerance = 0.03;  // how far a chord may stray from its curve, in pixels
constexpr int kMaxDepth = 24;

bool overlaps(const Box& a, const Box& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

Box boundsOf(std::initializer_list<Vec2> points) {
  Box box{*points.begin(), *points.begin()};
  for (const Vec2 p : points) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  }
  return box;
}

/// Appends the arc from the outline's last point, at parameter `from`, to `end`, at parameter `to`.
void subdivideArc(Outline& outline, const Ellipse& ellipse, double from, double to, Vec2 end, const Box& view,
                  int depth) {
  // The sagitta of a unit arc of angle d is at most d²/8.
  const Vec2 sagitta = Vec2{ellipse.rx, ellipse.ry} * ((to - from) * (to - from) / 8);
  const Box chord = boundsOf({outline.back(), end});
  if (depth == kMaxDepth || std::max(sagitta.x, sagitta.y) < kTolerance ||
      !overlaps({chord.topLeft() - sagitta, chord.bottomRight() + sagitta}, view)) {
    outline.push_back(end);
    return;
  }
  const double middle = (from + to) / 2;
  subdivideArc(outline, ellipse, from, middle, ellipse.at(middle), view, depth + 1);
  subdivideArc(outline, ellipse, middle, to, end, view, depth + 1);
}

void subdivideBezier(Outline& outline, Vec2 b, Vec2 c, Vec2 d, const Box& view, int depth) {
  const Vec2 a = outline.back();
  const double bend = std::max(distance(b, lerp(a, d, 1.0 / 3)), distance(c, lerp(a, d, 2.0 / 3)));
  if (depth == kMaxDepth || !(bend > kTolerance) || !overlaps(boundsOf({a, b, c, d}), view)) {
    outline.push_back(d);
    return;
  }
  const Vec2 ab = midpoint(a, b), bc = midpoint(b, c), cd = midpoint(c, d);
  const Vec2 abc = midpoint(ab, bc), bcd = midpoint(bc, cd);
  subdivideBezier(outline, ab, abc, midpoint(abc, bcd), view, depth + 1);
  subdivideBezier(outline, bcd, cd, d, view, depth + 1);
}

/// The inner side of one edge of a box.
struct HalfPlane {
  double Vec2::*across;
  double Vec2::*along;
  double limit;
  bool keepsLarger;

  bool contains(Vec2 p) const { return keepsLarger ? p.*across >= limit : p.*across <= limit; }

  /// Measured from the nearer end and in extended precision, since the other may be astronomically far away.
  Vec2 crossing(Vec2 a, Vec2 b) const {
    if (std::abs(b.*across - limit) < std::abs(a.*across - limit)) std::swap(a, b);
    const long double run = static_cast<long double>(b.*across) - a.*across;
    const long double rise = static_cast<long double>(b.*along) - a.*along;
    Vec2 point;
    point.*across = limit;
    point.*along = static_cast<double>(a.*along + (limit - a.*across) * rise / run);
    return point;
  }
};

std::array<HalfPlane, 4> edgesOf(const Box& box) {
  return {{{&Vec2::x, &Vec2::y, box.left, true},
           {&Vec2::x, &Vec2::y, box.right, false},
           {&Vec2::y, &Vec2::x, box.top, true},
           {&Vec2::y, &Vec2::x, box.bottom, false}}};
}

bool clipSegment(Vec2& a, Vec2& b, const Box& view) {
  for (const HalfPlane& edge : edgesOf(view)) {
    const bool keepsA = edge.contains(a), keepsB = edge.contains(b);
    if (!keepsA && !keepsB) return false;
    if (keepsA != keepsB) (keepsA ? b : a) = edge.crossing(a, b);
  }
  return true;
}

}  // namespace

double Ellipse::parameterTowards(Vec2 point) const {
  const Vec2 ray = point - center;
  return rx > 0 && ry > 0 ? std::atan2(-ray.y / ry, ray.x / rx) : std::atan2(-ray.y, ray.x);
}

void appendArc(Outline& outline, const Ellipse& ellipse, double start, double sweep, const Box& view) {
  outline.push_back(ellipse.at(start));
  const int pieces = std::max(1, toPixel(std::ceil(std::abs(sweep) / (std::numbers::pi / 2))));
  for (int i = 0; i < pieces; ++i) {
    const double to = start + sweep * (i + 1) / pieces;
    subdivideArc(outline, ellipse, start + sweep * i / pieces, to, ellipse.at(to), view, 0);
  }
}

void appendBezier(Outline& outline, Vec2 control1, Vec2 control2, Vec2 end, const Box& view) {
  subdivideBezier(outline, control1, control2, end, view, 0);
}

bool allInside(std::span<const Vec2> points, const Box& view) {
  return std::ranges::all_of(points, [&view](Vec2 p) { return view.contains(p); });
}

// Sutherland and Hodgman's algorithm: cut along one edge after the other.
Outline clipPolygon(std::span<const Vec2> polygon, const Box& view) {
  Outline current(polygon.begin(), polygon.end());
  for (const HalfPlane& edge : edgesOf(view)) {
    Outline kept;
    for (std::size_t i = 0; i < current.size(); ++i) {
      const Vec2 from = current[i], to = current[(i + 1) % current.size()];
      if (edge.contains(from)) kept.push_back(from);
      if (edge.contains(from) != edge.contains(to)) kept.push_back(edge.crossing(from, to));
    }
    current = std::move(kept);
  }
  return current;
}

std::vector<Outline> clipPolyline(std::span<const Vec2> points, bool closed, const Box& view) {
  std::vector<Outline> stretches;
  for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
    Vec2 from = points[i], to = points[(i + 1) % points.size()];
    if (!isFinite(from) || !isFinite(to) || !clipSegment(from, to, view)) continue;
    if (stretches.empty() || stretches.back().back() != from) stretches.push_back({from});
    stretches.back().push_back(to);
  }
  return stretches;
}

}  // namespace ui
