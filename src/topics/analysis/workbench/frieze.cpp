#include "topics/analysis/workbench/frieze.h"

#include <algorithm>
#include <cstdlib>

namespace topics::analysis {
namespace {

constexpr int kGap = 10;
constexpr int kColours = 32;
constexpr int kHitDistance = 5;

/// The six maps of the motif, with (a, b) the centre of its box and dv the vertical spacing.
enum class Map { shift, turnBelow, turn, mirrorVertical, mirrorBelow, mirrorHorizontal };

ui::Point image(ui::Point p, Map map, int X, int a, int b, int dv, int dy) {
  switch (map) {
    case Map::shift: return {p.x + X, p.y + dy};
    case Map::turnBelow: return {2 * a - p.x + X, 2 * b - p.y - dv + dy};
    case Map::turn: return {2 * a - p.x + X, 2 * b - p.y + dy};
    case Map::mirrorVertical: return {2 * a - p.x + X, p.y + dy};
    case Map::mirrorBelow: return {p.x + X, 2 * b - p.y - dv + dy};
    case Map::mirrorHorizontal: return {p.x + X, 2 * b - p.y + dy};
  }
  return p;
}

/// The maps of copy k, and whether the strip moves down by half the motif's height.
std::vector<Map> mapsOf(FriezeGroup group, int k) {
  switch (group) {
    case FriezeGroup::p1: return {Map::shift};
    case FriezeGroup::p2: return {Map::shift, Map::turnBelow};
    case FriezeGroup::p11m: return {Map::shift, Map::mirrorBelow};
    case FriezeGroup::p2mm:
      return k % 2 == 0 ? std::vector{Map::shift, Map::mirrorBelow} : std::vector{Map::mirrorVertical, Map::turnBelow};
    case FriezeGroup::p1m1: return {k % 2 == 0 ? Map::shift : Map::mirrorVertical};
    case FriezeGroup::p2mg: {
      constexpr Map kCycle[] = {Map::shift, Map::mirrorVertical, Map::mirrorHorizontal, Map::turn};
      return {kCycle[k % 4]};
    }
    case FriezeGroup::p11g: return {k % 2 == 0 ? Map::shift : Map::mirrorHorizontal};
  }
  return {};
}

bool movesDown(FriezeGroup group) {
  return group == FriezeGroup::p2 || group == FriezeGroup::p11m || group == FriezeGroup::p2mm;
}

}  // namespace

Frieze frieze(const std::vector<ui::Point>& motif, FriezeGroup group, int width, std::optional<ui::Point> spacing) {
  if (motif.empty()) return {};
  int xmin = 10000, ymin = 10000, xmax = 0, ymax = 0;
  for (const ui::Point p : motif) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const int w = xmax - xmin, h = ymax - ymin, a = (xmin + xmax) / 2, b = (ymin + ymax) / 2;
  // At least a pixel, so that the strip ends.
  const int dh = std::max(1, spacing ? spacing->x : w + kGap);
  const int dv = spacing ? spacing->y : h + kGap;
  Frieze result{.dy = movesDown(group) ? h / 2 : 0};
  for (int k = 0; k * dh <= width; ++k) {
    for (const Map map : mapsOf(group, k)) {
      std::vector<ui::Point> copy;
      for (const ui::Point p : motif) copy.push_back(image(p, map, k * dh, a, b, dv, result.dy));
      result.copies.push_back(std::move(copy));
    }
  }
  return result;
}

ui::Color friezeColour(int c) {
  const int step = c % kColours * 8;
  return {255 - step, 255 - step, step};
}

void MotifEditor::mouseDown(ui::Point at, bool right, int dy) {
  dragging_ = false;
  for (int i = 0; i < std::ssize(points_); ++i) {
    if (std::abs(at.x - points_[i].x) < kHitDistance && std::abs(at.y - (points_[i].y + dy)) < kHitDistance) {
      selected_ = i;
      dragging_ = true;
    }
  }
  if (!dragging_) {
    if (!right && points_.size() < kMostPoints) points_.push_back({at.x, at.y - dy});
    return;
  }
  if (right && points_.size() > kFewestPoints) {
    points_.erase(points_.begin() + selected_);
    dragging_ = false;
    selected_ = -1;
  }
}

void MotifEditor::mouseMove(ui::Point at, int dy) {
  if (dragging_) points_[selected_] = {at.x, at.y - dy};
}

void MotifEditor::mouseUp(ui::Point at, int dy) {
  mouseMove(at, dy);
  dragging_ = false;
}

}  // namespace topics::analysis
