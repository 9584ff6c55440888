#include "puzzles/gridpuzzles/numbrix.h"

#include <gmock/gmock.h>

#include <set>

namespace puzzles {
namespace {

/// The boustrophedon path of an n by n grid: row 1 from left to right, row 2 back, and so on.
Grid snake(int n) {
  Grid grid;
  int number = 0;
  for (int row = 1; row <= n; ++row) {
    for (int i = 1; i <= n; ++i) grid.at(row % 2 ? i : n + 1 - i, row) = ++number;
  }
  return grid;
}

TEST(Numbrix, EveryGeneratedPuzzleIsAPathWithItsBorderGiven) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    platform::Random random(seed);
    const int size = 5 + static_cast<int>(seed % 4);
    const auto puzzle = generateNumbrix(size, random);
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(isNumbrixPath(puzzle->solution, size)) << "seed " << seed;
    std::set<int> numbers;
    for (int column = 1; column <= size; ++column) {
      for (int row = 1; row <= size; ++row) {
        numbers.insert(puzzle->solution.at(column, row));
        const bool border = column == 1 || row == 1 || column == size || row == size;
        EXPECT_EQ(puzzle->given.at(column, row), border ? puzzle->solution.at(column, row) : 0);
      }
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(size * size));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), size * size);
  }
}

TEST(Numbrix, AnyCompletePathCountsAndABrokenOneDoesNot) {
  Grid board = snake(5);
  EXPECT_TRUE(isNumbrixPath(board, 5));
  std::swap(board.at(1, 1), board.at(2, 1));  // 2 1 3: 1 and 2 still touch, but 2 and 3 do not
  EXPECT_FALSE(isNumbrixPath(board, 5));
  board = snake(5);
  board.at(3, 3) = 0;
  EXPECT_FALSE(isNumbrixPath(board, 5));
}

TEST(Numbrix, AClickStepsThroughTheNumbersNotOnTheBoard) {
  std::bitset<101> onBoard;
  onBoard.set(1).set(2).set(4);
  EXPECT_EQ(nextFreeNumber(0, onBoard, 2), 3);
  EXPECT_EQ(nextFreeNumber(3, onBoard, 3), 3);  // its own number is taken off the board before the click
  onBoard.set(3);
  EXPECT_EQ(nextFreeNumber(3, onBoard, 2), 0);  // after the largest free number the cell is empty
  EXPECT_EQ(nextFreeNumber(0, onBoard, 3), 5);
}

TEST(Numbrix, AStoppedSearchGivesNothing) {
  platform::Random random(3);
  EXPECT_FALSE(generateNumbrix(8, random, [](long long) { return true; }));
}

}  // namespace
}  // namespace puzzles
