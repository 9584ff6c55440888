#include "topics/simulations/mixed_topics/rock_paper_scissors.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

TEST(RockPaperScissors, EverySymbolBeatsTwoAndLosesToTwo) {
  int beaten = 0;
  for (int a = 1; a <= 5; ++a) {
    int wins = 0, losses = 0;
    for (int b = 1; b <= 5; ++b) {
      if (a == b) {
        EXPECT_FALSE(beats(a, b));
        continue;
      }
      EXPECT_NE(beats(a, b), beats(b, a)) << a << " " << b;  // exactly one of two different symbols wins
      wins += beats(a, b);
      losses += beats(b, a);
    }
    EXPECT_EQ(wins, 2);
    EXPECT_EQ(losses, 2);
    beaten += wins;
  }
  EXPECT_EQ(beaten, 10);  // the highlighted cells of the five-symbol table
  // The classic three: rock beats scissors, scissors paper, paper rock.
  EXPECT_TRUE(beats(1, 3));
  EXPECT_TRUE(beats(3, 2));
  EXPECT_TRUE(beats(2, 1));
}

TEST(RockPaperScissors, CountsPairsAndWins) {
  RockPaperScissors games;
  EXPECT_EQ(games.total(), 1);  // before the first game
  EXPECT_EQ(games.play(1, 3), "schlägt");
  EXPECT_EQ(games.play(1, 2), "verliert gegen");
  EXPECT_EQ(games.play(4, 4), "=");
  EXPECT_EQ(games.wins(1), 1);
  EXPECT_EQ(games.wins(2), 1);
  EXPECT_EQ(games.wins(4), 0);
  EXPECT_EQ(games.count(1, 3), 1);
  EXPECT_EQ(games.total(), 3);
  games.setSymbols(3);
  EXPECT_EQ(games.total(), 2);  // the lizard's draw is outside the three
  games.clear();
  EXPECT_EQ(games.count(1, 3), 0);
}

TEST(RockPaperScissorsPage, PlaysAndSimulates) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kRockPaperScissors);
  ui::Driver driver;
  driver.open<Tpformx11>();
  driver.click("Spiel");
  EXPECT_NE(driver.text("Ausgang"), "");
  driver.start("Simulation");
  driver.tick(3);
  driver.key("Escape");
  driver.tick();
  EXPECT_TRUE(driver.has(std::string("Simulation")));
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
