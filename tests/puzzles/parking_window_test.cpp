#include "puzzles/parking/parking_window.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "base/globals.h"
#include "base/high_scores.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "puzzles/parking/parking_solver.h"
#include "support/override.h"

namespace puzzles {
namespace {

struct ParkingWindow : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score lists
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  TFparken& window = driver.open<TFparken>();

  ui::Point centre(int index) const { return window.vehicleBox(index).center(); }
  std::pair<int, int> anchor(int index) const {
    return {window.workCase().vehicle(index).col, window.workCase().vehicle(index).row};
  }
  /// Drags a car by so many cells, in steps of a few pixels.
  void drag(int index, Drive direction, int cells) {
    const ui::Point from = centre(index);
    const int d = cells * window.geometry().cellSize;
    const ui::Point to = direction == Drive::Left    ? ui::Point{from.x - d, from.y}
                         : direction == Drive::Right ? ui::Point{from.x + d, from.y}
                         : direction == Drive::Up    ? ui::Point{from.x, from.y - d}
                                                     : ui::Point{from.x, from.y + d};
    driver.drag("Parkplatz", from, to);
  }
  /// Cells free before a car in a direction, and whether a car (not the edge) stops it there.
  std::pair<int, bool> freeRun(int index, Drive direction) const {
    ParkingGrid grid = window.workCase().grid;
    int cells = 0;
    while (applyMove(window.workCase(), {index, direction, 1}, grid)) ++cells;
    const Vehicle& v = window.workCase().vehicle(index);
    const int anchor = v.horizontal() ? v.col : v.row;
    const bool back = direction == Drive::Left || direction == Drive::Up;
    const int beyond = back ? anchor - cells - 1 : anchor + v.length + cells;
    return {cells, beyond >= 1 && beyond <= kParkingSide};
  }
  /// A car and a direction in which it can go a cell.
  std::pair<int, Drive> movableCar() const {
    for (int index = 1; index <= window.workCase().vehicleCount(); ++index) {
      for (const Drive d : {Drive::Left, Drive::Right, Drive::Up, Drive::Down}) {
        if (isHorizontal(d) == window.workCase().vehicle(index).horizontal() && freeRun(index, d).first > 0)
          return {index, d};
      }
    }
    return {0, Drive::Left};
  }
  /// Plays the solver's moves by mouse.
  void solveByHand() {
    const ParkingSolution solution = solveParking(window.workCase());
    ASSERT_EQ(solution.end, SearchEnd::Solved);
    for (const std::string& text : solution.moves) {
      const ParkingMove move = *ParkingMove::parse(text);
      drag(move.vehicle, move.direction, move.count);
    }
  }
};

TEST_F(ParkingWindow, OpensOnTheFirstCaseOfTheFirstLevel) {
  EXPECT_EQ(driver.text("Spielstufe"), "Anfänger");
  EXPECT_EQ(driver.items("Spiel").front(), "Anfänger-1");
  EXPECT_EQ(driver.text("Zähler"), "Autos: 0    Bewegungen: 0");
  EXPECT_FALSE(driver.info("Zug zurücknehmen").enabled);
  EXPECT_EQ(window.workCase().title, "Anfänger-1");
  EXPECT_EQ(window.score(), 1000);
  EXPECT_EQ(base::spielname, "Parkhaus Anfänger-1");
  EXPECT_THAT(driver.text("Parkplatz"), testing::HasSubstr("Ausfahrt"));
}

TEST_F(ParkingWindow, ADragCountsCellsAndCarsAndABackAndForthCountsNothing) {
  const auto [index, d] = movableCar();
  ASSERT_NE(index, 0);
  const auto start = anchor(index);
  drag(index, d, 1);
  EXPECT_NE(anchor(index), start);
  EXPECT_EQ(driver.text("Zähler"), "Autos: 1    Bewegungen: 1");
  EXPECT_EQ(window.moveList().size(), 1u);
  EXPECT_TRUE(driver.info("Zug zurücknehmen").enabled);

  // Back and forth again in one drag.
  const ui::Point from = centre(index);
  const int c = window.geometry().cellSize;
  const ui::Point back = isHorizontal(d) ? ui::Point{from.x + (d == Drive::Right ? -c : c), from.y}
                                         : ui::Point{from.x, from.y + (d == Drive::Down ? -c : c)};
  driver.mouseDown("Parkplatz", from);
  driver.mouseMove("Parkplatz", back);
  driver.mouseMove("Parkplatz", {from.x + 1, from.y + 1});
  driver.mouseUp("Parkplatz", {from.x + 1, from.y + 1});
  EXPECT_EQ(driver.text("Zähler"), "Autos: 1    Bewegungen: 1");
  EXPECT_EQ(window.moveList().size(), 1u);

  driver.click("Zug zurücknehmen");
  EXPECT_EQ(anchor(index), start);
  EXPECT_EQ(driver.text("Zähler"), "Autos: 0    Bewegungen: 0");
  EXPECT_TRUE(window.moveList().empty());
  EXPECT_FALSE(driver.info("Zug zurücknehmen").enabled);
  EXPECT_EQ(window.score(), 990);
}

TEST_F(ParkingWindow, AFastDragStopsAtTheFirstCarInTheWay) {
  for (const char* level : {"Anfänger", "Leicht", "Mittel"}) {
    driver.set("Spielstufe", level);
    for (int index = 1; index <= window.workCase().vehicleCount(); ++index) {
      const Vehicle& v = window.workCase().vehicle(index);
      const Drive d = v.horizontal() ? Drive::Right : Drive::Down;
      const auto [cells, blocked] = freeRun(index, d);
      if (!blocked) continue;
      auto expected = anchor(index);
      (v.horizontal() ? expected.first : expected.second) += cells;
      // One move of the pointer, far past the car in the way.
      const ui::Point from = centre(index);
      const int far = 6 * window.geometry().cellSize;
      driver.mouseDown("Parkplatz", from);
      driver.mouseMove("Parkplatz", v.horizontal() ? ui::Point{from.x + far, from.y} : ui::Point{from.x, from.y + far});
      driver.mouseUp("Parkplatz", from);
      EXPECT_EQ(anchor(index), expected) << level << " car " << index;
      return;
    }
  }
  FAIL() << "no car is stopped by another";
}

TEST_F(ParkingWindow, SolvingByHandScoresAndListsTheMergedMoves) {
  const ParkingSolution solution = solveParking(window.workCase());
  solveByHand();
  ASSERT_EQ(driver.message(), "Die Aufgabe wurde gelöst!");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Parkhaus Anfänger-1");
  const int cells = cellsMoved(solution.moves), moves = static_cast<int>(solution.moves.size());
  char score[16];
  std::snprintf(score, sizeof score, "%06d", 1000 - 5 * moves - 2 * cells);
  EXPECT_THAT(driver.dump(), testing::HasSubstr(score));
  driver.close();
  EXPECT_EQ(driver.items("Spielzüge").size(), solution.moves.size());
  const ParkingMove first = *ParkingMove::parse(solution.moves.front());
  const char* words[] = {" links ", " rechts ", " hoch ", " runter "};
  EXPECT_EQ(driver.items("Spielzüge").front(), "Auto  " + std::to_string(first.vehicle) + "\t" +
                                                   words[static_cast<int>(first.direction)] +
                                                   std::to_string(first.count));
  EXPECT_FALSE(driver.info("Aufgabe lösen!").enabled) << "nothing left to solve";
}

TEST_F(ParkingWindow, HintsAndTakeBacksCostPointsAndChangeNothing) {
  const ParkingGrid start = window.workCase().grid;
  const auto [car, direction] = movableCar();
  ASSERT_NE(car, 0);
  drag(car, direction, 1);
  const ParkingGrid moved = window.workCase().grid;
  for (int k = 0; k < 3; ++k) driver.click("Zug vorschlagen");
  EXPECT_EQ(window.workCase().grid, moved);
  EXPECT_EQ(driver.text("Zähler"), "Autos: 1    Bewegungen: 1");
  EXPECT_EQ(window.moveList().size(), 1u);
  driver.click("Zug zurücknehmen");
  EXPECT_EQ(window.workCase().grid, start);
  EXPECT_EQ(window.score(), 1000 - 160);
  driver.set("Spielstufe", "Leicht");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window.score(), 840) << "another level keeps the running score";
  driver.click("Bestenliste");
  EXPECT_EQ(driver.title(), "Bestenliste: Parkhaus Leicht-1");
  driver.close();
  EXPECT_EQ(window.score(), 840) << "a look at the list keeps it too";
  driver.set("Spiel", "Leicht-2");
  EXPECT_EQ(window.score(), 1000);
}

