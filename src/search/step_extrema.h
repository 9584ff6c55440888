#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Extrema that a term has at the jumps of its step functions, where its derivative tells nothing: the text of the
/// derivative of INT(X)-X+0.5 is -1 everywhere, yet at every whole number the value 0.5 lies above the values on both
/// sides, the left ones near -0.5 and the right ones falling from 0.5.
namespace search {

struct StepExtremum {
  double x = 0;
  bool maximum = false;
  /// Where no double stands for the place, as √2 for FRAC(X*X), whose doubles beside it read almost 1 and 4.4·10^-16:
  /// the two doubles about it, `x` the upper one.
  std::optional<std::pair<double, double>> between{};
  double lower = 0, upper = 0;  ///< the value at the place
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
  /// Jumps where the values beside the place are not proven to lie above or below its value, or where the term's
  /// steps are not read at all. Ascending.
  std::vector<double> undecided{};
};

/// The local extrema of `term` in [a, b] at places where it jumps. The jumps are found by halving where the enclosure
/// of the term says that a step function may jump; at each, the place where the step's argument passes its whole
/// number or 0, at a double or between two, is compared with the branch of each side over the reals out to the next
/// double, the step read there as it is on that side: by the branch's ball, or by its slope's and its values at both
/// ends. Where that proves no side, the place is named.
StepExtrema stepExtrema(std::string_view term, double a, double b);

/// "Möglicherweise fehlen Extrempunkte zwischen 12,5 und 100." where the search up to `b` was not complete, or "… bei
/// 0,714286" for an undecided jump, in the words of `search::mayBeMissing`; empty where it decided every jump.
std::string mayBeMissing(std::string_view what, const StepExtrema& steps, double b);

}  // namespace search
