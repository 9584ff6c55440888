#include "topics/simulations/mixed_topics/lights_out.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/lights_out_page.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

// The two quiet patterns of the 5 x 5 field: pressing their lamps changes nothing, and a field can be switched off
// exactly when it shares an even number of lit lamps with each.
constexpr std::array<std::array<const char*, 5>, 2> kQuiet = {
    {{"01110", "10101", "11011", "10101", "01110"}, {"10101", "10101", "00000", "10101", "10101"}}};

TEST(LightsOut, PressingEveryLampOfThreeByThreeLeavesCornersAndCentreOn) {
  LightsOut game;
  game.setSize(3);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) game.press(i, j);
  }
  EXPECT_EQ(game.lit(), 5);
  EXPECT_TRUE(game.on(1, 1) && game.on(3, 3) && game.on(2, 2));
  EXPECT_FALSE(game.on(1, 2));
}

TEST(LightsOut, ScrambledFieldsOfFiveCanAlwaysBeSwitchedOff) {
  LightsOut quiet;
  quiet.setSize(5);
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) {
      if (kQuiet[0][j - 1][i - 1] == '1') quiet.press(i, j);
    }
  }
  EXPECT_EQ(quiet.lit(), 0);
  platform::seedRandom(11);
  for (int round = 0; round < 50; ++round) {
    LightsOut game;
    game.scramble(5, [] { return platform::randomReal(); });
    ASSERT_GT(game.lit(), 0);
    for (const auto& pattern : kQuiet) {
      int shared = 0;
      for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) shared += game.on(i, j) && pattern[j - 1][i - 1] == '1';
      }
      EXPECT_EQ(shared % 2, 0) << round;
    }
  }
}

TEST(LightsOutPage, ASolvedFieldEntersAThousandLessTheMovesAndFreezes) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kLightsOut};
  ui::Driver driver;
  const auto& page = static_cast<LightsOutPage&>(driver.open<Tpformx11>().page());
  driver.mouse("Spielfeld", {page.lampOnScreen(1, 1).x, 10});  // the strip above the field
  EXPECT_EQ(page.moves(), 0);
  // The shortest set of presses that switches the field off.
  std::vector<std::array<int, 2>> best;
  for (int subset = 1; subset < 512; ++subset) {
    LightsOut trial = page.game();
    std::vector<std::array<int, 2>> presses;
    for (int k = 0; k < 9; ++k) {
      if (subset >> k & 1) {
        trial.press(k % 3 + 1, k / 3 + 1);
        presses.push_back({k % 3 + 1, k / 3 + 1});
      }
    }
    if (trial.lit() == 0 && (best.empty() || presses.size() < best.size())) best = presses;
  }
  ASSERT_FALSE(best.empty());
  for (const auto [i, j] : best) driver.mouse("Spielfeld", page.lampOnScreen(i, j));
  const int moves = static_cast<int>(best.size());
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe mit " + std::to_string(moves) + " Zügen geschafft");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Licht aus! (3)");
  driver.close();
  EXPECT_FALSE(page.playing());
  driver.mouse("Spielfeld", page.lampOnScreen(2, 2));
  EXPECT_EQ(page.game().lit(), 0);
  driver.set("Spielfeldgröße", 4);
  EXPECT_TRUE(page.playing());
  EXPECT_GT(page.game().lit(), 0);
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
