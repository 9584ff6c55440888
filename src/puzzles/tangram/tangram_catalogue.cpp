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

/// A figure drawn with the pieces standing at 45 degrees, where the square stands upright and the small triangles'
/// legs are 6 long; its corners lie on multiples of 3. It is laid square to the grid and then turned.
TangramFigure uprightFigure(std::string name, const std::vector<ui::Point>& outline) {
  std::vector<ui::Point> square;
  for (const ui::Point p : outline) square.push_back({2 * (p.x + p.y) / 3, 2 * (p.y - p.x) / 3});
  TangramFigure figure = turnedFigure(laidFigure(name, {square}));
  figure.name = std::move(name);
  return figure;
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
  std::vector<TangramFigure> figures{
      uprightFigure("Haus", {{0, 12}, {6, 6}, {6, 0}, {12, 6}, {12, 12}, {18, 12}, {18, 24}, {0, 24}}),
      uprightFigure("Haus mit Anbau",
                    {{0, 12}, {6, 6}, {12, 12}, {18, 12}, {18, 24}, {0, 24}, {0, 18}, {-6, 18}, {-6, 12}}),
      uprightFigure("Pfeil", {{12, 0}, {24, 12}, {15, 12}, {15, 36}, {9, 36}, {9, 12}, {0, 12}}),
      uprightFigure(
          "Tanne",
          {{12, 0}, {24, 12}, {18, 12}, {24, 18}, {15, 18}, {15, 24}, {9, 24}, {9, 18}, {0, 18}, {6, 12}, {0, 12}}),
      uprightFigure("Burg", {{0, 0}, {6, 0}, {6, 6}, {12, 6}, {12, 0}, {18, 0}, {18, 18}, {0, 18}}),
      uprightFigure("Schiff", {{12, 0}, {24, 12}, {27, 12}, {21, 18}, {3, 18}, {-3, 12}, {0, 12}}),
      uprightFigure("Stuhl",
                    {{0, 0}, {6, 0}, {6, 12}, {18, 12}, {18, 30}, {12, 30}, {12, 18}, {6, 18}, {6, 24}, {0, 24}}),
  };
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
