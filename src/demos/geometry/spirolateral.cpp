// A pen draws segments of the lengths 1, 2, … n and turns by a fixed angle after each; then it repeats the sequence.

#include "demos/engine/demo.h"

namespace demos {
namespace {

std::vector<Vec2> spirolateral(int segments, double turn, int repetitions) {
  std::vector<Vec2> path{Vec2{}};
  for (int i = 0; i < segments * repetitions; ++i) {
    path.push_back(path.back() + (i % segments + 1) * heading((i + 1) * turn - kPi / 2));
  }
  return path;
}

/// Centres the path in `room` and makes it as large as fits.
void fitInto(std::vector<Vec2>& path, const Box& room) {
  constexpr double kLeastExtent = 1e-6;  // across a straight path
  const auto [left, right] = std::ranges::minmax(path, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(path, {}, &Vec2::y);
  const Box extent{left.x, top.y, right.x, bottom.y};
  const double scale = std::min(room.width() / std::max(extent.width(), kLeastExtent),
                                room.height() / std::max(extent.height(), kLeastExtent));
  for (Vec2& point : path) point = room.center() + (point - extent.center()) * scale;
}

void spirolateralkurvenzeichnen(TZeichenkontext& k) {
  std::vector<Vec2> path = spirolateral(k.regler1, toRadians(k.regler2), k.regler3);
  fitInto(path, k.bounds().inflated(-20));
  k.pen(kBlue, kNormal).polyline(path);
}

const Registration registration({
    .number = 255,
    .paint = spirolateralkurvenzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{2, inDegrees()}},
});

}  // namespace
}  // namespace demos
