#pragma once

#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/picture_progress.h"

namespace ui {
class Bitmap;
}

namespace topics::analysis {

/// The chaos game on the corners of a regular polygon: a point jumps a share r of the way to a corner chosen at random.
struct ChaosGame {
  int corners = 3;     ///< m, 3 to 32
  double ratio = 0.5;  ///< r below 1; 0 takes m / (m + 3)
  int steps = 100000;  ///< at least 1
  double angle = 0;    ///< degrees the point turns about the corner after each jump
  bool showCorners = true;
  bool rotate = false;
  double zoom = 1;

  /// The inputs as the game uses them: r ≥ 1 becomes 0.5, m is kept in 3 … 32, fewer than 1 step become 1000.
  ChaosGame repaired() const;
  /// The share of the way that a jump goes.
  double jump() const { return ratio == 0 ? corners / (corners + 3.0) : ratio; }
};
bool drawChaosGame(ui::Bitmap& picture, const ChaosGame& game, const Palette& palette, const PictureProgress& progress);
/// The first n steps of one and the same game (the generator starts from a fixed seed), each point yellow, the last
/// blue with a line to its corner.
void drawChaosGameSteps(ui::Bitmap& picture, const ChaosGame& game, int steps);

/// Diffusion-limited aggregation: random walkers stick to a cluster growing from a seed or from a base line.
struct Aggregation {
  double spread = 0.01;  ///< how far beyond the cluster a walker of the radial mode starts
  bool line = false;     ///< on a base line instead of around a seed
};
bool drawAggregation(ui::Bitmap& picture, const Aggregation& aggregation, const Palette& palette,
                     const PictureProgress& progress);

/// The chaos game with the maps of a 3 × 3 subdivision of a square: with 8 maps the Sierpinski carpet.
struct CarpetGame {
  int maps = 8;  ///< 2 to 9
  long long points = 400000;
  CarpetGame repaired() const;
};
bool drawCarpetGame(ui::Bitmap& picture, const CarpetGame& game, const PictureProgress& progress);

}  // namespace topics::analysis
