#include <gtest/gtest.h>

#include "platform/ui/bitmap.h"
#include "topics/simulations/ripples/ripple_tank.h"

namespace topics::simulations {
namespace {

constexpr int kSide = RippleTank::kSide;

void fillInterior(RippleTank& tank, int now, int before) {
  // Sets the previous heights by a step over a field of `before`, which leaves `before` where it was constant.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) tank.setHeight(x, y, before);
  tank.step(0, RippleObstacle::None);  // now: before, before: before
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) tank.setHeight(x, y, now);
}

TEST(Ripples, ADropIsAConeOfItsRadius) {
  RippleTank tank;
  tank.drop(100, 150, 1);
  EXPECT_EQ(tank.previousHeight(100, 150), 16);
  EXPECT_EQ(tank.previousHeight(101, 150), 0);
  tank.drop(50, 60, 20);
  EXPECT_EQ(tank.previousHeight(50, 60), 16);
  EXPECT_EQ(tank.previousHeight(60, 60), 8);  // half way out: 16 · 10 / 20
  EXPECT_EQ(tank.previousHeight(50, 72), 6);  // 16 · 8 / 20 = 6.4
  EXPECT_EQ(tank.previousHeight(50, 80), 0);  // on the circle
  EXPECT_EQ(tank.previousHeight(50, 40), 0);  // the row cy - r is the first, and lies on the circle
  tank.drop(254, 254, 5);                     // the last row and column stay untouched
  EXPECT_EQ(tank.previousHeight(255, 254), 0);
  EXPECT_EQ(tank.previousHeight(254, 254), 16);
}

TEST(Ripples, AStepFollowsTheDiscreteWaveEquation) {
  struct Case {
    int now, before, damping, next;
  };
  const Case cases[] = {
      {10, 10, 0, 10},      // a level surface at rest stays so: 12 · 10 / 6 - 10
      {10, 10, 100, 9},     // a tenth is lost
      {10, 0, 0, 20},       // rising water goes on rising
      {3, 1, 500, 2},       // 5 - 2.5: halves go to the even neighbour
      {127, -127, 0, 125},  // 254 + 127 = 381 keeps its low eight bits
  };
  for (const auto& c : cases) {
    RippleTank tank;
    fillInterior(tank, c.now, c.before);
    tank.step(float(c.damping) / 1000, RippleObstacle::None);
    EXPECT_EQ(tank.height(128, 128), c.next) << c.now << " " << c.before << " " << c.damping;
    EXPECT_EQ(tank.height(1, 128), c.before) << "the border keeps its heights";
  }
}

TEST(Ripples, ObstaclesStopTheWater) {
  EXPECT_TRUE(RippleTank::isObstacle(100, 156, RippleObstacle::Square));
  EXPECT_FALSE(RippleTank::isObstacle(99, 120, RippleObstacle::Square));
  EXPECT_TRUE(RippleTank::isObstacle(118, 118, RippleObstacle::Slit));
  EXPECT_FALSE(RippleTank::isObstacle(128, 119, RippleObstacle::Slit));
  EXPECT_FALSE(RippleTank::isObstacle(128, 137, RippleObstacle::Slit));
  EXPECT_TRUE(RippleTank::isObstacle(138, 138, RippleObstacle::Slit));
  EXPECT_FALSE(RippleTank::isObstacle(128, 50, RippleObstacle::None));

  RippleTank tank;
  tank.drop(60, 128, 20);
  for (int i = 0; i < 100; ++i) tank.step(0, RippleObstacle::Slit);
  for (int y = 0; y <= 118; ++y) EXPECT_EQ(tank.height(128, y), 0) << y;
  int throughSlit = 0;
  for (int y = 119; y <= 137; ++y) throughSlit += tank.height(128, y) != 0;
  EXPECT_GT(throughSlit, 0);
}

TEST(Ripples, TheFloorIsSeenShiftedAndBrightened) {
  ui::Bitmap floor(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) floor.setPixel(x, y, ui::Color(x, y, 100));
  RippleTank tank;
  ui::Bitmap picture(kSide, kSide);
  tank.render(floor, picture, RippleObstacle::None);
  EXPECT_EQ(picture, floor);
  tank.setHeight(51, 40, 5);   // the right neighbour of (50, 40) is higher: the floor is seen 5 further right
  tank.setHeight(50, 41, -3);  // and 3 further up
  tank.setHeight(50, 40, 20);
  tank.render(floor, picture, RippleObstacle::None);
  EXPECT_EQ(picture.pixel(50, 40), ui::Color(55 + 20, 37 + 20, 120));
  tank.setHeight(250, 250, -120);
  tank.render(floor, picture, RippleObstacle::None);
  EXPECT_EQ(picture.pixel(250, 250), ui::Color(130, 130, 0));
}

}  // namespace
}  // namespace topics::simulations
