#include "puzzles/tangram/tangram_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/checked.h"
#include "platform/ui/canvas.h"

namespace puzzles {
namespace {

constexpr std::int64_t kVerticalSlope = 10'000'000'000;
constexpr int kRayEnd = 2000;

struct Vec {
  double x, y;
};

double cross(Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double area(const std::vector<Vec>& polygon) {
  double twice = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    twice += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  return std::abs(twice) / 2;
}

/// The part of `subject` on the inner side of every edge of the convex, counter-clockwise `clip`.
std::vector<Vec> clipConvex(std::vector<Vec> subject, const std::vector<Vec>& clip) {
  for (std::size_t i = 0, j = clip.size() - 1; i < clip.size() && !subject.empty(); j = i++) {
    const Vec a = clip[j], b = clip[i];
    std::vector<Vec> kept;
    for (std::size_t k = 0, l = subject.size() - 1; k < subject.size(); l = k++) {
      const Vec p = subject[l], q = subject[k];
      const double sp = cross(a, b, p), sq = cross(a, b, q);
      if (sq >= 0) {
        if (sp < 0) kept.push_back({p.x + (q.x - p.x) * sp / (sp - sq), p.y + (q.y - p.y) * sp / (sp - sq)});
        kept.push_back(q);
      } else if (sp >= 0) {
        kept.push_back({p.x + (q.x - p.x) * sp / (sp - sq), p.y + (q.y - p.y) * sp / (sp - sq)});
      }
    }
    subject = std::move(kept);
  }
  return subject;
}

/// A simple polygon of up to four vertices as counter-clockwise triangles: cut at a reflex vertex if it has one.
std::vector<std::vector<Vec>> triangles(const std::vector<ui::Point>& polygon) {
  std::vector<Vec> v;
  for (const ui::Point p : polygon) v.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  std::vector<std::vector<Vec>> result;
  if (v.size() < 3) return result;
  double twice = 0;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) twice += v[j].x * v[i].y - v[i].x * v[j].y;
  if (twice < 0) std::ranges::reverse(v);
  std::size_t start = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Vec prev = v[(i + v.size() - 1) % v.size()], next = v[(i + 1) % v.size()];
    if (cross(prev, v[i], next) < 0) start = i;
  }
  for (std::size_t k = 1; k + 1 < v.size(); ++k) {
    std::vector<Vec> triangle{v[start], v[(start + k) % v.size()], v[(start + k + 1) % v.size()]};
    if (area(triangle) > 0) result.push_back(std::move(triangle));
  }
  return result;
}

}  // namespace

void tpiece::teildrehen() {
  const double c = std::cos(std::numbers::pi / 4), s = std::sin(std::numbers::pi / 4);
  for (ui::Point& v : vertices) {
    const double dx = v.x - pivot.x, dy = v.y - pivot.y;
    v = {platform::roundToInt(dx * c - dy * s) + pivot.x, platform::roundToInt(dx * s + dy * c) + pivot.y};
  }
  teilbildpunkte();
}

void tpiece::teilspiegeln() {
  for (ui::Point& v : vertices) v.x = 2 * pivot.x - v.x;
  teilbildpunkte();
}

void tpiece::teilverschieben(ui::Point d) {
  for (ui::Point& v : vertices) v = {v.x + d.x, v.y + d.y};
  pivot = {pivot.x + d.x, pivot.y + d.y};
  teilbildpunkte();
}

void tpiece::teilversetzen(ui::Point p) { teilverschieben({p.x - pivot.x, p.y - pivot.y}); }

void tpiece::teilbildpunkte() {
  pixels.clear();
  for (const ui::Point v : vertices) pixels.push_back({v.x * scale + origin.x, v.y * scale + origin.y});
  pixelPivot = {pivot.x * scale + origin.x, pivot.y * scale + origin.y};
}

void tpiece::teilzeichnen(ui::Canvas& canvas) const {
  if (!visible) return;
  canvas.pen = {ui::kBlack, selected ? 2.0 : 1.0};
  canvas.brush = ui::Brush(color);
  canvas.polygon(pixels);
}

void tpiece::teilkopieren(const tpiece& source) {
  *this = source;
  selected = false;
}

void tpiece::orient(int turns, int mirror) {
  const int steps = 8 - turns % 8;  // a truncating remainder, as a count of 0 turns eight steps
  for (int k = 0; k < steps; ++k) teildrehen();
  if (mirror > 0) teilspiegeln();
}

std::int64_t seitenprodukt(const Segment& s, ui::Point p, ui::Point q, bool& touch) {
  const std::int64_t dx = s.s2.x - s.s1.x, dy = s.s2.y - s.s1.y;
  const auto side = [&](ui::Point x) { return dx * (std::int64_t{x.y} - s.s1.y) - dy * (std::int64_t{x.x} - s.s1.x); };
  const std::int64_t product = side(p) * side(q);
  touch = (dx != 0 || dy != 0) && product == 0;
  return product;
}

std::int64_t steigungswert(const Segment& s) {
  if (s.s2.x == s.s1.x) return kVerticalSlope;
  const extended slope = static_cast<extended>(s.s2.y - s.s1.y) / (s.s2.x - s.s1.x);
  return platform::roundToInt64(slope * 10);
}

bool kantenschnitt(const Segment& a, const Segment& b, bool& touch, bool& sameSlope) {
  bool touch1 = false, touch2 = false;
  const std::int64_t r1 = seitenprodukt(a, b.s1, b.s2, touch1);
  const std::int64_t r2 = seitenprodukt(b, a.s1, a.s2, touch2);
  touch = touch1 || touch2;
  const bool intersect = r1 <= 0 && r2 <= 0;
  sameSlope = intersect && steigungswert(a) == steigungswert(b);
  return intersect;
}

bool streckenueberlappung(const Segment& a, const Segment& b) {
  const bool horizontal = a.s1.y == a.s2.y;
  const auto coordinate = [horizontal](ui::Point p) { return horizontal ? p.x : p.y; };
  const int a1 = std::min(coordinate(a.s1), coordinate(a.s2)), a2 = std::max(coordinate(a.s1), coordinate(a.s2));
  const int b1 = std::min(coordinate(b.s1), coordinate(b.s2)), b2 = std::max(coordinate(b.s1), coordinate(b.s2));
  return a1 > b1 ? b2 > a1 : a2 > b1;
}

bool punktinteil(const tpiece& piece, int x, int y, bool& onVertex) {
  const ui::Point p{x, y};
  const Segment ray{p, {kRayEnd, y}};
  const std::vector<ui::Point>& v = piece.pixels;
  onVertex = std::ranges::find(v, p) != v.end();
  std::size_t prev = v.size() - 1;
  int count = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i].y == y) continue;
    bool touch = false, sameSlope = false;
    if (kantenschnitt({v[i], v[prev]}, ray, touch, sameSlope)) ++count;
    prev = i;
  }
  return count % 2 == 1;
}

double polygonArea(const std::vector<ui::Point>& polygon) {
  double sum = 0;
  for (const auto& triangle : triangles(polygon)) sum += area(triangle);
  return sum;
}

double sharedArea(const std::vector<ui::Point>& a, const std::vector<ui::Point>& b) {
  double sum = 0;
  for (const auto& ta : triangles(a)) {
    for (const auto& tb : triangles(b)) {
      const std::vector<Vec> common = clipConvex(ta, tb);
      if (common.size() >= 3) sum += area(common);
    }
  }
  return sum;
}

}  // namespace puzzles
