#include "topics/simulations/mixed_topics/klicks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/klicks_page.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

TEST(Klicks, EachColourGetsItsShareAndTheLastTheRest) {
  platform::seedRandom(4);
  Klicks game;
  game.deal(5, 3, [](int n) { return platform::randomBelow(n); });  // 50 stones, 50 div 3 = 16 a colour
  std::array<int, 4> count{};
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= Klicks::kRows; ++j) ++count[game.at(i, j)];
  }
  EXPECT_EQ(count, (std::array<int, 4>{0, 16, 16, 18}));
  EXPECT_EQ(klicksGameName(10, 4), "Klicks 10");
  EXPECT_EQ(klicksGameName(12, 5), "Klicks 12 / 5 Farben");
}

TEST(Klicks, TheSearchGoesOnlyOutwardsFromTheClickedStone) {
  // A hook of six stones: (1,1) (1,2) (2,2) (3,2) (3,1) (4,1). From (1,1) the walk reaches (3,2) going right and
  // flags (3,1) above it without going on, so (4,1) stays; from (4,1) it runs round the whole hook.
  Klicks game;
  game.setColumns(4);
  for (const auto [i, j] : std::array<std::array<int, 2>, 6>{{{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}}}) {
    game.set(i, j, 1);
  }
  EXPECT_EQ(game.groupSize(1, 1), 5);
  EXPECT_EQ(game.groupSize(4, 1), 6);
  game.set(2, 5, 2);
  EXPECT_EQ(game.groupSize(2, 5), 1);
  EXPECT_EQ(game.remove(2, 5), 0);
}

TEST(Klicks, StonesFallAndEmptyColumnsClose) {
  Klicks game;
  game.setColumns(3);
  for (int j = 1; j <= Klicks::kRows; ++j) game.set(1, j, 1);
  game.set(2, 9, 2);
  game.set(2, 10, 3);
  game.set(3, 10, 3);
  EXPECT_EQ(game.remove(1, 5), 10);
  EXPECT_EQ(game.columns(), 2);
  EXPECT_EQ(game.at(1, 9), 2);
  EXPECT_EQ(game.at(1, 10), 3);
  EXPECT_EQ(game.remove(2, 10), 2);  // the two 3s, the 2 falls to the bottom
  EXPECT_EQ(game.at(1, 10), 2);
  EXPECT_EQ(game.at(1, 9), 0);
  EXPECT_EQ(game.columns(), 1);
  EXPECT_FALSE(game.hasMove());
}

class KlicksPageTest : public ::testing::Test {
 protected:
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kKlicks};
  ui::Driver driver;
  KlicksPage& page = static_cast<KlicksPage&>(driver.open<Tpformx11>().page());
};

TEST_F(KlicksPageTest, ClicksCostPointsAndTheListLeavesTheGameAlone) {
  EXPECT_EQ(page.score(), 10000);
  driver.tick();
  EXPECT_EQ(page.score(), 9999);
  driver.mouse("Spielfeld", {2, 2});  // outside the board
  EXPECT_EQ(page.score(), 9998);
  for (int i = 1; i <= page.game().columns(); ++i) {
    for (int j = 1; j <= Klicks::kRows; ++j) {
      if (page.game().groupSize(i, j) != 1) continue;
      driver.mouse("Spielfeld", page.stoneOnScreen(i, j));
      EXPECT_EQ(page.score(), 9998 - 101);
      i = 99;
      break;
    }
  }
  driver.click("Bestenliste");
  EXPECT_EQ(driver.title(), "Bestenliste: Klicks 10");
  driver.close();
  EXPECT_EQ(page.score(), 9998 - 101);
  EXPECT_TRUE(page.running());
}

TEST_F(KlicksPageTest, AGameWithoutGroupsEndsOnceWithHalfTheScoreLeft) {
  driver.set("Breite", 5);
  driver.set("Farben", 8);
  int reports = 0;
  while (page.game().hasMove()) {
    for (int i = 1, done = 0; i <= page.game().columns() && !done; ++i) {
      for (int j = Klicks::kRows; j >= 1 && !done; --j) {
        if (page.game().at(i, j) == 0 || page.game().groupSize(i, j) < 2) continue;
        const int before = page.score();
        const bool last = [&] {
          Klicks after = page.game();
          after.remove(i, j);
          return !after.hasMove();
        }();
        driver.mouse("Spielfeld", page.stoneOnScreen(i, j));
        if (last) {
          const int r = page.game().stonesLeft();
          EXPECT_EQ(driver.message(), r == 1 ? std::string("Du hast noch 1 Stein übrig!")
                                             : "Du hast noch " + std::to_string(r) + " Steine übrig!");
          driver.click("OK");
          ++reports;
          EXPECT_EQ(page.score(), r > 0 ? (before - 1 - 100 * r) / 2 : before - 1);
        }
        done = 1;
      }
    }
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(driver.title(), "Bestenliste: Klicks 5 / 8 Farben");
  while (driver.windowCount() > 1) driver.close();
  EXPECT_FALSE(page.running());
  EXPECT_FALSE(driver.hasRunningTimer());
  const int final = page.score();
  driver.tick(3);
  driver.mouse("Spielfeld", page.stoneOnScreen(1, 10));
  EXPECT_EQ(page.score(), final);
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
