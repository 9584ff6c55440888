#include "topics/simulations/landscapes/landscape_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace topics::simulations {
namespace {

constexpr int kWorld = FractalLandscape::kWorldSize;
constexpr WorldPoint kLight{2500, 7500, 25000};

struct Colours {
  ui::Color pen, brush;
};
constexpr Colours kLand{{0, 255, 0}, {0, 128, 0}};
constexpr Colours kWater{{0, 0, 255}, {0, 0, 128}};
constexpr Colours kWalls{{128, 128, 128}, {192, 192, 192}};

std::int16_t narrow(int value) { return static_cast<std::int16_t>(value); }

WorldPoint atSea(WorldPoint point, int seaLevel) { return {point.x, point.y, narrow(seaLevel)}; }

struct Painter {
  ui::Canvas& canvas;
  const FractalLandscape& landscape;
  LandscapeView view;
  int sea = landscape.seaLevel();
  ui::Size size = canvas.size();

  void face(std::initializer_list<WorldPoint> corners, Colours colours) {
    std::array<ui::Point, 5> points;  // at most four corners, and the first again to close an outline
    std::size_t count = 0;
    for (const WorldPoint& corner : corners) points[count++] = projizieren(corner, size);
    canvas.pen = {colours.pen};
    if (view.mode == LandscapeMode::Grid) {
      points[count++] = points.front();
      canvas.polyline(std::span<const ui::Point>(points.data(), count));
      return;
    }
    canvas.brush = colours.brush;
    canvas.polygon(std::span<const ui::Point>(points.data(), count));
  }

  Colours land(WorldPoint a, WorldPoint b, WorldPoint c) const {
    if (view.mode != LandscapeMode::Shaded) return kLand;
    const ui::Color grey = ui::Color::gray(schattierung(a, b, c));
    return {grey, grey};
  }

  WorldPoint cut(WorldPoint& a, WorldPoint b, bool lower) const {
    const WorldPoint crossing = seeschnitt(a, b, sea);
    if (lower) a.z = narrow(sea);
    return crossing;
  }

  void triangle(bool draw, MeshIndex i1, MeshIndex i2, MeshIndex i3) {
    WorldPoint p1 = landscape.point(i1), p2 = landscape.point(i2), p3 = landscape.point(i3);
    const auto under = [this](WorldPoint p) { return p.z <= sea; };
    const int wet = under(p1) + under(p2) + under(p3);
    if (wet == 0) {
      if (draw) face({p1, p2, p3}, land(p1, p2, p3));
    } else if (wet == 3) {
      if (draw) face({atSea(p1, sea), atSea(p2, sea), atSea(p3, sea)}, kWater);
    } else if (wet == 2) {
      if (under(p1)) std::swap(p1, under(p2) ? p3 : p2);  // p1 is the corner on land
      const WorldPoint c1 = cut(p2, p1, true);
      const WorldPoint c2 = cut(p3, p1, true);
      face({c1, p2, p3, c2}, kWater);
      face({c1, p1, c2}, land(c1, p1, c2));
    } else {
      if (under(p2))
        std::swap(p1, p2);  // p1 is the corner under water
      else if (under(p3))
        std::swap(p1, p3);
      const WorldPoint c1 = cut(p1, p2, false);
      const WorldPoint c2 = cut(p1, p3, true);
      face({c1, p1, c2}, kWater);
      face({c1, p2, p3, c2}, land(c1, p2, p3));
    }
  }

  /// Back to front: the four parts of a triangle in the order that lets nearer faces cover farther ones.
  void landscapeTriangle(int level, bool upright, MeshIndex p1, MeshIndex p2, MeshIndex p3) {
    if (level <= 1) return triangle(view.mode != LandscapeMode::Grid || upright, p1, p2, p3);
    const MeshIndex ma = indexmitte(p1, p2), mb = indexmitte(p2, p3), mc = indexmitte(p3, p1);
    if (upright) {
      landscapeTriangle(level - 1, true, mc, mb, p3);
      landscapeTriangle(level - 1, true, ma, p2, mb);
      landscapeTriangle(level - 1, false, mb, mc, ma);
      landscapeTriangle(level - 1, true, p1, ma, mc);
    } else {
      landscapeTriangle(level - 1, false, p1, mc, ma);
      landscapeTriangle(level - 1, true, mb, mc, ma);
      landscapeTriangle(level - 1, false, mc, p3, mb);
      landscapeTriangle(level - 1, false, ma, mb, p2);
    }
  }

