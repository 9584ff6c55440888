#pragma once

#include <string>

#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/picture_progress.h"

namespace ui {
class Bitmap;
}

namespace topics::analysis {

/// Chirikov's standard map p → p + K sin θ, θ → θ + p on the torus [0, 2π)², 750 steps from each of `orbits` random
/// starts (at least 20).
bool drawStandardMap(ui::Bitmap& picture, double k, int orbits, const Palette& palette,
                     const PictureProgress& progress);
/// A perturbed cat map of the unit torus, 1000 steps for each thousand (at least 20).
bool drawTorusMap(ui::Bitmap& picture, double k, int thousands, const Palette& palette,
                  const PictureProgress& progress);

/// The curlicue: a walk of steps of length L whose direction turns by the angles 2π·s·n, n = 0, 1, 2, …
struct Curlicue {
  double turn = 0;    ///< s, the value of the angle term
  double step = 2;    ///< L, above 0
  int steps = 50000;  ///< at least 1
  double zoom = 1;
  double offsetX = 0, offsetY = 0;  ///< pixels from the middle of the picture
};
bool drawCurlicue(ui::Bitmap& picture, const Curlicue& curlicue, const Palette& palette,
                  const PictureProgress& progress);

/// A one-dimensional cellular automaton drawn row after row, downwards: with 3 neighbours an elementary rule, with 5, 7
/// or 9 a totalistic one (the number of live cells among them picks the bit of the rule).
struct CellularAutomaton {
  int rule = 90;           ///< 0 to 255
  int neighbours = 3;      ///< 3, 5, 7 or 9
  bool randomRow = false;  ///< the first row random, not one live cell in the middle
  bool noise = false;      ///< one random cell of each row made live
  int color = 1;           ///< the palette entry of live cells

  /// Rule 126 for a rule outside 0 … 255, 3 neighbours for another number.
  CellularAutomaton repaired() const;
};
void drawCellularAutomaton(ui::Bitmap& picture, const CellularAutomaton& automaton, const Palette& palette);
/// The rows of the automaton, for the first `rows` generations on a row of `width` cells; row 0 is the start.
std::vector<std::vector<std::uint8_t>> automatonRows(const CellularAutomaton& automaton, int width, int rows);

}  // namespace topics::analysis
