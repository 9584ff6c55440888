#include <gmock/gmock.h>

#include "base/backtracking.h"
#include "puzzles/solitaire/peg_board.h"

namespace puzzles {
namespace {

using base::Cell;

TEST(PegBoard, StartPositionsHoldTheirPegsOnTheCross) {
  const int pegs[] = {6, 9, 11, 17, 24, 16, 32};
  for (int index = 0; index < 7; ++index) {
    const PegBoard board = PegBoard::start(index);
    EXPECT_EQ(board.pegCount(), pegs[index]) << kPegStarts[index].name;
    for (const Cell corner : {Cell{0, 0}, Cell{1, 1}, Cell{5, 0}, Cell{6, 6}, Cell{0, 5}}) {
      EXPECT_EQ(board.at(corner), Hole::None) << kPegStarts[index].name;
    }
  }
  EXPECT_EQ(PegBoard::start(6).at(PegBoard::kCentre), Hole::Empty);
  EXPECT_THROW(PegBoard::fromRows({"XXXX", "", "", "", "", "", ""}), std::invalid_argument);
}

TEST(PegBoard, AllowsOnlyAStraightJumpOverAPegIntoAHole) {
  const PegBoard board = PegBoard::start(0);  // Kreuz
  struct Case {
    Cell from, to;
    bool allowed;
  };
  const Case cases[] = {
      {{3, 2}, {1, 2}, true},   // left over the peg at (2,2)
      {{3, 2}, {3, 0}, true},   // up over the peg at (3,1)
      {{3, 3}, {3, 5}, true},   // down over the peg at (3,4)
      {{2, 2}, {4, 4}, false},  // diagonally
      {{3, 1}, {3, 3}, false},  // into a peg
      {{3, 0}, {3, 2}, false},  // from a hole
      {{0, 0}, {2, 0}, false},  // from no hole
      {{4, 2}, {6, 2}, false},  // over a hole
      {{2, 2}, {4, 2}, false},  // into a peg
      {{3, 4}, {3, 6}, false},  // over a hole
      {{3, 4}, {3, 7}, false},  // off the board
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board.jumpBetween(c.from, c.to).has_value(), c.allowed) << c.from.column << c.from.row;
  }
  const PegBoard after = board.after(*board.jumpBetween({3, 2}, {3, 0}));
  EXPECT_EQ(after.pegCount(), 5);
  EXPECT_EQ(after.at({3, 1}), Hole::Empty);
  EXPECT_EQ(after.at({3, 0}), Hole::Peg);
  PegBoard back = after;
  back.unjump({{3, 2}, {3, 0}});
  EXPECT_EQ(back, board);
}

TEST(PegBoard, EditingCyclesHolePegAndNoHole) {
  PegBoard board = PegBoard::start(0);
  board.cycle({0, 0});
  EXPECT_EQ(board.at({0, 0}), Hole::Empty);  // the board grows beyond the cross
  board.cycle({0, 0});
  EXPECT_EQ(board.at({0, 0}), Hole::Peg);
  board.cycle({0, 0});
  EXPECT_EQ(board.at({0, 0}), Hole::None);
  board.cycle({9, 9});
  EXPECT_EQ(board, PegBoard::start(0));
}

TEST(PegBoard, JudgesTheEndOfAGame) {
  const auto judged = [](std::array<std::string_view, 7> rows) { return endOfGameText(PegBoard::fromRows(rows)); };
  EXPECT_EQ(judged({"..X.X..", "..ooo..", "ooooooo", "ooooooo", "ooooooo", "..ooo..", "..X.X.."}),
            "Kein Zug mehr möglich. Du hast 4 Steine übrig!\nNicht besonders gut!");
  EXPECT_EQ(judged({"..X.X..", "..ooo..", "ooooooo", "ooooooo", "ooooooo", "..ooo..", "..ooo.."}),
            "Kein Zug mehr möglich. Du hast 2 Steine übrig!\nNicht schlecht!");
  EXPECT_EQ(judged({"..ooo..", "..ooo..", "ooooooo", "oooXooo", "ooooooo", "..ooo..", "..ooo.."}),
            "Kein Zug mehr möglich. Du hast 1 Steine übrig!\nGratulation!");
  EXPECT_EQ(judged({"..ooo..", "..ooo..", "ooooooo", "Xoooooo", "ooooooo", "..ooo..", "..ooo.."}),
            "Kein Zug mehr möglich. Du hast 1 Steine übrig!\nKeine Lösung gefunden!");
}

// Every start position is solvable; a solution takes one jump fewer than there are pegs, since each jump removes one.
// The full board needs 31, as is well known, and ends with its one peg in the centre.
TEST(PegSearch, SolvesEveryStartPositionToOnePegInTheCentre) {
  for (int index = 0; index < 7; ++index) {
    const PegBoard start = PegBoard::start(index);
    const auto solution = base::solve(PegSearch{start, {}});
    ASSERT_TRUE(solution) << kPegStarts[index].name;
    EXPECT_EQ(static_cast<int>(solution->path.size()), start.pegCount() - 1) << kPegStarts[index].name;
    PegBoard replayed = start;
    for (const PegJump& jump : solution->path) {
      ASSERT_TRUE(replayed.jumpBetween(jump.from, jump.to)) << kPegStarts[index].name;
      replayed.jump(jump);
    }
    EXPECT_TRUE(replayed.solved()) << kPegStarts[index].name;
  }
}

TEST(PegSearch, FindsTheCrossSolutionInItsOrderAndSeesADeadEnd) {
  const auto cross = base::solve(PegSearch{PegBoard::start(0), {}});
  ASSERT_TRUE(cross);
  EXPECT_EQ(jumpText(cross->path.front()), "Zug von (4,3) nach (6,3)");
  EXPECT_EQ(jumpText(cross->path.back()), "Zug von (4,2) nach (4,4)");

  // Two pegs side by side off the centre line can never bring one peg into the centre.
  const PegBoard stuck =
      PegBoard::fromRows({"..XXo..", "..ooo..", "ooooooo", "ooooooo", "ooooooo", "..ooo..", "..ooo.."});
  EXPECT_FALSE(base::solve(PegSearch{stuck, {}}));
}

TEST(PegSearch, CanBeStoppedAndCountsItsSteps) {
  long long lastSeen = 0;
  const auto stopped = base::countSolutions(PegSearch{PegBoard::start(6), {}}, 1, [&](long long steps) {
    lastSeen = steps;
    return true;
  });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.first);
  EXPECT_GT(lastSeen, 0);
}

}  // namespace
}  // namespace puzzles
