#include "puzzles/straights/cube_lattice.h"

#include <cmath>

#include "platform/ui/canvas.h"

namespace puzzles {
namespace {

// The nodes of one floor in the oblique view: three rows going back to the right, three columns to the left.
constexpr std::array<ui::Vec2, 9> kNodes{
    {{282, 31}, {446, 63}, {610, 97}, {160, 71}, {324, 105}, {488, 137}, {36, 113}, {200, 146}, {365, 179}}};
constexpr double kFloorHeight = 196.5;
constexpr double kBallRadius = 28;  // the lowest and the rightmost ball touch the edges of the picture
// The white face holds the whole field of 28 x 34 pixels, whose corners lie 22 pixels from the middle.
constexpr double kFaceRadius = 23.5;
// The ball sits a little right of the node, where the field of its digit stands.
constexpr ui::Vec2 kFieldShift{2, 0};
constexpr std::array<ui::Color, 3> kFloorColors{{{230, 80, 70}, {70, 170, 90}, {70, 110, 220}}};
constexpr ui::Color kBar{90, 90, 110};

ui::Vec2 node(int floor, int position) {
  // Floors lie 196.5 pixels apart, rounded half to even: 0, 196, 393.
  return kNodes[static_cast<std::size_t>(position)] + ui::Vec2{0, std::nearbyint(kFloorHeight * floor)};
}

ui::Color lighter(ui::Color color, double share) {
  const auto mix = [share](int channel) { return static_cast<int>(std::lround(channel + (255 - channel) * share)); };
  return {mix(color.red()), mix(color.green()), mix(color.blue())};
}

void drawFloor(ui::Canvas& canvas, int floor) {
  const ui::Color color = kFloorColors[static_cast<std::size_t>(floor)];
  // The plane of the floor, a little beyond its corner nodes.
  const ui::Vec2 middle = node(floor, 4);
  std::vector<ui::Vec2> plane;
  for (const int corner : {0, 2, 8, 6}) plane.push_back(middle + (node(floor, corner) - middle) * 1.1);
  canvas.pen = {lighter(color, 0.5), 1};
  canvas.brush = ui::Brush(lighter(color, 0.88));
  canvas.polygon(plane);
  canvas.pen = {kBar, 3};
  for (int i = 0; i < 3; ++i) {
    canvas.line(node(floor, 3 * i), node(floor, 3 * i + 2));
    canvas.line(node(floor, i), node(floor, i + 6));
  }
}

void drawBall(ui::Canvas& canvas, ui::Vec2 centre, ui::Color color) {
  canvas.pen = {color, 2};
  canvas.brush = ui::Brush::radialGradient(centre + ui::Vec2{-8, -8}, kBallRadius * 1.6, ui::kWhite, color);
  canvas.circle(centre, kBallRadius);
  // A white face for the digit.
  canvas.pen = {lighter(color, 0.3), 1};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.circle(centre, kFaceRadius);
}

}  // namespace

ui::Vec2 ballCentre(int field) { return node(field / 9, field % 9) + kFieldShift; }

ui::Bitmap drawCubeLattice() {
  ui::Bitmap picture(kLatticeWidth, kLatticeHeight, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  for (int floor = 2; floor >= 0; --floor) drawFloor(canvas, floor);
  canvas.pen = {kBar, 3};
  for (int p = 0; p < 9; ++p) canvas.line(node(0, p), node(2, p));
  // From the back to the front, so that nearer balls cover farther ones.
  for (int floor = 0; floor < 3; ++floor)
    for (const int p : {0, 1, 3, 2, 4, 6, 5, 7, 8})
      drawBall(canvas, ballCentre(floor * 9 + p), kFloorColors[static_cast<std::size_t>(floor)]);
  return picture;
}

}  // namespace puzzles
