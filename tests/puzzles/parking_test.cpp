#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/resources.h"
#include "puzzles/parking/parking_case.h"
#include "puzzles/parking/parking_generator.h"
#include "puzzles/parking/parking_solver.h"

namespace puzzles {
namespace {

ParkingCase only(const std::vector<std::string>& lines) {
  const std::vector<ParkingCase> cases = loadCases(lines);
  EXPECT_EQ(cases.size(), 1u);
  return cases.empty() ? ParkingCase{} : cases.front();
}

/// Plays move texts on a copy of the case's grid; false as soon as one cannot be made.
bool replay(const ParkingCase& start, const std::vector<std::string>& moves, ParkingGrid& grid) {
  grid = start.grid;
  for (const std::string& text : moves) {
    const auto move = ParkingMove::parse(text);
    if (!move || !applyMove(start, *move, grid)) return false;
  }
  return true;
}

bool solves(const ParkingCase& start, const std::vector<std::string>& moves) {
  ParkingGrid grid;
  return replay(start, moves, grid) && findVehicle(start.target, grid) == std::pair{start.exitCol, start.exitRow};
}

/// The fewest cells by an independent search over every single-cell move, with the same exit rule.
int fewestCells(const ParkingCase& start) {
  std::map<ParkingGrid, int, decltype([](const ParkingGrid& a, const ParkingGrid& b) { return a.cells < b.cells; })>
      seen{{start.grid, 0}};
  std::vector<ParkingGrid> layer{start.grid};
  for (int depth = 0; !layer.empty(); ++depth) {
    std::vector<ParkingGrid> next;
    for (const ParkingGrid& grid : layer) {
      if (findVehicle(start.target, grid) == std::pair{start.exitCol, start.exitRow}) return depth;
      for (int v = 1; v <= start.vehicleCount(); ++v) {
        for (const Drive side : {Drive::Left, Drive::Right, Drive::Up, Drive::Down}) {
          ParkingGrid moved = grid;
          if (applyMove(start, {v, side, 1}, moved) && seen.emplace(moved, depth + 1).second) next.push_back(moved);
        }
      }
    }
    layer = std::move(next);
  }
  return -1;
}

TEST(ParkingCases, ReadFieldsVehiclesColoursAndExits) {
  const ParkingCase c =
      only({"; a comment", "", "CASE,Leicht-1 more", "1,3,R,2,red,R", "3,1,d,3,LtBlue", "5,5,X,2,nonsense"});
  EXPECT_EQ(c.title, "Leicht-1");
  ASSERT_EQ(c.vehicleCount(), 3);
  EXPECT_EQ(c.target, 1);
  EXPECT_EQ(c.exitSide, Drive::Right);
  EXPECT_EQ(std::pair(c.exitCol, c.exitRow), std::pair(5, 3));
  EXPECT_EQ(c.vehicle(1).color, ui::Color(255, 0, 0));
  EXPECT_EQ(c.vehicle(2).color, ui::Color(0, 238, 225));
  EXPECT_FALSE(c.vehicle(2).horizontal());
  EXPECT_EQ(c.vehicle(3).orientation, Drive::Left) << "an unknown letter keeps the start value";
  EXPECT_EQ(c.vehicle(3).color, ui::Color(128, 0, 0));
  EXPECT_EQ(c.grid.at(3, 3), 2);
  EXPECT_EQ(c.grid.at(6, 5), 3);
  EXPECT_EQ(c.grid.at(4, 4), 0);
}

TEST(ParkingCases, ExitAnchorsFollowSideAndLength) {
  struct Row {
    std::string line;
    Drive side;
    int col, row;
  } rows[] = {
      {"1,3,R,3,RED,R", Drive::Right, 4, 3}, {"4,2,L,2,RED,L", Drive::Left, 1, 2},
      {"2,4,U,2,RED,up", Drive::Up, 2, 1},   {"5,1,D,3,RED,D", Drive::Down, 5, 4},
      {"1,3,R,2,RED,x", Drive::Right, 5, 3}, {"1,3,R,2,RED ", Drive::Right, 5, 3},
  };
  for (const Row& r : rows) {
    const ParkingCase c = only({"CASE,T", r.line});
    EXPECT_EQ(c.target, 1) << r.line;
    EXPECT_EQ(c.exitSide, r.side) << r.line;
    EXPECT_EQ(std::pair(c.exitCol, c.exitRow), std::pair(r.col, r.row)) << r.line;
  }
  EXPECT_EQ(only({"CASE,T", "1,3,R,2,RED"}).target, 0) << "no sixth field, no target";
}

TEST(ParkingCases, ABadCaseIsDroppedAndTheNextMovesUp) {
  const std::vector<ParkingCase> cases = loadCases({
      "1,1,R,2,RED",  // before any case
      "CASE,Gut-1",
      "1,3,R,2,RED,R",
      "CASE,Lücke",
      "1 ,3,R,2,RED,R",  // the row reads as empty
      "CASE,Überlappung",
      "1,3,R,2,RED,R",
      "2,2,D,2,BLUE",
      "CASE,Rand",
      "5,3,R,3,RED,R",
      "CASE,Buchstaben",
      "a,3,R,2,RED,R",
      "CASE,Gut-2",
      "2,2,D,2,BLUE",
      "3,3,R,2,RED,R",
      "; done",
  });
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[0].title, "Gut-1");
  EXPECT_EQ(cases[1].title, "Gut-2");
  EXPECT_EQ(cases[1].target, 2);
  EXPECT_TRUE(loadCases({}).empty());
  EXPECT_TRUE(loadCases({"1,3,R,2,RED,R"}).empty());

