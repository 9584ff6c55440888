#include "topics/recreation/recreations/genaille_rods.h"

#include <gmock/gmock.h>

namespace topics::recreation {
namespace {

using testing::ElementsAre;

// The units digits of g·r + q, and the triangles that lead to the carry of the tens digit that each sum has.
TEST(GenailleRods, ABlockShowsItsUnitsDigitsAndOneTriangleForEachTensDigit) {
  struct Case {
    int g, r;
    std::vector<int> digits;
    std::vector<RodTriangle> triangles;
  };
  const Case cases[] = {
      {7, 3, {1, 2, 3}, {{0, 3, 2}}},
      {9, 3, {7, 8, 9}, {{0, 3, 2}}},
      {9, 4, {6, 7, 8, 9}, {{0, 4, 3}}},
      {8, 5, {0, 1, 2, 3, 4}, {{0, 5, 4}}},
      {6, 7, {2, 3, 4, 5, 6, 7, 8}, {{0, 7, 4}}},
      {9, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {{0, 9, 8}}},
      {4, 9, {6, 7, 8, 9, 0, 1, 2, 3, 4}, {{0, 4, 3}, {4, 9, 4}}},
  };
  for (const Case& c : cases) {
    const RodBlock block = rodBlock(c.g, c.r);
    EXPECT_EQ(block.digits, c.digits) << c.g << "·" << c.r;
    EXPECT_EQ(block.triangles, c.triangles) << c.g << "·" << c.r;
  }
}

TEST(GenailleRods, TheFactorsAreCutAndCheckedAsTheRodsNeedThem) {
  EXPECT_EQ(firstFactor("123456789012345"), "123456789012");
  EXPECT_EQ(firstFactor(""), "0");
  EXPECT_EQ(firstFactor("12a"), std::nullopt);
  EXPECT_EQ(firstFactor("-5"), std::nullopt);
  EXPECT_EQ(secondFactor(12), 2);
  for (const int reset : {0, 10, -3}) EXPECT_EQ(secondFactor(reset), 5) << reset;
}

}  // namespace
}  // namespace topics::recreation
