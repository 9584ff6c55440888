#include "base/sprites.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/canvas.h"

namespace base {
namespace {

constexpr ui::Color kGround{200, 210, 220};
constexpr ui::Color kRed{255, 0, 0};
constexpr ui::Color kBlue{0, 0, 255};

/// A square of one colour with a black, so transparent, hole of 2 × 2 pixels in its middle.
ui::Bitmap square(int size, ui::Color color) {
  ui::Bitmap picture(size, size, color);
  for (int y = size / 2 - 1; y <= size / 2; ++y)
    for (int x = size / 2 - 1; x <= size / 2; ++x) picture.setPixel(x, y, ui::kBlack);
  return picture;
}

struct Scene {
  ui::Bitmap screen{100, 80, ui::kWhite};
  TAlbum album{screen.canvas(), ui::Bitmap(100, 80, kGround)};
  TPool& pool = album.NewPool(4);

  Scene() {
    album.AddToon("Red", square(10, kRed), 1, 1, 1, 10, 10, 0, ui::kBlack);
    album.AddToon("Blue", square(10, kBlue), 1, 1, 1, 10, 10, 0, ui::kBlack);
  }
  void place(int n, const char* toon, float x, float y) {
    ASSERT_TRUE(pool.NewSprite(n, toon));
    pool.SetPosition(n, x, y);
  }
};

TEST(SpriteRandom, TableRepeatsAfter1024DrawsAndIntegerBoundsBothOccur) {
  std::vector<float> draws;
  for (int k = 0; k < 2048; ++k) draws.push_back(RandomBetween(0, 1));
  for (int k = 0; k < 1024; ++k) EXPECT_EQ(draws[k], draws[k + 1024]);
  std::set<int> seen;
  for (int k = 0; k < 1024; ++k) {
    const int value = RandomIntBetween(9, 0);
    EXPECT_TRUE(value >= 0 && value <= 9) << value;
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 10u);
  const float real = RandomBetween(0.5f, -0.5f);
  EXPECT_TRUE(real >= -0.5f && real < 0.5f);
}

TEST(SpriteRandom, IntegerDistanceIsTheIntegerSquareRoot) {
  struct Case {
    int x1, y1, x2, y2, distance;
  };
  for (const Case c : {Case{0, 0, 0, 0, 0},
                       {0, 0, 3, 4, 5},
                       {10, 10, 13, 14, 5},
                       {0, 0, 1, 1, 1},
                       {5, 0, 0, 0, 5},
                       {0, 0, 300, 400, 500},
                       {0, 0, 10, 10, 14},
                       {-20, -21, 0, 0, 29}}) {
    EXPECT_EQ(IntDistance(c.x1, c.y1, c.x2, c.y2), c.distance) << c.x2 << " " << c.y2;
  }
}

TEST(Sprites, DrawsInZOrderWithBlackTransparentAndRepairsWhatAMoveUncovers) {
  Scene scene;
  scene.place(1, "Red", 10, 10);
  scene.place(2, "Blue", 15, 10);
  scene.album.Paint(scene.album.bounds());
  scene.pool.DrawAll();
  EXPECT_EQ(scene.screen.pixel(11, 11), kRed);
  EXPECT_EQ(scene.screen.pixel(17, 11), kRed);     // a new sprite goes below those of equal z
  EXPECT_EQ(scene.screen.pixel(20, 15), kGround);  // the hole of the blue square lets the background through
  EXPECT_EQ(scene.screen.pixel(50, 50), kGround);

  scene.pool.SetZ(1, -1);
  scene.pool.DrawAll();
  EXPECT_EQ(scene.screen.pixel(17, 11), kBlue);
  EXPECT_EQ(scene.screen.pixel(19, 15), kRed);  // through the hole of the blue square
  scene.pool.BringToFront(1, -5);
  scene.pool.DrawAll();
  EXPECT_EQ(scene.screen.pixel(17, 11), kRed);

  // Moving the blue square away shows the red one whole again, and background where the blue one ended.
  scene.pool.SetPosition(2, 60, 40);
  scene.pool.MoveSprite(2);
  EXPECT_EQ(scene.screen.pixel(17, 11), kRed);
  EXPECT_EQ(scene.screen.pixel(22, 11), kGround);
  EXPECT_EQ(scene.screen.pixel(61, 41), kBlue);

  scene.pool.HideSprite(2);
  EXPECT_EQ(scene.screen.pixel(61, 41), kGround);
  scene.pool.DeleteSprite(1);
  EXPECT_EQ(scene.screen.pixel(11, 11), kGround);
  EXPECT_EQ(scene.pool.Sprite(1), nullptr);
}

TEST(Sprites, HitTestWithANegativeMarginGrowsTheFrame) {
  Scene scene;
  scene.place(1, "Red", 40, 30);
  scene.place(2, "Blue", 45, 30);
  scene.pool.DrawAll();
  EXPECT_EQ(scene.pool.HitTest({37, 35}, -4), 1);   // 3 pixels left of the frame
  EXPECT_EQ(scene.pool.HitTest({36, 35}, -4), -1);  // 4 pixels left
  EXPECT_EQ(scene.pool.HitTest({47, 35}, -4), 1);   // both frames hold it: the topmost, the older one
  EXPECT_EQ(scene.pool.HitTest({40, 35}, 0), -1);   // the edge itself is outside with margin 0
}

TEST(Sprites, ASpriteThatLeavesTheAreaComesBackAtTheOtherSide) {
  Scene scene;
  scene.place(1, "Red", -11, 20);
  scene.pool.DrawAll();
  EXPECT_EQ(scene.pool.Sprite(1)->x, 100);
  scene.pool.SetPosition(1, -10, 20);
  scene.pool.DrawAll();
  EXPECT_EQ(scene.pool.Sprite(1)->x, -10);  // still partly inside

  scene.pool.SetPosition(1, 0, 0);
  scene.pool.SetVelocity(1, 1.5f, 0);
  scene.pool.DrawAll();
  scene.pool.DrawAll();
  EXPECT_EQ(scene.pool.SpriteX(1), 3);
  scene.pool.StopSprite(1);
  scene.pool.DrawAll();
  EXPECT_EQ(scene.pool.SpriteX(1), 3);
}

TEST(Sprites, GlidingArrivesNearTheTargetWhenTheCountdownRunsOut) {
  Scene scene;
  scene.place(1, "Red", 0, 0);
  scene.pool.SetVelocity(1, 0.25f, -0.5f);
  scene.pool.GlideTo(1, 60, 40, 20);
  scene.pool.SetCountdown(1, -20);
  EXPECT_EQ(scene.pool.Countdown(1), 20);
  int moves = 0;
  while (scene.pool.Countdown(1) != 1) {
    scene.pool.MoveSprite(1);
    ++moves;
  }
  EXPECT_EQ(moves, 19);
  scene.pool.MoveSprite(1);
  // After the twentieth step the sprite stands off the target by its first velocity, taken back.
  EXPECT_NEAR(scene.pool.Sprite(1)->realX, 60 - 0.25, 1e-3);
  EXPECT_NEAR(scene.pool.Sprite(1)->realY, 40 + 0.5, 1e-3);
  scene.pool.MoveSprite(1);
  EXPECT_EQ(scene.pool.Countdown(1), 20);  // reloaded
}

TEST(Sprites, QuarterTurnsAreClockwiseAndAskingForThePresentOrientationTurnsOnceRound) {
  ui::Bitmap screen(100, 80);
  TAlbum album(screen.canvas(), ui::Bitmap(100, 80, kGround));
  ui::Bitmap strip(6, 4, kRed);
  strip.setPixel(0, 0, kBlue);  // top left
  TToon& toon = album.AddToon("p1", strip, 1, 1, 1, 6, 4, 0, ui::kBlack);
  TPool& pool = album.NewPool(1);
  ASSERT_TRUE(pool.NewSprite(1, "P1"));
  pool.RotateSprite(1, 1);
  ASSERT_EQ(toon.frameWidth, 4);
  ASSERT_EQ(toon.frameHeight, 6);
  EXPECT_EQ(toon.images[0].pixel(3, 0), kBlue);  // top left turned clockwise is top right
  EXPECT_EQ(pool.HalfWidth(1), 3);               // the halves stay those of the toon as it was given
  pool.RotateSprite(1, 2);
  const ui::Bitmap halfTurned = toon.images[0];
  EXPECT_EQ(halfTurned.pixel(5, 3), kBlue);
  pool.RotateSprite(1, 2);
  EXPECT_EQ(pool.Sprite(1)->rotation, 2);
  EXPECT_TRUE(toon.images[0] == halfTurned);
  pool.DrawAll();
  EXPECT_EQ(pool.Sprite(1)->frameRect.width(), 6);
}

TEST(Sprites, UnknownToonsAndSlotsChangeNothing) {
  Scene scene;
  EXPECT_FALSE(scene.pool.NewSprite(1, "Green"));
  EXPECT_FALSE(scene.pool.NewSprite(5, "Red"));
  EXPECT_FALSE(scene.pool.NewSprite(-1, "Red"));
  ASSERT_TRUE(scene.pool.NewSprite(1, "red"));  // names are compared in capitals
  scene.pool.SetPosition(7, 3, 3);
  scene.pool.SetTag(3, 1);
  EXPECT_EQ(scene.pool.Tag(3), 0);
  EXPECT_EQ(scene.pool.SpriteX(9), 0);
  scene.pool.SetSpriteToon(1, "Green");
  EXPECT_FALSE(scene.pool.Sprite(1)->shown);
  scene.album.SetToonOffset("Green", 4, 4);
  scene.album.SetToonOffset("RED", -7, 8);
  scene.pool.SetSpriteToon(1, "Red");
  EXPECT_EQ(scene.pool.ToonOffsetX(1), -7);
  EXPECT_EQ(scene.pool.ToonOffsetY(1), 8);
  scene.album.Clear();
  EXPECT_EQ(scene.album.FindToon("Red"), nullptr);
}

}  // namespace
}  // namespace base
