#pragma once

#include <string>
#include <string_view>

#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/picture_progress.h"

namespace ui {
class Bitmap;
}

namespace topics::analysis {

/// Langton's ants on the torus of the picture: on a white cell an ant colours it and turns left, on a coloured one it
/// whitens it and turns right, then steps on. They walk until the picture is stopped.
struct Ants {
  int count = 1;            ///< 1 to 50
  bool black = false;       ///< coloured cells black, not each ant's colour
  bool fromMiddle = false;  ///< the first ant starts in the middle
};
bool drawAnts(ui::Bitmap& picture, const Ants& ants, const Palette& palette, const PictureProgress& progress);

/// A turmite: an ant of many colours whose turn on a cell of colour c is letter c + 1 of its rule (L left, R right).
struct Turmite {
  std::string rule = "RL";     ///< 2 to 20 letters
  int stepsPerDisplay = 1000;  ///< hundreds of steps between two displays, 1 to 100000
  bool fromMiddle = false;
  bool torus = false;  ///< wraps at the edges; otherwise the walk ends at an edge
};
bool drawTurmite(ui::Bitmap& picture, const Turmite& turmite, const Palette& palette, const PictureProgress& progress);

/// The number of a rule: its letters as binary digits (R = 1) behind a leading 1, so "RL" is 6 and "LLRR" is 19.
long long regelnummer(std::string_view rule);
/// The rule of a number: its binary digits without the leading 1, 1 as R and 0 as L.
std::string regeltext(long long number);

}  // namespace topics::analysis
