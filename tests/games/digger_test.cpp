#include "games/digger/digger.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "base/resources.h"
#include "games/digger/digger_window.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace games {
namespace {

/// A level from its top rows; the rest is earth. The figure stands where the rows show "x".
DiggerLevel levelOf(std::vector<std::string> rows, int needed = 0) {
  DiggerLevel level;
  level.needed = needed;
  rows.resize(DiggerWorld::kRows, std::string(DiggerWorld::kColumns, '.'));
  for (std::string& row : rows) row.resize(DiggerWorld::kColumns, '.');
  for (int r = 1; r <= DiggerWorld::kRows; ++r) {
    const auto c = rows[static_cast<std::size_t>(r - 1)].find('x');
    if (c != std::string::npos) level.startColumn = static_cast<int>(c) + 1, level.startRow = r;
  }
  level.rows = rows;
  return level;
}

TEST(Digger, BallsFallRollAndTurnIntoDiamonds) {
  // Standing under a resting ball is safe.
  DiggerWorld resting(levelOf({"k", "x", "m"}));
  for (int k = 0; k < 5; ++k) resting.step();
  EXPECT_TRUE(resting.running());
  EXPECT_EQ(resting.at(1, 1), 'k');

  // A falling ball kills and clears the block of 3 by 3 below its last cell.
  DiggerWorld falling(levelOf({"k..", " ..", "x..", "...", "..."}));
  falling.step();  // falls into the empty cell
  EXPECT_EQ(falling.at(1, 2), 'k');
  EXPECT_TRUE(falling.running());
  falling.step();  // lands on the figure while falling
  EXPECT_FALSE(falling.running());
  EXPECT_EQ(falling.at(1, 3), 't');
  for (const auto& [c, r] : {std::pair{1, 2}, {2, 2}, {2, 3}, {1, 4}, {2, 4}})
    EXPECT_EQ(falling.at(c, r), ' ') << c << r;
  for (const auto& [c, r] : {std::pair{3, 2}, {3, 3}, {1, 5}, {2, 5}}) EXPECT_EQ(falling.at(c, r), '.') << c << r;

  // On a pile it rolls to the left first, else to the right.
  DiggerWorld pile(
      levelOf({" k  k ", " k .k ", "mmmmmm", "", "", "", "", "", "", "", "", "", "", "                   x"}));
  pile.step();
  EXPECT_EQ(pile.at(1, 2), 'k');
  EXPECT_EQ(pile.at(2, 1), ' ');
  EXPECT_EQ(pile.at(6, 2), 'k');  // the cell left of the second pile is earth
  EXPECT_EQ(pile.at(5, 1), ' ');

  // A ball on a converting wall with room below it passes through as a diamond.
  DiggerWorld converter(levelOf({"k", "f", " ", "m", "", "", "x"}));
  converter.step();
  EXPECT_EQ(converter.at(1, 1), ' ');
  EXPECT_EQ(converter.at(1, 2), 'f');
  EXPECT_EQ(converter.at(1, 3), 'd');
}

TEST(Digger, AMonsterGoesToAndFroAndKillsOnContact) {
  // Right every step, left every second step.
  DiggerWorld corridor(levelOf({"x", "", "", "", "p        m"}));
  const auto column = [&] {
    for (int c = 1; c <= DiggerWorld::kColumns; ++c) {
      if (corridor.at(c, 5) == 'p') return c;
    }
    return 0;
  };
  for (int k = 0; k < 8; ++k) corridor.step();
  EXPECT_EQ(column(), 9);
  corridor.step();  // turns at the wall
  EXPECT_EQ(column(), 9);
  corridor.step();
  EXPECT_EQ(column(), 8);
  corridor.step();
  EXPECT_EQ(column(), 8);
  corridor.step();
  EXPECT_EQ(column(), 7);

  DiggerWorld caught(levelOf({"", "", "", "", "p  x     m"}));
  caught.step();
  caught.step();
  EXPECT_TRUE(caught.running());
  caught.step();
  EXPECT_FALSE(caught.running());
  EXPECT_EQ(caught.at(4, 5), 't');
  EXPECT_EQ(caught.at(3, 5), ' ');
}

TEST(Digger, TheExitOpensWithTheDiamondsNeeded) {
  DiggerWorld world(levelOf({"xdd a"}, 2));
  EXPECT_EQ(world.move(DiggerKey::Right), DiggerWorld::Outcome::Diamond);
  EXPECT_FALSE(world.exitOpen());
  EXPECT_EQ(world.move(DiggerKey::Right), DiggerWorld::Outcome::Diamond);  // two before the next world step
  EXPECT_TRUE(world.exitOpen());
  EXPECT_EQ(world.move(DiggerKey::Right), DiggerWorld::Outcome::Moved);
  EXPECT_EQ(world.move(DiggerKey::Right), DiggerWorld::Outcome::Exit);
  EXPECT_TRUE(world.finished());
  EXPECT_FALSE(world.running());
  EXPECT_EQ(world.move(DiggerKey::Left), DiggerWorld::Outcome::Nothing);

  DiggerWorld closed(levelOf({"xa"}, 1));
  EXPECT_EQ(closed.move(DiggerKey::Right), DiggerWorld::Outcome::Nothing);
  DiggerWorld push(levelOf({"xk "}));
  EXPECT_EQ(push.move(DiggerKey::Right), DiggerWorld::Outcome::Moved);
  EXPECT_EQ(push.at(3, 1), 'k');
  EXPECT_EQ(push.move(DiggerKey::Right), DiggerWorld::Outcome::Nothing);  // earth behind the ball
}

TEST(Digger, EveryShippedLevelHasARunToTheExit) {
  const platform::Lines list = base::textlisteladen("digger");
  EXPECT_EQ(list.size(), static_cast<std::size_t>(17 * kDiggerLevels));
  for (int number = 1; number <= kDiggerLevels; ++number) {
    const DiggerLevel level = readDiggerLevel(list, number);
    EXPECT_EQ(level.rows[static_cast<std::size_t>(level.startRow - 1)][static_cast<std::size_t>(level.startColumn - 1)],
              'x')
        << number;
    const auto run = planDiggerRun(level);
    ASSERT_TRUE(run) << number;
    EXPECT_TRUE(diggerRunWins(level, readDiggerRun(writeDiggerRun(*run)))) << number;
  }
  EXPECT_THROW(readDiggerLevel(list, kDiggerLevels + 1), platform::Error);
  platform::Lines damaged = list;
  damaged[14] = "viele";
  EXPECT_THROW(readDiggerLevel(damaged, 1), platform::Error);
}

struct DiggerWindow : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tfdigger& window = driver.open<Tfdigger>();

