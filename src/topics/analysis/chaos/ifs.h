#pragma once

#include <array>
#include <string>
#include <vector>

#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/picture_progress.h"

namespace ui {
class Bitmap;
}

namespace topics::analysis {

/// An iterated function system of up to eight affine maps (X, Y) → (aX + bY + e, cX + dY + f), each chosen with a
/// probability: column 0 of a map is its cumulative share in percent, columns 1 to 6 are a to f.
struct IfsTable {
  std::array<std::array<double, 7>, 8> maps{};
  int count = 1;  ///< the maps in use, 1 to 8

  /// From the texts of the editor's rows 1 to 8 (7 cells each); the last row whose first cell is not empty ends it.
  /// An empty cell is 0; one that holds no number within ±10^6 throws a platform::ConversionError that names it.
  static IfsTable fromRows(const std::vector<std::vector<std::string>>& rows);
  /// The map that a draw r of 1 to 100 chooses: the first whose share reaches r, or the last when none does.
  int chosen(int r) const;
};

/// One step of the chaos game: a draw of 1 to 100 chooses the map, (x, y) becomes its image. Returns the map.
int ifsStep(const IfsTable& table, int draw, double& x, double& y);

/// What the picture of an IFS reads from the window.
struct IfsPicture {
  int points = 100000;   ///< at least 10; the first ten are not drawn
  bool black = false;    ///< black background, white points
  bool colored = false;  ///< each map in a colour of its own
  int highlighted = 0;   ///< 1 to 8: that map's points red, the others fuchsia; 0: all alike
};
/// Draws the attractor by the chaos game. Returns false when stopped or when the orbit ran beyond the pixels.
bool drawIfs(ui::Bitmap& picture, const View& view, const IfsTable& table, const IfsPicture& settings,
             const PictureProgress& progress);

}  // namespace topics::analysis
