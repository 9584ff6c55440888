#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/ui/canvas.h"

namespace topics::collections {

/// The places that a cord shows: units, tens, hundreds, thousands and ten-thousands.
inline constexpr int kQuipuPlaces = 5;

/// The knots of a number on one cord: the count of knots of each place, units first. A negative number shows none,
/// and places above the fifth are not shown.
std::array<int, kQuipuPlaces> quipuKnots(std::int64_t n);

/// The sum of the summands as the sum cord carries it: what fits on the cord, and the hundred-thousands beyond.
struct QuipuSum {
  std::int64_t sum = 0;
  std::int64_t shown = 0;     ///< sum mod 100000
  std::int64_t overflow = 0;  ///< sum div 100000
};
QuipuSum quipuSum(std::span<const std::int64_t> summands);

/// The picture of one pendant cord with its piece of the main cord, drawn here instead of loaded: its size sets the
/// layout of the picture, and a knot group of place k lies 110·k pixels above the units at height 600.
inline constexpr int kCordWidth = 70;
inline constexpr int kCordHeight = 640;
void drawQuipuCord(ui::Canvas& canvas, double x, double y);

/// The whole picture, centred in a width by height: eight cords, the sum cord first, and the knots of the summands and
/// of their sum. Each knot group lies at a random height within its band of 20 pixels, a new one at each call.
void drawQuipu(ui::Canvas& canvas, double width, double height, std::span<const std::int64_t> summands);
/// The least size in which the picture and its texts are whole.
inline constexpr int kQuipuWidth = 8 * kCordWidth + 40, kQuipuHeight = kCordHeight + 50;

}  // namespace topics::collections
