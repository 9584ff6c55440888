#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "puzzles/mazes/maze_game.h"
#include "puzzles/mazes/maze_window.h"
#include "support/refusals.h"

namespace puzzles {
namespace {

// Four columns, five rows; a wall on the right of column 2 in row 1 and under row 3 in column 4.
Maze smallMaze() {
  Maze maze;
  maze.columns = 4;
  maze.rows = 5;
  maze.vertical[2][0] = true;
  maze.horizontal[3][3] = true;
  maze.balls = {Cell{1, 1}, Cell{1, 1}};
  maze.targets = {Cell{4, 5}, Cell{4, 5}};
  return maze;
}

TEST(MazeGame, WallsStopRollingBallsAndTheLeadingBallGoesFirst) {
  Maze maze = smallMaze();
  EXPECT_TRUE(maze.blocked({2, 1}, Direction::Right));
  EXPECT_TRUE(maze.blocked({3, 1}, Direction::Left));
  EXPECT_FALSE(maze.blocked({2, 2}, Direction::Right));
  EXPECT_TRUE(maze.blocked({4, 3}, Direction::Down));
  EXPECT_TRUE(maze.blocked({4, 4}, Direction::Up));
  EXPECT_TRUE(maze.blocked({1, 3}, Direction::Left));  // the border
  maze.twoBalls = true;
  // Both in column 1: tilting up moves the upper ball first, the lower stops right below it.
  EXPECT_EQ(tiltBoth(maze, {Cell{1, 3}, Cell{1, 5}}, Direction::Up), (std::array<Cell, 2>{Cell{1, 1}, Cell{1, 2}}));
  EXPECT_EQ(tiltBoth(maze, {Cell{1, 5}, Cell{1, 3}}, Direction::Up), (std::array<Cell, 2>{Cell{1, 2}, Cell{1, 1}}));
  // In different rows the balls do not meet; the wall in row 1 stops one of them.
  EXPECT_EQ(tiltBoth(maze, {Cell{1, 1}, Cell{1, 2}}, Direction::Right), (std::array<Cell, 2>{Cell{2, 1}, Cell{4, 2}}));
  maze.targets = {Cell{2, 2}, Cell{3, 3}};
  EXPECT_TRUE(maze.solved({Cell{3, 3}, Cell{2, 2}}));  // swapped targets count too
  EXPECT_FALSE(maze.solved({Cell{2, 2}, Cell{2, 2}}));
}

TEST(MazeGame, AJumpMayNotCrossAWallAndTheSequenceIsCyclic) {
  Maze maze = smallMaze();
  maze.jumps = {3, 1};
  maze.jumpText = "3,1";
  EXPECT_FALSE(canJump(maze, {1, 1}, Direction::Right, 3));  // the wall lies two cells away
  EXPECT_TRUE(canJump(maze, {1, 2}, Direction::Right, 3));
  EXPECT_FALSE(canJump(maze, {2, 2}, Direction::Right, 3));  // off the board
  // From (1, 1): down 3 to (1, 4), right 1 to (2, 4), then 3 again is too far; up 3 lands on (2, 1).
  maze.targets[0] = {4, 4};
  const std::optional<std::string> moves = solveMaze(maze);
  ASSERT_TRUE(moves);
  EXPECT_TRUE(movesSolve(maze, *moves));
  EXPECT_FALSE(movesSolve(maze, "r"));
}

TEST(MazeGame, ListsRoundTripAndDamagedGamesAreRefused) {
  Maze maze = smallMaze();
  maze.moves = "dr";
  std::vector<std::string> lines{"1"};
  std::ranges::copy(writeMaze(maze, 1), std::back_inserter(lines));
  const Maze read = readMaze(lines, 1, false);
  EXPECT_EQ(read.columns, 4);
  EXPECT_TRUE(read.vertical[2][0]);
  EXPECT_TRUE(read.horizontal[3][3]);
  EXPECT_EQ(read.moves, "dr");
  EXPECT_THROW(readMaze(lines, 2, false), platform::Error);
  std::vector<std::string> bad = lines;
  bad[2] = "4,x";
  EXPECT_THROW(readMaze(bad, 1, false), platform::Error);
  bad = lines;
  bad[4] = "9";  // a wall beyond the board
  EXPECT_THROW(readMaze(bad, 1, false), platform::Error);
}

TEST(MazeGame, EveryShippedGameIsSolvedByItsDemonstration) {
  for (const auto& [name, jump] : {std::pair{"kipp", false}, std::pair{"sprung", true}}) {
    const std::vector<std::string> lines = base::textlisteladen(name);
    const int count = mazeCount(lines);
    EXPECT_GE(count, 10) << name;
    for (int game = 1; game <= count; ++game) {
      const Maze maze = readMaze(lines, game, jump);
      EXPECT_LE(maze.columns, maze.rows) << name << game;
      EXPECT_EQ(maze.twoBalls, !jump && game > 14) << name << game;
      EXPECT_FALSE(maze.moves.empty()) << name << game;
      EXPECT_TRUE(movesSolve(maze, maze.moves)) << name << game;
      EXPECT_EQ(solveMaze(maze)->size(), maze.moves.size()) << name << game;
    }
  }
  // Generated lists from other seeds are solvable too.
  for (const unsigned seed : {1U, 2U, 3U}) {
    for (const bool jump : {false, true}) {
      const std::vector<std::string> lines = jump ? makeJumpList(16, seed) : makeTiltList(16, seed);
      for (int game = 1; game <= 16; ++game) {
        const Maze maze = readMaze(lines, game, jump);
        EXPECT_TRUE(movesSolve(maze, maze.moves)) << seed << jump << game;
      }
    }
  }
}

class MazeWindow : public testing::Test {
 protected:
  ~MazeWindow() override { base::seitenwahl = base::kNoPreselection; }

