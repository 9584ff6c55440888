#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::analysis {

/// A logarithmic scale from 1 to 10 wound 13 times round a cylinder, unrolled into a picture W by H: one turn is the
/// picture's width, and each turn lies one row lower than the last.
struct SlideRuleGeometry {
  int W, H;
  int cx, cy;  ///< the middle, where the fixed pointer stands
  int r;       ///< the height of a row

  SlideRuleGeometry(int width, int height);
  int length() const { return 13 * W; }
};

/// A tick of the scale: its foot, its length, and its label if it has one.
struct SlideRuleTick {
  ui::Point at;
  int length;
  std::string label;
  double value;
};

/// Brings a turn of the cylinder into -cx .. cx; the picture stays the same.
int normalisedTurn(int ox, const SlideRuleGeometry& g);
/// The drop of the helix at the seam, for the turn ox.
int helixDrop(int ox, const SlideRuleGeometry& g);
/// The 1001 ticks from 1 to 10, with the cylinder turned by ox and slid up by oy.
std::vector<SlideRuleTick> slideRuleTicks(const SlideRuleGeometry& g, int ox, int oy);

}  // namespace topics::analysis