  /// Plays the planned run of the current level, the last key after `secondsLeft` is set, if given.
  void playLevel(std::optional<int> secondsLeft = {}) {
    const DiggerLevel level = readDiggerLevel(base::textlisteladen("digger"), window.level());
    const auto run = planDiggerRun(level);
    ASSERT_TRUE(run);
    for (std::size_t k = 0; k + 1 < run->size(); ++k) {
      window.x3C((*run)[k]);
      driver.tick();
    }
    if (secondsLeft) {
      const std::int64_t elapsed = static_cast<std::int64_t>(run->size() - 1) * Tfdigger::kStepInterval;
      platform::advanceClock((180 + 5 * (window.level() - 1) - *secondsLeft) * 1000LL - elapsed);
    }
    static constexpr const char* kNames[] = {"", "Left", "Right", "Up", "Down"};
    driver.key(kNames[static_cast<int>(run->back())]);  // through the keyboard, since it may open a message
    ASSERT_TRUE(window.world().finished());
  }
};

TEST_F(DiggerWindow, TheExitGivesHalfTheSecondsLeftAndTheNextLevelIsFree) {
  EXPECT_EQ(window.lives(), Tfdigger::kLivesAtStart - 1);
  EXPECT_TRUE(driver.hasRunningTimer());
  playLevel(100);
  EXPECT_EQ(window.points(), window.world().collected() + 50);
  EXPECT_EQ(driver.text("Neustart"), "Nächste Stufe");
  EXPECT_EQ(window.level(), 2);
  driver.click("Neustart");
  EXPECT_EQ(window.lives(), Tfdigger::kLivesAtStart - 1);
  EXPECT_EQ(driver.text("Neustart"), "Zurücksetzen");
  EXPECT_EQ(driver.text("Aktuelle Stufe"), "Spielstufe 2");
  driver.click("Neustart");  // a restart costs a life
  driver.click("Ja");        // what was played goes only on "Ja"
  EXPECT_EQ(window.lives(), Tfdigger::kLivesAtStart - 2);
}

TEST_F(DiggerWindow, PassingAMultipleOf250GivesALife) {
  for (int level = 1; window.points() < 250; ++level) {
    const int before = window.points(), lives = window.lives();
    playLevel();
    EXPECT_EQ(window.lives(), lives + (window.points() >= 250 && before < 250 ? 1 : 0)) << level;
    driver.click("Neustart");
  }
}

TEST_F(DiggerWindow, ALevelThatIsNoWholeNumberIsNamedAndStartsNothing) {
  const int lives = window.lives();
  driver.set("Stufe", "zwei");
  driver.click("Spielstufe wählen");
  EXPECT_EQ(driver.message(), "„zwei“ ist für Stufe keine ganze Zahl.");
  driver.click("OK");
  EXPECT_EQ(window.lives(), lives);
  driver.set("Stufe", "-3");
  driver.click("Spielstufe wählen");
  EXPECT_EQ(driver.text("Stufe"), "1");
}

TEST_F(DiggerWindow, TheLastLevelEndsWithTheHighScoresAndGoesOnAtTheFirst) {
  driver.set("Stufe", "99");
  driver.click("Spielstufe wählen");
  EXPECT_EQ(window.level(), kDiggerLevels);
  EXPECT_EQ(driver.text("Stufe"), "27");
  playLevel();
  EXPECT_EQ(driver.message(), "Gratulation! Du hast alle Stufen erfolgreich absolviert!");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Digger");
  driver.close();
  EXPECT_EQ(window.level(), 1);
  const int points = window.points();
  EXPECT_GT(points, 0);
  driver.click("Neustart");
  EXPECT_EQ(window.points(), points);
  EXPECT_EQ(driver.text("Aktuelle Stufe"), "Spielstufe 1");
}

TEST_F(DiggerWindow, WhenTimeRunsOutTheFigureDiesAndTheLastLifeEndsTheGame) {
  for (int attempt = 0; attempt < Tfdigger::kLivesAtStart; ++attempt) {  // the last life is the one at 0
    platform::advanceClock(181'000);
    driver.tick();
    EXPECT_FALSE(window.world().running());
    EXPECT_EQ(window.world().at(window.world().playerColumn(), window.world().playerRow()), 't');
    const int column = window.world().playerColumn();
    window.x3C(DiggerKey::Left);
    EXPECT_EQ(window.world().playerColumn(), column);
    if (window.lives() > 0) driver.click("Neustart");
  }
  EXPECT_EQ(driver.message(), "Gratulation! Du erreichst 0 Punkte !");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Digger");
  driver.close();
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.key("Enter");  // a new game
  EXPECT_EQ(window.lives(), Tfdigger::kLivesAtStart - 1);
  EXPECT_TRUE(window.world().running());
}

}  // namespace
}  // namespace games
