#include "games/minesweeper/minesweeper.h"

#include <gtest/gtest.h>

#include "games/minesweeper/minesweeper_window.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

constexpr int kLast = MineField::kSize - 1;

/// The mines of the first `count` cells of the top row and on the second row below them; 40 takes rows 0 to 2.
std::vector<std::pair<int, int>> topRows(int count) {
  std::vector<std::pair<int, int>> mines;
  for (int i = 0; i < count; ++i) mines.push_back({i % MineField::kSize, i / MineField::kSize});
  return mines;
}

TEST(MineField, CountsTheMinesAmongTheNeighbours) {
  const MineField field({{0, 0}, {2, 0}, {5, 5}});
  EXPECT_EQ(field.at(1, 0).value, 2);  // between two mines
  EXPECT_EQ(field.at(1, 1).value, 2);
  EXPECT_EQ(field.at(0, 1).value, 1);
  EXPECT_EQ(field.at(3, 1).value, 1);
  EXPECT_EQ(field.at(4, 4).value, 1);
  EXPECT_EQ(field.at(6, 6).value, 1);
  EXPECT_EQ(field.at(7, 7).value, 0);
  EXPECT_TRUE(field.at(5, 5).isMine());
  EXPECT_EQ(field.mines(), 3);
}

TEST(MineField, ARandomFieldHasItsMinesAndMatchingNumbers) {
  platform::Random random(7);
  const MineField field = MineField::random(random);
  int mines = 0;
  for (int c = 0; c <= kLast; ++c) {
    for (int r = 0; r <= kLast; ++r) {
      if (field.at(c, r).isMine()) {
        ++mines;
        continue;
      }
      int around = 0;
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) around += field.contains(c + dc, r + dr) && field.at(c + dc, r + dr).isMine();
      }
      EXPECT_EQ(field.at(c, r).value, around) << c << " " << r;
    }
  }
  EXPECT_EQ(mines, 40);
  EXPECT_EQ(field.minesLeft(), 40);
}

TEST(MineField, AnEmptyCellOpensItsWholeRegionAndItsNumberedBorder) {
  MineField field({{0, 0}, {kLast, kLast}});
  field.uncover(8, 8);
  EXPECT_FALSE(field.lost());
  for (int c = 0; c <= kLast; ++c) {
    for (int r = 0; r <= kLast; ++r) EXPECT_EQ(field.at(c, r).uncovered, !field.at(c, r).isMine()) << c << " " << r;
  }
  EXPECT_EQ(field.at(1, 1).value, 1);
  EXPECT_EQ(field.at(8, 8).value, MineCell::kOpened);
}

TEST(MineField, AnOpenedRegionTakesBackWrongFlagsSoThatTheGameCanStillBeWon) {
  MineField field({{0, 0}});
  field.toggleFlag(9, 9);  // wrong, inside the empty region
  field.toggleFlag(0, 0);  // right
  EXPECT_FALSE(field.won());
  field.uncover(5, 5);
  EXPECT_FALSE(field.at(9, 9).flagged);
  EXPECT_TRUE(field.at(9, 9).uncovered);
  EXPECT_TRUE(field.won());  // the one flag left lies on the one mine
}

TEST(MineField, ExactlyAllMinesFlaggedWinsAndAWrongFlagDoesNot) {
  MineField right(topRows(40));
  for (const auto& [c, r] : topRows(40)) right.toggleFlag(c, r);
  EXPECT_TRUE(right.won());
  EXPECT_TRUE(right.at(kLast, kLast).uncovered);

  MineField wrong(topRows(40));
  for (const auto& [c, r] : topRows(39)) wrong.toggleFlag(c, r);
  wrong.toggleFlag(kLast, kLast);
  EXPECT_FALSE(wrong.won());
  EXPECT_EQ(wrong.minesLeft(), 0);
}

TEST(MineField, TheCountOfMinesLeftNeverFallsBelowZero) {
  MineField field(topRows(40));
  field.toggleFlag(kLast, kLast);  // on a safe cell
  for (const auto& [c, r] : topRows(40)) field.toggleFlag(c, r);
  EXPECT_FALSE(field.won());
  EXPECT_EQ(field.minesLeft(), 0);
  field.toggleFlag(0, 0);
  EXPECT_EQ(field.minesLeft(), 0);
  field.toggleFlag(1, 0);
  EXPECT_EQ(field.minesLeft(), 1);
}

TEST(MineField, AMineLosesAndShowsTheWrongFlags) {
  MineField field({{0, 0}, {3, 3}});
  field.toggleFlag(3, 3);
  field.toggleFlag(1, 0);  // on a safe cell
  field.uncover(0, 0);
  EXPECT_TRUE(field.lost());
  EXPECT_EQ(field.at(0, 0).value, MineCell::kExploded);
  EXPECT_EQ(field.at(1, 0).value, MineCell::kWrongFlag);
  EXPECT_TRUE(field.at(3, 3).flagged);
  EXPECT_TRUE(field.at(9, 9).uncovered);
  field.uncover(5, 5);  // nothing more happens after the end
  field.toggleFlag(6, 6);
  EXPECT_FALSE(field.at(6, 6).flagged);
}

TEST(MineField, FlagsAreRefusedOnUncoveredCellsAndBlockUncovering) {
  MineField field({{0, 0}, {kLast, kLast}});
  field.uncover(1, 0);
  ASSERT_TRUE(field.at(1, 0).uncovered);
  field.toggleFlag(1, 0);
  EXPECT_FALSE(field.at(1, 0).flagged);
  EXPECT_EQ(field.minesLeft(), 2);
  field.toggleFlag(0, 0);
  field.toggleFlag(0, 0);
  field.toggleFlag(0, 1);
  field.uncover(0, 1);
  EXPECT_FALSE(field.at(0, 1).uncovered);
  field.uncover(-1, 20);  // outside: nothing
  EXPECT_FALSE(field.over());
}

TEST(MinesweeperWindow, StartsWithAFreshFieldAndAStoppedClock) {
  ui::Driver driver;
  EXPECT_EQ(driver.open<TMinensucher>().title(), "Minensucher  -  Zorvanix");
  EXPECT_EQ(driver.text("Minen"), "Minen 40");
  EXPECT_EQ(driver.text("Zeit"), "Zeit 0 s");
  EXPECT_EQ(driver.text("Meldung"), "Die Minensuche beginnt!");
  EXPECT_FALSE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace games