  /// After moves of the user's own, which the demonstration gives up only on "Ja".
  void demonstrate() {
    driver.click("Demonstration");
    driver.click("Ja");
    for (int k = 0; k < 200 && driver.message().empty(); ++k) driver.tick();
  }

  ui::Driver driver;
};

TEST_F(MazeWindow, TiltGamesLoadByNumberAndTheDemonstrationSolvesOnce) {
  auto& window = driver.open<Tfvier>();
  EXPECT_EQ(driver.text("Spiele"), "20 Spiele");
  driver.key("Up");
  driver.key("Up");
  EXPECT_EQ(driver.text("Züge"), "Züge 2");
  demonstrate();
  EXPECT_EQ(driver.message(), "Gratulation! Du hast die Aufgabe gelöst");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Spielnummer"), "2");
  EXPECT_EQ(driver.text("Demonstration"), "Demonstration");
  const std::size_t shown = driver.messages().size();
  driver.resize({900, 700});
  driver.tick(5);
  EXPECT_EQ(driver.messages().size(), shown);  // success is announced once per game
  driver.set("Spielnummer", "16");
  driver.click("Spiel starten");
  EXPECT_TRUE(window.maze().twoBalls);
  driver.click("Demonstration");
  EXPECT_EQ(driver.text("Demonstration"), "Abbruch");
  driver.click("Demonstration");
  EXPECT_EQ(driver.text("Demonstration"), "Demonstration");
  EXPECT_FALSE(driver.hasRunningTimer());
}

// Empty, below 1 or beyond the list is game 1, which the field then shows; what is no whole number is refused by the
// field's name and leaves the game in play.
TEST_F(MazeWindow, AGameNumberOutOfRangeIsGameOneAndOneThatIsNoNumberIsRefused) {
  auto& window = driver.open<Tfvier>();
  const struct {
    const char* text;
    const char* message;
  } refused[] = {
      {"abc", "„abc“ ist für Spielnummer keine ganze Zahl."},
      {"1/0", "„1/0“ ist für Spielnummer keine ganze Zahl."},
      {"2,5", "„2,5“ ist für Spielnummer keine ganze Zahl."},
      {"1e308", "„1e308“ ist für Spielnummer zu groß."},
  };
  for (const bool jump : {false, true}) {
    driver.click(jump ? "Sprunglabyrinth" : "Kipplabyrinth");
    driver.set("Spielnummer", "3");
    driver.click("Spiel starten");
    for (const auto& [text, message] : refused) {
      support::expectRefusal(driver, {"Spielnummer", text, message}, [&] { driver.click("Spiel starten"); });
      EXPECT_EQ(window.gameNumber(), 3) << text;
    }
    for (const char* text : {"", "0", "-5", "999"}) {
      driver.set("Spielnummer", text);
      driver.click("Spiel starten");
      EXPECT_EQ(window.gameNumber(), 1) << text;
      EXPECT_EQ(driver.text("Spielnummer"), "1") << text;
    }
  }
}

TEST_F(MazeWindow, JumpDemonstrationRestartsTheSequence) {
  base::seitenwahl = 1;
  auto& window = driver.open<Tfvier>();
  EXPECT_EQ(window.title(), "Sprunglabyrinth");
  driver.set("Spielnummer", "0");
  driver.click("Spiel starten");
  EXPECT_EQ(window.gameNumber(), 1);
  // Jump somewhere first, so that the sequence no longer stands at its start.
  for (const char* key : {"Up", "Right", "Down", "Left"}) driver.key(key);
  demonstrate();
  EXPECT_EQ(driver.message(), "Gratulation! Du hast die Aufgabe gelöst");
  driver.key("Enter");
  EXPECT_EQ(window.maze().balls[0], window.maze().targets[0]);
}

}  // namespace
}  // namespace puzzles
