// The figures of the levels "hard" and "veryhard": a few things drawn here, and figures joined piece by piece from a
// fixed row of seeds, so that the list is the same on every build.

#include <algorithm>

#include "puzzles/tangram/tangram_figures.h"

namespace puzzles {
namespace {

constexpr int kFiguresPerLevel = 12;
constexpr int kLargestFigure = 30;  ///< grid units; the figure area is 36 wide
constexpr std::uint64_t kHardSeeds = 1;
constexpr std::uint64_t kVeryHardSeeds = 1001;

bool fits(const TangramFigure& figure) {
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (const auto& polygon : figure.outline) {
    for (const ui::Point p : polygon) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    }
  }
  return right - left <= kLargestFigure && bottom - top <= kLargestFigure;
}

}  // namespace

std::vector<TangramFigure> objectFigures() {
  std::vector<TangramFigure> figures{
      laidFigure("Segelboot", {{{16, 0}, {16, 16}, {24, 16}, {16, 24}, {8, 24}, {0, 16}}}),
      // The tail touches the body in one point.
      laidFigure("Fisch", {{{0, 8}, {8, 0}, {16, 0}, {16, 8}, {24, 0}, {24, 16}, {16, 8}, {16, 16}, {8, 16}}}),
  };
  for (std::uint64_t seed = kHardSeeds; figures.size() < kFiguresPerLevel; ++seed) {
    auto figure = assembledFigure(seed, 8, 28);
    if (!figure) continue;
    figure->name = "Legefigur";
    figures.push_back(std::move(*figure));
  }
  return figures;
}

std::vector<TangramFigure> hardObjectFigures() {
  std::vector<TangramFigure> figures;
  for (std::uint64_t seed = kVeryHardSeeds; figures.size() < kFiguresPerLevel; ++seed) {
    const auto figure = assembledFigure(seed, 0, 22);
    if (!figure) continue;
    TangramFigure turned = turnedFigure(*figure);
    if (!fits(turned)) continue;
    turned.name = "Schräge Legefigur";
    figures.push_back(std::move(turned));
  }
  return figures;
}

}  // namespace puzzles