TEST_F(ParkingWindow, TheSolverPlaysWithLockedButtonsAndReportsNoPoints) {
  driver.set("Spielstufe", "Sonderfall");
  driver.set("Spiel", "Sonderfall-Vorfahrt");
  // The car before the red one must drive out through the exit.
  const int leaver = 2;
  driver.click("Aufgabe lösen!");
  EXPECT_FALSE(driver.info("Zug vorschlagen").enabled);
  EXPECT_FALSE(driver.info("Spiel").enabled);
  bool left = false;
  while (driver.message().empty() && driver.hasRunningTimer()) {
    driver.tick();
    left = left || !window.workCase().vehicle(leaver).visible;
  }
  EXPECT_TRUE(left);
  ASSERT_EQ(driver.message(), "Die Aufgabe wurde gelöst!");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Parkhaus Sonderfall-Vorfahrt");
  driver.close();
  EXPECT_EQ(window.score(), 0);
  EXPECT_TRUE(window.workCase().solved);
  EXPECT_EQ(cellsMoved(window.moveList()), window.steps());

  // Taking everything back brings the car that left back onto the board.
  while (driver.info("Zug zurücknehmen").enabled) driver.click("Zug zurücknehmen");
  EXPECT_TRUE(window.workCase().vehicle(leaver).visible);
  EXPECT_FALSE(window.workCase().solved);
  EXPECT_EQ(driver.text("Zähler"), "Autos: 0    Bewegungen: 0");
}