  std::vector<std::string> crowded{"CASE,Voll"};
  for (int k = 0; k < 18; ++k)
    crowded.push_back(std::to_string(k % 6 + 1) + "," + std::to_string(k / 6 + 1) + ",D,1,GRAY");
  EXPECT_EQ(only(crowded).vehicleCount(), kMaxVehicles) << "lines beyond the sixteenth car are ignored";
}

TEST(ParkingCases, PlacingFailsOnTheEdgeAndOnAnotherCarAndLeavesTheGrid) {
  ParkingCase c = only({"CASE,T", "1,3,R,2,RED,R", "3,2,D,2,BLUE"});
  const ParkingGrid before = c.grid;
  c.vehicle(1).col = 2;  // onto the blue car's cell (3, 3)
  EXPECT_FALSE(c.placeVehicle(1, true));
  c.vehicle(1).col = 6;  // half off the board
  EXPECT_FALSE(c.placeVehicle(1, true));
  EXPECT_EQ(c.grid, before);
  c.removeVehicle(2);
  c.vehicle(1).col = 5;
  EXPECT_TRUE(c.placeVehicle(1, true));
  EXPECT_TRUE(c.solved);
  const BoardGeometry g = BoardGeometry::forSide(480);
  EXPECT_EQ(g.cellSize, 80);
  EXPECT_EQ(g.gap, 4);
  EXPECT_EQ(g.vehicleRect(c.vehicle(1)), ui::Rect::fromSize(4 * 80 + 5, 2 * 80 + 5, 156, 76));
}

TEST(ParkingSolver, FindsTheFewestCellsAndMergesTheMovesOfOneCar) {
  // Already there, one cell away, and walled in.
  EXPECT_TRUE(solveParking(only({"CASE,T", "5,3,R,2,RED,R"})).moves.empty());
  EXPECT_EQ(solveParking(only({"CASE,T", "5,3,R,2,RED,R"})).end, SearchEnd::Solved);
  EXPECT_THAT(solveParking(only({"CASE,T", "4,3,R,2,RED,R"})).moves, testing::ElementsAre("AR1"));
  EXPECT_EQ(solveParking(only({"CASE,T", "1,3,R,2,RED,R", "4,1,D,6,GRAY"})).end, SearchEnd::NoSolution);
  EXPECT_EQ(solveParking(only({"CASE,T", "1,3,R,2,RED"})).end, SearchEnd::NoSolution) << "no target";

  // The blue truck bars column 4 and must go down three cells; the red car goes four.
  const ParkingCase c = only({"CASE,T", "1,3,R,2,RED,R", "4,1,D,3,BLUE"});
  const ParkingSolution s = solveParking(c);
  ASSERT_EQ(s.end, SearchEnd::Solved);
  EXPECT_THAT(s.moves, testing::ElementsAre("BD3", "AR4"));

  int stopped = 0;
  EXPECT_EQ(solveParking(c, [&] { return ++stopped < 2; }).end, SearchEnd::Stopped);
}

TEST(ParkingSolver, CompactionJoinsMovesAroundAnIndependentOne) {
  const ParkingCase c = only({"CASE,T", "1,3,R,2,RED,R", "1,6,R,2,BLUE", "6,1,D,2,GRAY"});
  std::vector<std::string> moves{"AR1", "BR2", "AR2", "CD1"};
  compactSolution(c, moves);
  EXPECT_THAT(moves, testing::ElementsAre("BR2", "AR3", "CD1"));
  EXPECT_EQ(cellsMoved(moves), 6);
}

TEST(ParkingSolver, ACarFacingTheExitDrivesOutAndOthersDoNot) {
  // The green car stands in the red car's way and faces the exit: it leaves; facing left it bars the way.
  for (const auto& [facing, solvable] : {std::pair{"R", true}, std::pair{"L", false}}) {
    const ParkingCase c = only({"CASE,T", "1,3,R,2,RED,R", std::string("3,3,") + facing + ",2,GREEN"});
    const ParkingSolution s = solveParking(c);
    EXPECT_EQ(s.end == SearchEnd::Solved, solvable) << facing;
    if (solvable) {
      EXPECT_THAT(s.moves, testing::ElementsAre("BR2", "AR4"));
      EXPECT_TRUE(solves(c, s.moves));
    }
  }
  EXPECT_EQ(stateHash("AB"), 4 * 1 + 2);
  EXPECT_EQ(stateHash(std::string(20, 'G')), 1431655763) << "7 (4^20 - 1) / 3 modulo 2^32";
}

/// Every case of a list is solved by the search in the fewest cells that an independent search finds.
void expectShortestSolutions(const std::vector<ParkingCase>& cases) {
  for (const ParkingCase& c : cases) {
    const ParkingSolution s = solveParking(c);
    ASSERT_EQ(s.end, SearchEnd::Solved) << c.title;
    EXPECT_TRUE(solves(c, s.moves)) << c.title;
    EXPECT_EQ(cellsMoved(s.moves), fewestCells(c)) << c.title;
    EXPECT_GT(cellsMoved(s.moves), 0) << c.title;
  }
}

TEST(ParkingTasks, TheShippedListIsSolvedShortestAndGrowsHarder) {
  const std::vector<ParkingCase> cases = loadCases(base::textlisteladen("parken"));
  ASSERT_GE(cases.size(), 40u);
  ASSERT_LE(cases.size(), static_cast<std::size_t>(kMaxCases));
  expectShortestSolutions(cases);
  std::set<std::string> titles;
  std::set<Drive> exits;
  for (const ParkingCase& c : cases) {
    EXPECT_TRUE(titles.insert(c.title).second) << c.title;
    exits.insert(c.exitSide);
    EXPECT_EQ(c.vehicle(c.target).color, ui::Color(255, 0, 0)) << "the red car is the target";
  }
  EXPECT_EQ(exits.size(), 4u);
  // The first case of a level is no harder than the last of the next.
  for (const ParkingLevel& level : parkingLevels()) {
    for (const ParkingCase& c : cases) {
      if (c.title.rfind(std::string(level.name) + "-", 0) != 0) continue;
      const int cells = cellsMoved(solveParking(c).moves);
      EXPECT_GE(cells, level.least) << c.title;
      EXPECT_LE(cells, level.most) << c.title;
    }
  }
}

TEST(ParkingTasks, GeneratedTasksFromSeveralSeedsHaveTheirStatedLength) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    platform::Random random(seed);
    for (const auto& [least, most, truck, leaver] :
         {std::tuple{5, 9, false, false}, {25, 35, false, false}, {12, 24, true, false}, {8, 30, false, true}}) {
      const auto task = generateParkingTask(random, least, most, truck, leaver);
      ASSERT_TRUE(task) << seed;
      EXPECT_THAT(task->steps, testing::AllOf(testing::Ge(least), testing::Le(most)));
      for (const ParkingTask& image : {*task, task->mirrored(), task->transposed(), task->mirrored().transposed()}) {
        const ParkingCase c = only(image.lines("T"));
        EXPECT_EQ(fewestCells(c), task->steps) << seed << " " << least;
        EXPECT_EQ(cellsMoved(solveParking(c).moves), task->steps);
      }
    }
  }
}

}  // namespace
}  // namespace puzzles