  /// The wall below one front edge, in as many pieces as the mesh of the chosen depth has along it, so that its top
  /// follows the edges of the faces above it.
  void wall(MeshIndex from, MeshIndex unit) {
    const int segments = 1 << (std::clamp(view.depth, 1, FractalLandscape::kMaxDepth) - 1);
    const int stride = FractalLandscape::kMaxEdge / segments;
    const MeshIndex step{unit.i * stride, unit.j * stride, unit.k * stride};
    MeshIndex at = from;
    for (int n = 0; n < segments; ++n) {
      const WorldPoint q = landscape.point(at);
      at = {at.i + step.i, at.j + step.j, at.k + step.k};
      const WorldPoint p = landscape.point(at);
      const bool qAbove = q.z > sea, pAbove = p.z > sea;
      if (qAbove && pAbove) face({q, p, atSea(p, sea), atSea(q, sea)}, kWalls);
      if (!qAbove && pAbove) {
        const WorldPoint c = seeschnitt(q, p, sea);
        face({c, p, atSea(p, sea), atSea(c, sea)}, kWalls);
      }
      if (qAbove && !pAbove) {
        const WorldPoint c = seeschnitt(p, q, sea);
        face({q, c, atSea(c, sea), atSea(q, sea)}, kWalls);
      }
    }
  }
};

}  // namespace

ui::Point projizieren(WorldPoint point, ui::Size picture) {
  const int t = point.y * 5000 / 25000;
  const int u = (15000 - point.z) * t / 5000 + point.z;
  const int v = (1500 - point.x) * t / 5000 + point.x;
  return {v * picture.width / kWorld, picture.height - u * picture.height / kWorld};
}

WorldPoint seeschnitt(WorldPoint a, WorldPoint b, int seaLevel) {
  // The callers pass one point above the sea and one at or below it, so the heights differ; a level edge is cut at a.
  const int rise = b.z - a.z;
  const int t = rise == 0 ? 0 : (seaLevel - a.z) * kWorld / rise;
  return {narrow(a.x + (b.x - a.x) * t / kWorld), narrow(a.y + (b.y - a.y) * t / kWorld), narrow(seaLevel)};
}

int schattierung(WorldPoint a, WorldPoint b, WorldPoint c) {
  const WorldPoint g{narrow((a.x + b.x + c.x) / 3), narrow((a.y + b.y + c.y) / 3), narrow((a.z + b.z + c.z) / 3)};
  const std::int64_t ux = a.x - g.x, uy = a.y - g.y, uz = a.z - g.z;
  const std::int64_t wx = g.x - kLight.x, wy = g.y - kLight.y, wz = g.z - kLight.z;
  const double lengths = std::sqrt(double(std::abs(ux * ux + uy * uy + uz * uz))) *
                         std::sqrt(double(std::abs(wx * wx + wy * wy + wz * wz)));
  const double cosine = lengths == 0 ? 1 : double(ux * wx + uy * wy + uz * wz) / lengths;
  const double sine = 1 - cosine * cosine;
  if (!(sine >= 0)) return 255;
  const double angle = cosine == 0 ? std::numbers::pi / 2 : std::atan(std::sqrt(sine) / cosine);
  return 235 - int(std::nearbyint(std::abs(angle) / (std::numbers::pi / 2) * 180));
}

void drawLandscape(ui::Canvas& canvas, const FractalLandscape& landscape, const LandscapeView& view) {
  Painter painter{canvas, landscape, view};
  painter.landscapeTriangle(view.depth, true, FractalLandscape::eckeA, FractalLandscape::eckeB,
                            FractalLandscape::eckeC);
  painter.wall(FractalLandscape::eckeC, {-1, 1, 0});
  painter.wall(FractalLandscape::eckeB, {0, 1, -1});
}

}  // namespace topics::simulations
