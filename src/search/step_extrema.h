#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Extrema that a term has at the jumps of its step functions, where its derivative tells nothing: the text of the
/// derivative of INT(X)-X+0.5 is -1 everywhere, yet at every whole number the value 0.5 lies above the values on both
/// sides, the left ones near -0.5 and the right ones falling from 0.5.
namespace search {

struct StepExtremum {
  double x = 0;
  bool maximum = false;
};

/// A value that the branch on one side of a jump comes arbitrarily near without reaching it, as X-INT(X) rises towards
/// 1 before every whole number, where its value is 0. Where it is the greatest (or least) value of a range, the range
/// has none.
struct ApproachedBound {
  double x = 0;      ///< the double of the branch next to the jump
  double value = 0;  ///< the value there, which the branch passes on towards the jump
  double error = 0;  ///< how far the value there may lie from `value`: the half width of its enclosure
  bool upper = false;
};

struct StepExtrema {
  std::vector<StepExtremum> found;  ///< ascending
  /// The bounds that the branches beside the jumps approach, where they move towards the jump and the value at the
  /// jump lies on the other branch. Ascending.
  std::vector<ApproachedBound> approached{};
  /// False where the jumps were too many to be looked at: extrema may be missing from `unsearchedFrom` on.
  bool complete = true;
  double unsearchedFrom = 0;
  /// Jumps between two doubles where neither stands for the place of the step, and the values beside it tell no
  /// extremum from the other kind: FRAC(7*X)-0.5 has a minimum at 5/7, whose value lies at no double. Ascending.
  std::vector<double> undecided{};
};

/// The local extrema of `term` in [a, b] at places where it jumps. The jumps are found by halving where the enclosure
/// of the term says that a step function may jump; at each, the value at the jump is compared with the values beside
/// it where the term jumps on that side, and with the direction of its branch, from the sign of `derivative` (the
/// text of its derivative), where it is continuous on that side. A jump between two doubles belongs to the side whose
/// double is the shorter decimal, as a whole number for INT(X) and INT(-X); where neither is, and the two readings
/// differ, the place is left out.
StepExtrema stepExtrema(std::string_view term, std::string_view derivative, double a, double b);

/// "Möglicherweise fehlen Extrempunkte zwischen 12,5 und 100." where the search up to `b` was not complete, or "… bei
/// 0,714286" for an undecided jump, in the words of `search::mayBeMissing`; empty where it decided every jump.
std::string mayBeMissing(std::string_view what, const StepExtrema& steps, double b);

}  // namespace search
