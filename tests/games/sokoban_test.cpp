#include "games/sokoban/sokoban.h"

#include <gtest/gtest.h>

#include "base/resources.h"
#include "games/sokoban/sokoban_window.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "support/refusals.h"

namespace games {
namespace {

constexpr auto kUp = SokobanStep::Up, kRight = SokobanStep::Right, kDown = SokobanStep::Down, kLeft = SokobanStep::Left;

/// The row of a one-row level: the level is centred, so its row lies at 1 + (16 - 3) div 2 + 1.
constexpr int kMiddle = 8;

TEST(Sokoban, PushesOneBoxOntoAGoalAndLeavesTheCrossBehindTheFigure) {
  //          columns 1234567
  Sokoban game({"MMMMMMM", "M:X -XM", "MMMMMMM"});
  EXPECT_TRUE(game.goal(kMiddle, 2));
  EXPECT_EQ(game.at(kMiddle, 2), 's');
  EXPECT_TRUE(game.move(kRight));  // pushes the box to column 4
  EXPECT_EQ(game.at(kMiddle, 2), '-');
  EXPECT_EQ(game.at(kMiddle, 4), 'X');
  EXPECT_TRUE(game.move(kRight));  // onto the goal
  EXPECT_EQ(game.at(kMiddle, 5), 'X');
  EXPECT_TRUE(game.goal(kMiddle, 5));
  EXPECT_FALSE(game.move(kRight));  // two boxes in a row
  EXPECT_FALSE(game.move(kUp));     // a wall
  EXPECT_EQ(game.steps(), 4);       // refused steps count too
  EXPECT_FALSE(game.solved());      // the goal under the start is empty
  EXPECT_TRUE(game.move(kLeft));
  EXPECT_TRUE(game.move(kLeft));
  EXPECT_EQ(game.at(kMiddle, 2), 's');
  EXPECT_EQ(game.at(kMiddle, 4), ' ');
}

TEST(Sokoban, OnlyTheFiveLatestPositionsComeBack) {
  Sokoban game({"MMMMMMMMMM", "Ms      XM", "M-      *M", "MMMMMMMMMM"});
  std::vector<Sokoban> seen{game};
  for (int k = 0; k < 6; ++k) {
    ASSERT_TRUE(game.move(kRight));
    seen.push_back(game);
  }
  EXPECT_EQ(game.history(), 5);
  for (int k = 5; k >= 1; --k) {
    ASSERT_TRUE(game.takeBack());
    EXPECT_EQ(game, seen[static_cast<std::size_t>(k)]);
  }
  EXPECT_EQ(game.history(), 0);
  EXPECT_FALSE(game.takeBack());
  EXPECT_EQ(game.steps(), 6);
}

TEST(Sokoban, LevelsAreCentredAndReadFromTheirList) {
  const platform::Lines list{"2",     "[1",    "MMMMM", "",   "Ms*-M", "MMMMM", "MMMMM", "MMMMM", "MMMMM",
                             "MMMMM", "MMMMM", "MMMMM", "[2", "MMMM",  "M*sM",  "MMMM",  "[3"};
  EXPECT_EQ(sokobanLevelCount(list), 2);
  const Sokoban ten = readSokobanLevel(list, 1);  // ten rows: three blank rows above
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(ten.at(row, 1), ' ') << row;
  EXPECT_EQ(ten.at(4, 1), 'M');
  EXPECT_EQ(ten.at(5, 5), 'M');  // an empty line is a row of walls
  EXPECT_EQ(ten.at(6, 2), 's');
  EXPECT_EQ(ten.at(6, 3), 'X');
  EXPECT_TRUE(ten.goal(6, 3));
  EXPECT_EQ(ten.at(14, 1), ' ');  // below the level
  EXPECT_EQ(ten.at(17, 1), 'M');  // the ring
  EXPECT_EQ(ten.at(6, 10), ' ');  // lines are filled up with floor
  EXPECT_TRUE(readSokobanLevel(list, 2).solved());
  EXPECT_THROW(readSokobanLevel(list, 4), platform::Error);
  EXPECT_EQ(sokobanHeader(1003), "[a3");
}

TEST(Sokoban, TheSolverFindsTheFewestPushesOrNone) {
  struct Case {
    std::vector<std::string> rows;
    int pushes;  // -1: cannot be solved
  };
  const Case cases[] = {
      {{"MMMMMMM", "Ms X -M", "MMMMMMM"}, 2},
      {{"MMMMMM", "M    M", "MsX -M", "M    M", "MMMMMM"}, 2},
      {{"MMMMM", "MX  M", "M s-M", "MMMMM"}, -1},  // a box in a corner
      {{"MMMMMM", "MsXX-M", "MMMMMM"}, -1},        // two boxes in a row
      // Each box has to change row and column, and the first has to make room for the second.
      {{"MMMMMM", "M-  -M", "M XX M", "M  s M", "MMMMMM"}, 4},
  };
  for (const Case& test : cases) {
    const Sokoban level(test.rows);
    const auto moves = solveSokoban(level);
    if (test.pushes < 0) {
      EXPECT_FALSE(moves) << test.rows[1];
      continue;
    }
    ASSERT_TRUE(moves) << test.rows[1];
    EXPECT_TRUE(sokobanMovesSolve(level, *moves)) << test.rows[1];
    EXPECT_EQ(sokobanPushes(level, *moves), test.pushes) << test.rows[1];
  }
}

TEST(Sokoban, EveryShippedLevelIsSolvedByItsDemonstration) {
  const platform::Lines levels = base::textlisteladen("soko1");
  const platform::Lines solutions = base::textlisteladen("soko2");
  const int count = sokobanLevelCount(levels);
  EXPECT_GE(count, 20);
  ASSERT_EQ(static_cast<int>(solutions.size()), count);
  int previous = 0;
  for (int number = 1; number <= count; ++number) {
    const Sokoban level = readSokobanLevel(levels, number);
    const std::string& moves = solutions[static_cast<std::size_t>(number - 1)];
    EXPECT_FALSE(level.solved()) << number;
    EXPECT_TRUE(sokobanMovesSolve(level, moves)) << number;
    const auto shortest = solveSokoban(level);
    ASSERT_TRUE(shortest) << number;
    const int pushes = sokobanPushes(level, *shortest);
    EXPECT_EQ(sokobanPushes(level, moves), pushes) << number;
    EXPECT_GE(pushes, previous) << number;  // harder and harder
    previous = pushes;
  }
}

struct SokobanWindow : ::testing::Test {
  ui::Driver driver;
  Tfsokoban& window = driver.open<Tfsokoban>();

