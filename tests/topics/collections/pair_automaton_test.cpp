#include "topics/collections/mixed/pair_automaton.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

CellRow cells(std::string_view shown, int n) {
  CellRow row(n + 8, 0);
  for (std::size_t k = 0; k < shown.size(); ++k) row[k + 1] = shown[k] == '1';
  return row;
}

std::string shown(const CellRow& row, int n) {
  std::string text;
  for (int k = 1; k <= n; ++k) text += row[k] ? '1' : '0';
  return text;
}

TEST(PairAutomaton, TheRuleBitsAreTheNewPairsOf11_10_01_00) {
  const int n = 8;
  // Rule 210 = 11 01 00 10: 11 stays, 10 becomes 01, 01 becomes 00 and 00 becomes 10.
  EXPECT_EQ(shown(nextGeneration(cells("11100100", n), 210, 1, n), n), "11010010");
  // In even generations the pairs start at cell 2, and cell 1 becomes 0; cell 9, beyond the edge, is empty.
  EXPECT_EQ(shown(nextGeneration(cells("11111111", n), 210, 2, n), n), "01111110");
  EXPECT_EQ(shown(nextGeneration(cells("10110100", n), 228, 1, n), n), "10110100");
  EXPECT_EQ(shown(nextGeneration(cells("10110100", n), 228, 2, n), n), "00110100");
  EXPECT_EQ(shown(nextGeneration(cells("10110100", n), 0, 1, n), n), "00000000");
  EXPECT_EQ(shown(nextGeneration(cells("00000000", n), 255, 1, n), n), "11111111");
  EXPECT_EQ(shown(nextGeneration(cells("00000000", n), 255, 2, n), n), "01111111");
}

TEST(PairAutomaton, StartRowsAndRowsOfAnyWidth) {
  platform::Random random(7);
  EXPECT_EQ(automatonCells(988), 124);
  EXPECT_EQ(shown(startRow(StartRow::OneMiddle, 8, random), 8), "00010000");
  EXPECT_EQ(shown(startRow(StartRow::OneLeft, 8, random), 8), "10000000");
  EXPECT_EQ(shown(startRow(StartRow::TwoLeft, 8, random), 8), "01100000");
  EXPECT_EQ(shown(startRow(StartRow::TwoMiddle, 8, random), 8), "00011000");
  // A picture wider than 1950 pixels still has room for the pairs beyond its right edge.
  const int n = automatonCells(4000);
  CellRow row = startRow(StartRow::Random, n, random);
  for (int g = 1; g <= 5; ++g) row = nextGeneration(row, 255, g, n);
  EXPECT_EQ(std::count(row.begin() + 2, row.begin() + n + 1, 1), n - 1);
}

TEST(PairAutomaton, TheDiagramCellsShowTheRuleBits) {
  EXPECT_EQ(bitText(210), "11010010");
  EXPECT_EQ(bitText(0), "00000000");
  EXPECT_EQ(ruleBitAt(10, 60), 7);
  EXPECT_EQ(ruleBitAt(30, 60), 6);
  EXPECT_EQ(ruleBitAt(200, 60), 1);
  EXPECT_EQ(ruleBitAt(210, 60), 0);
  EXPECT_EQ(ruleBitAt(22, 60), -1);  // between the cells of a pair
  EXPECT_EQ(ruleBitAt(30, 10), -1);  // the old pairs above
}

TEST(PairAutomatonPage, AClickOnTheDiagramInvertsARuleBit) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kPairAutomaton);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_EQ(driver.text("Regel"), "210");
  driver.mouse("Regeldiagramm", {30, 60});
  EXPECT_EQ(driver.text("Regel"), "146");
  driver.mouse("Regeldiagramm", {30, 30});
  EXPECT_EQ(driver.text("Regel"), "146");
}

}  // namespace
}  // namespace topics::collections
