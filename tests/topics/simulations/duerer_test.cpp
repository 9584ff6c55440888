#include "topics/simulations/playful/duerer.h"

#include <gmock/gmock.h>

namespace topics::simulations {
namespace {

TEST(Duerer, SymmetriesOfTheSquare) {
  const Square4 turned = applySymmetry(kDuererSquare, Symmetry::QuarterTurn);
  EXPECT_EQ(turned, (Square4{{{13, 8, 12, 1}, {2, 11, 7, 14}, {3, 10, 6, 15}, {16, 5, 9, 4}}}));
  EXPECT_EQ(applySymmetry(kDuererSquare, Symmetry::HorizontalLine),
            (Square4{{{4, 15, 14, 1}, {9, 6, 7, 12}, {5, 10, 11, 8}, {16, 3, 2, 13}}}));
  Square4 square = kDuererSquare;
  for (int i = 0; i < 4; ++i) square = applySymmetry(square, Symmetry::QuarterTurn);
  EXPECT_EQ(square, kDuererSquare);
  EXPECT_EQ(applySymmetry(applySymmetry(kDuererSquare, Symmetry::HorizontalLine), Symmetry::VerticalLine),
            applySymmetry(turned, Symmetry::QuarterTurn));
  // Both diagonal reflections leave their diagonal in place.
  EXPECT_EQ(applySymmetry(kDuererSquare, Symmetry::MainDiagonal)[1][1], 10);
  EXPECT_EQ(applySymmetry(kDuererSquare, Symmetry::OtherDiagonal)[0][3], 13);
  EXPECT_EQ(applySymmetry(kDuererSquare, Symmetry::OtherDiagonal)[0][0], 1);
}

TEST(Duerer, EveryGroupAddsUpToTheMagicSumAfterEverySymmetry) {
  for (const Symmetry symmetry : {Symmetry::HorizontalLine, Symmetry::VerticalLine, Symmetry::QuarterTurn,
                                  Symmetry::MainDiagonal, Symmetry::OtherDiagonal}) {
    for (const Square4& square : {kDuererSquare, applySymmetry(kDuererSquare, symmetry)}) {
      for (std::size_t k = 1; k < kColourings.size(); ++k) {
        for (const int sum : groupSums(square, kColourings[k])) {
          EXPECT_TRUE(sum == 0 || sum == 34) << kColourings[k].name << " " << sum;
        }
      }
    }
  }
  EXPECT_EQ(groupSums(kDuererSquare, kColourings[1]), (std::array<int, 4>{34, 34, 34, 34}));
  EXPECT_EQ(groupSums(kDuererSquare, kColourings[0]), (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace topics::simulations
