#include "topics/simulations/playful/magic_square.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/globals.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "platform/ui/grid.h"
#include "support/override.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

TEST(MagicSquare, OrderFourForAGivenSum) {
  EXPECT_EQ(magicSquare4(100, 0, 0),
            (Square4x4{{{24, 27, 32, 17}, {31, 18, 23, 28}, {19, 34, 25, 22}, {26, 21, 20, 33}}}));
  EXPECT_EQ(magicSquare4(30, 0, 0), (Square4x4{{{7, 10, 13, 0}, {12, 1, 6, 11}, {2, 15, 8, 5}, {9, 4, 3, 14}}}));
  EXPECT_LE(magicQuotient(37), 1);
  EXPECT_EQ(magicQuotient(38), 2);
  for (const long long m : {100LL, 30LL, 31LL, 29LL, -7LL, 2000000000LL}) {
    for (const auto& [b, c] : {std::pair{0LL, 0LL}, {3LL, 5LL}, {11LL, 2LL}}) {
      const Square4x4 four = magicSquare4(m, b, c);
      std::vector<long long> sums(10, 0);
      for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
          sums[i] += four[i][j];
          sums[4 + j] += four[i][j];
        }
        sums[8] += four[i][i];
        sums[9] += four[i][3 - i];
      }
      EXPECT_THAT(sums, testing::Each(m)) << m << " " << b << " " << c;
    }
  }
}

TEST(MagicSquare, EveryOrderFromThreeToTwentyIsMagic) {
  for (int n = 3; n <= 20; ++n) {
    const Square s = magicSquare(n);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(n));
    std::vector<int> values;
    for (const auto& column : s) values.insert(values.end(), column.begin(), column.end());
    std::ranges::sort(values);
    std::vector<int> expected(n * n);
    for (int i = 0; i < n * n; ++i) expected[i] = i + 1;
    EXPECT_EQ(values, expected) << n;
    EXPECT_THAT(lineSums(s), testing::Each(n * (n * n + 1LL) / 2)) << n;
  }
  EXPECT_TRUE(magicSquare(2).empty());
  EXPECT_TRUE(magicSquare(21).empty());
}

TEST(MagicSquare, OrderThreeStartsInTheMiddleColumn) {
  const Square s = magicSquare(3);
  EXPECT_EQ(s[0][1], 1);
  EXPECT_EQ(s[1][1], 5);
  EXPECT_EQ(s[2][1], 9);
  EXPECT_EQ(lineSums(magicSquare(6)).front(), 111);
}

TEST(MagicSquare, MixingKeepsRowAndColumnSums) {
  platform::Random random(12);
  for (const int n : {3, 8, 10, 15}) {
    Square s = magicSquare(n);
    mixSquare(s, random);
    const std::vector<long long> sums = lineSums(s);
    EXPECT_THAT(std::vector<long long>(sums.begin(), sums.end() - 2), testing::Each(n * (n * n + 1LL) / 2)) << n;
  }
}

}  // namespace
}  // namespace topics::simulations

namespace topics::simulations {
namespace {

class MagicSquareWindow : public testing::Test {
 protected:
  MagicSquareWindow() { driver.open<TForm10>(); }

  support::Override<int> page{base::seitenwahl, 3};
  ui::Driver driver;
};

TEST_F(MagicSquareWindow, CopiesTheOrderFourSquaresAsText) {
  driver.set("Magische Zahl", "30");
  driver.key("Enter");
  driver.menu("Datei > Kopieren");
  const platform::Lines lines = platform::splitLines(ui::clipboard::text());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Magisches Quadrat mit Summe 30");
  EXPECT_EQ(lines[1], "7\t10\t13\t0\t\t");
  EXPECT_EQ(lines[5], "\t\t\t\t\t");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], lines[1]) << "no shift below a magic sum of 38";

  driver.set("Magische Zahl", "zehn");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„zehn“ ist für magische Zahl keine ganze Zahl.");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Summen"), "");  // no squares of the last sum stay
}

TEST_F(MagicSquareWindow, ConstructedSquareKeepsItsSumsWhenRowsAreDragged) {
  driver.set("Ordnung", 6);
  ui::Grid& grid = dynamic_cast<ui::Grid&>(*driver.info("Quadrat der Ordnung n").control);
  const std::string third = grid.cell(1, 3);
  driver.drag(grid, grid.cellRect({0, 3}).center(), grid.cellRect({0, 1}).center());
  EXPECT_EQ(grid.cell(1, 1), third);
  driver.menu("Datei > Kopieren");
  const platform::Lines lines = platform::splitLines(ui::clipboard::text());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Magisches Quadrat der Ordnung 6");
  for (int row = 1; row <= 6; ++row) {
    const platform::Lines cells = platform::split(lines[row], '\t');
    int sum = 0;
    for (const std::string& cell : cells) sum += cell.empty() ? 0 : std::stoi(cell);
    EXPECT_EQ(sum, 111) << lines[row];
  }
}

}  // namespace
}  // namespace topics::simulations