  std::string lastMessage() {
    const auto log = driver.takeMessageLog();
    return log.empty() ? std::string() : log.back().text;
  }

  void play(const std::string& moves) {
    for (const char c : moves) {
      if (const auto step = sokobanStepOf(c)) window.move(*step);
    }
  }
};

TEST_F(SokobanWindow, ArrowsTakeBackAndLevelChoice) {
  EXPECT_EQ(driver.text("Aktuelle Stufe"), "Spielstufe 1");
  EXPECT_EQ(driver.text("Spielstufen"), std::to_string(window.levelCount()) + " Spielstufen");
  EXPECT_FALSE(driver.info("Zurücknehmen").enabled);
  const Sokoban start = window.game();
  for (const char* key : {"Up", "Right", "Down", "Left"}) driver.key(key);
  if (window.game().history() > 0) {
    EXPECT_TRUE(driver.info("Zurücknehmen").enabled);
    while (window.game().history() > 0) driver.click("Zurücknehmen");
    EXPECT_EQ(window.game(), start);
  }
  // A level out of range is brought into it and shown, one in range stays as typed; text that is no whole number is
  // named and changes nothing.
  const int last = window.levelCount();
  const struct {
    std::string typed;
    int level;
    std::string shown;
  } choices[] = {{"7", 7, "7"}, {"-4", 1, "1"}, {"99999", last, std::to_string(last)}, {"0x3", 3, "0x3"}};
  for (const auto& [typed, level, shown] : choices) {
    driver.set("Spielstufe", typed);
    driver.click("Spielstufe wählen");
    EXPECT_EQ(window.level(), level) << typed;
    EXPECT_EQ(driver.text("Spielstufe"), shown);
  }
  driver.set("Spielstufe", "7");
  driver.click("Spielstufe wählen");
  const struct {
    std::string typed, message;
  } refused[] = {
      {"", "Bitte geben Sie bei Spielstufe eine ganze Zahl ein."},
      {"abc", "„abc“ ist für Spielstufe keine ganze Zahl."},
      {"2,5", "„2,5“ ist für Spielstufe keine ganze Zahl."},
      {"1/0", "„1/0“ ist für Spielstufe keine ganze Zahl."},
      {"1e308", "„1e308“ ist für Spielstufe zu groß."},
      {std::string(10'000, '9'), "„" + std::string(40, '9') + "…“ ist für Spielstufe zu groß."},
  };
  for (const auto& [typed, message] : refused) {
    support::expectRefusal(driver, {"Spielstufe", typed, message}, [&] { driver.click("Spielstufe wählen"); });
    EXPECT_EQ(window.level(), 7);
  }
  EXPECT_EQ(driver.text("Aktuelle Stufe"), "Spielstufe 7");
}

TEST_F(SokobanWindow, SolvingLoadsTheNextLevelAndTheLastStartsAgain) {
  const platform::Lines solutions = base::textlisteladen("soko2");
  play(solutions[0]);
  EXPECT_EQ(lastMessage(), "Gratulation! Erreichte Spielstufe 2.");
  EXPECT_EQ(window.level(), 2);
  driver.set("Spielstufe", std::to_string(window.levelCount()));
  driver.click("Spielstufe wählen");
  play(solutions.back());
  EXPECT_EQ(lastMessage(), "Gratulation! Du hast alle Spielstufen erfolgreich absolviert!");
  EXPECT_EQ(window.level(), 1);
  EXPECT_EQ(driver.text("Aktuelle Stufe"), "Spielstufe 1");
}

TEST_F(SokobanWindow, TheDemonstrationSolvesAndFastDemonstrationGoesOn) {
  driver.set("Spielstufe", "3");
  driver.click("Demonstration");
  EXPECT_EQ(driver.text("Demonstration"), "Abbruch");
  for (int k = 0; k < 2000 && driver.hasRunningTimer(); ++k) driver.tick();
  EXPECT_EQ(driver.text("Demonstration"), "Demonstration");
  EXPECT_EQ(lastMessage(), "");
  EXPECT_EQ(window.level(), 3);
  EXPECT_EQ(window.game().steps(), 0);  // loaded again

  driver.set("Schnelldemo", "1");
  driver.click("Demonstration");
  for (int k = 0; k < 5000 && window.level() == 3; ++k) driver.tick();
  EXPECT_EQ(window.level(), 4);
  EXPECT_EQ(driver.text("Demonstration"), "Abbruch");
  driver.click("Demonstration");  // stops it
  EXPECT_FALSE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace games
