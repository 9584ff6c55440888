#include "topics/functions/curves/contour.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::functions {
namespace {

/// All contour pixels of a level, as (column, row).
std::vector<std::pair<int, int>> pixels(const std::string& term, double level, const ContourArea& area) {
  std::vector<std::pair<int, int>> found;
  ContourScan scan(term, level, area);
  while (!scan.done()) {
    const int row = scan.row();
    for (const int column : scan.nextRow()) found.emplace_back(column, row);
  }
  return found;
}

TEST(Contour, FindsVerticalAndHorizontalLines) {
  const ContourArea area{-5, 5, -5, 5, 100, 100};
  // x = xmin + (j + 1)·0.1 passes 0 at column 49; every row has it.
  const auto vertical = pixels("X", 0, area);
  ASSERT_EQ(vertical.size(), 100u);
  for (const auto& [column, row] : vertical) EXPECT_EQ(column, 49);
  const auto horizontal = pixels("Y-1", 0, area);
  ASSERT_EQ(horizontal.size(), 100u);
  for (const auto& [column, row] : horizontal) EXPECT_EQ(row, 40);
}

TEST(Contour, CirclesOfTheRightRadius) {
  const ContourArea area{-2, 2, -2, 2, 200, 200};
  EXPECT_TRUE(pixels("X^2+Y^2", 0, area).empty());  // 0 counts as not negative, so the sign never changes
  for (const double level : {0.5, 1.0}) {
    const auto circle = pixels("X^2+Y^2", level, area);
    ASSERT_FALSE(circle.empty());
    for (const auto& [column, row] : circle) {
      const double x = -2 + (column + 1) * 0.02, y = 2 - (row + 1) * 0.02;
      EXPECT_NEAR(std::hypot(x, y), std::sqrt(level), 0.03);
    }
  }
}

TEST(Contour, UndefinedPointsSeparateNothing) { EXPECT_TRUE(pixels("LN(X)", -100, {-5, 5, -5, 5, 50, 50}).empty()); }

}  // namespace
}  // namespace topics::functions