TEST_F(ParkingWindow, EscStopsThePlaybackAndASecondEscCloses) {
  driver.set("Spielstufe", "Experte");
  driver.click("Aufgabe lösen!");
  driver.tick(3);
  driver.key("Esc");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.info("Zug vorschlagen").enabled);
  EXPECT_EQ(driver.windowCount(), 1);
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

struct ParkingWindowData : ::testing::Test {
  const platform::TemporaryFolder folder;
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
};

TEST_F(ParkingWindowData, ACaseWithoutTargetOrWayOutReportsAnError) {
  auto& window = driver.open<TFparken>(
      std::vector<std::string>{"CASE,Ohne-Ziel", "1,3,R,2,RED", "CASE,Ohne-Weg", "1,3,R,2,RED,R", "4,1,D,6,GRAY"});
  for (const char* title : {"Ohne-Ziel", "Ohne-Weg"}) {
    driver.set("Spiel", title);
    driver.click("Zug vorschlagen");
    EXPECT_EQ(driver.message(), "") << "a hint that finds nothing only costs its points";
    EXPECT_EQ(window.score(), 950);
    driver.click("Aufgabe lösen!");
    EXPECT_EQ(driver.message(), "Fehler") << title;
    driver.click("OK");
    EXPECT_EQ(driver.text("Zähler"), "Autos: 0    Bewegungen: 0");
  }
}

TEST_F(ParkingWindowData, AListWithoutValidCasesShowsAnEmptyBoard) {
  driver.open<TFparken>(std::vector<std::string>{"CASE,Kaputt", "1,x,R,2,RED,R"});
  EXPECT_TRUE(driver.items("Spielstufe").empty());
  EXPECT_TRUE(driver.items("Spiel").empty());
  for (const char* button : {"Zug zurücknehmen", "Zug vorschlagen", "Aufgabe lösen!"})
    EXPECT_FALSE(driver.info(button).enabled) << button;
  driver.mouse("Parkplatz", {200, 200});
  driver.resize({300, 200});
  EXPECT_EQ(driver.text("Zähler"), "Autos: 0    Bewegungen: 0");
}

}  // namespace
}  // namespace puzzles
