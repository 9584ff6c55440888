#include "topics/recreation/recreations/illusions.h"

#include <gmock/gmock.h>

#include <set>

#include "base/resources.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"

namespace topics::recreation {
namespace {

int colours(const ui::Bitmap& picture) {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) {
      const ui::Color c = picture.pixel(x, y);
      seen.insert(c.red() << 16 | c.green() << 8 | c.blue());
    }
  }
  return static_cast<int>(seen.size());
}

TEST(Illusions, EveryIllusionHasANameAndDrawsAPicture) {
  const platform::Lines names = base::textlisteladen("optik");
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kIllusionCount));
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
  for (int k = 0; k < kIllusionCount; ++k) {
    ui::Bitmap picture(790, 700);
    IllusionState state;
    drawIllusion(picture.canvas(), k, state);
    EXPECT_GE(colours(picture), 2) << names[k];
  }
}

TEST(Illusions, SwitchingCyclesThroughEachIllusionsStates) {
  // The café wall has five states, the Chevreul steps forty, the chessboard three, the two-state figures two.
  for (const auto& [k, states] : {std::pair{7, 5}, {18, 40}, {23, 3}, {1, 2}, {30, 2}, {28, 2}}) {
    ui::Bitmap picture(400, 300);
    IllusionState state{.phase = states};
    drawIllusion(picture.canvas(), k, state);
    EXPECT_EQ(state.phase, 0) << k;
    state.phase = states - 1;
    drawIllusion(picture.canvas(), k, state);
    EXPECT_EQ(state.phase, states - 1) << k;
  }
}

TEST(Illusions, TheGreyOfTheContrastDiscsRisesAndFallsIn64Ticks) {
  IllusionState state;
  std::vector<int> greys;
  for (int tick = 0; tick < 64; ++tick) {
    ui::Bitmap picture(800, 500);
    drawIllusion(picture.canvas(), 31, state);
    greys.push_back(picture.pixel(400 - 160, 250).red());
    animateIllusion(31, state);
  }
  EXPECT_EQ(greys.front(), 0);
  EXPECT_EQ(*std::ranges::max_element(greys), 248);
  EXPECT_EQ(greys[31], 248);
  EXPECT_EQ(greys.back(), 0);
  EXPECT_EQ(state.angle, 0);
}

TEST(Illusions, TheWheelRunsFrom160To96AndBack) {
  EXPECT_EQ(wheelGrey(0), 160);
  EXPECT_EQ(wheelGrey(7), 104);
  EXPECT_EQ(wheelGrey(8), 96);
  EXPECT_EQ(wheelGrey(15), 152);
  IllusionState state{.phase = 15};
  animateIllusion(0, state);
  EXPECT_EQ(state.phase, 0);
  state = {.phase = 3};
  animateIllusion(7, state);  // still pictures do not move
  EXPECT_EQ(state.phase, 3);
}

TEST(Illusions, ControlsFollowTheKindOfIllusion) {
  EXPECT_EQ(controlsOf(0), IllusionControls::Animation);
  EXPECT_EQ(controlsOf(7), IllusionControls::Switch);
  EXPECT_EQ(controlsOf(35), IllusionControls::None);
  EXPECT_EQ(controlsOf(31), IllusionControls::Both);
  EXPECT_TRUE(draggable(3) && draggable(17));
  EXPECT_FALSE(draggable(4));
}

// Only the black bars follow the mouse in White's illusion, only the right arrow in Müller-Lyer's.
TEST(Illusions, TheMouseMovesOnlyItsPart) {
  const auto draw = [](int k, int offset) {
    ui::Bitmap picture(800, 500);
    IllusionState state{.offset = offset};
    drawIllusion(picture.canvas(), k, state);
    return picture;
  };
  const ui::Bitmap still = draw(3, 0), moved = draw(3, 30);
  EXPECT_EQ(still.pixel(400 - 70, 40 + 90), moved.pixel(400 - 70, 40 + 90));  // a blue bar on a black one
  EXPECT_NE(still.pixel(400 + 150, 40 + 90), moved.pixel(400 + 150, 40 + 90));
  const ui::Bitmap arrows = draw(17, 0), pulled = draw(17, 50);
  EXPECT_EQ(arrows.pixel(300, 250), pulled.pixel(300, 250));  // the left shaft
  EXPECT_NE(arrows.pixel(500, 250), pulled.pixel(500, 250));
}

}  // namespace
}  // namespace topics::recreation
