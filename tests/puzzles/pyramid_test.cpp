#include <gmock/gmock.h>

#include <cstdlib>

#include "puzzles/pyramid/number_pyramid.h"

namespace puzzles {
namespace {

PyramidEntries givenOf(const NumberPyramid& task) {
  PyramidEntries entries;
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    if (task.given[cell]) entries[cell] = task.values[cell];
  }
  return entries;
}

TEST(NumberPyramid, NumbersItsCellsFromTheTop) {
  EXPECT_EQ(cellsBelow(0), std::pair(1, 2));
  EXPECT_EQ(cellsBelow(2), std::pair(4, 5));
  EXPECT_EQ(cellsBelow(5), std::pair(8, 9));
  EXPECT_EQ(cellsBelow(14), std::pair(19, 20));
  EXPECT_EQ(pyramidRow(15), 5);
  EXPECT_EQ(pyramidColumn(15), 0);
  EXPECT_EQ(pyramidColumn(9), 3);
}

// In a pyramid of sums the top is the bottom row weighted with the binomial coefficients: 1 5 10 10 5 1.
TEST(NumberPyramid, DeducesASumPyramidFromItsBottomRow) {
  NumberPyramid task;
  task.operators.fill(PyramidOperator::Plus);
  PyramidEntries bottom;
  for (int i = 0; i < 6; ++i) bottom[15 + i] = i + 1;
  const PyramidEntries all = deduce(task, bottom);
  ASSERT_TRUE(all[0]);
  EXPECT_EQ(*all[0], 1 + 5 * 2 + 10 * 3 + 10 * 4 + 5 * 5 + 6);

  // Beside a zero a factor stays open: 0 = 0 · x for every x.
  task.operators[14] = PyramidOperator::Times;
  PyramidEntries open;
  open[14] = 0;
  open[19] = 0;
  EXPECT_FALSE(deduce(task, open)[20]);
}

TEST(NumberPyramid, GivesJustEnoughCellsForOneSolution) {
  const PyramidKind kinds[] = {PyramidKind::NaturalSums, PyramidKind::IntegerSums, PyramidKind::Differences,
                               PyramidKind::Mixed};
  for (const PyramidKind kind : kinds) {
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      platform::Random random(seed);
      const NumberPyramid task = makePyramid(kind, random);
      for (int top = 0; top < NumberPyramid::kUpperCells; ++top) {
        const auto [left, right] = cellsBelow(top);
        EXPECT_FALSE(task.given[top] && task.given[left] && task.given[right]) << seed;
        EXPECT_EQ(task.values[top], applyOperator(task.operators[top], task.values[left], task.values[right]));
      }
      const PyramidEntries solved = deduce(task, givenOf(task));
      for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
        ASSERT_TRUE(solved[cell]) << "seed " << seed << " cell " << cell;
        EXPECT_EQ(*solved[cell], task.values[cell]);
      }
      for (int cell = 0; cell < 3; ++cell) EXPECT_LT(std::llabs(task.values[cell]), 10000);
      for (int cell = 15; cell < 21; ++cell) {
        const long long value = task.values[cell];
        const auto [low, high] = kind == PyramidKind::IntegerSums ? std::pair(-20, 19)
                                 : kind == PyramidKind::Mixed     ? std::pair(1, 12)
                                                                  : std::pair(0, 19);
        EXPECT_TRUE(value >= low && value <= high) << value;
      }
    }
  }
}

TEST(NumberPyramid, JudgesAFillingByTheRules) {
  platform::Random random(7);
  const NumberPyramid task = makePyramid(PyramidKind::IntegerSums, random);
  PyramidEntries entries;
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) entries[cell] = task.values[cell];
  EXPECT_TRUE(fillsByTheRules(task, entries));
  entries[20] = *entries[20] + 1;
  EXPECT_FALSE(fillsByTheRules(task, entries));
  entries[20].reset();
  EXPECT_FALSE(fillsByTheRules(task, entries));

  // 2^32 · 2^32 is 2^64, not the 0 that 64-bit products would wrap it to.
  NumberPyramid products;
  products.operators.fill(PyramidOperator::Times);
  PyramidEntries wrapped;
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) wrapped[cell] = cell >= 15 ? 1LL << 32 : 0;
  EXPECT_FALSE(fillsByTheRules(products, wrapped));
}

}  // namespace
}  // namespace puzzles
