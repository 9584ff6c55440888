#include "topics/functions/curves/level_picture.h"

#include <gtest/gtest.h>

#include <numbers>

#include "terms/term_state.h"

namespace topics::functions {
namespace {

using std::numbers::pi;

TEST(LevelPicture, ColoursTheScaleBandByBand) {
  const struct {
    double v;
    ui::Color expected;
  } cases[] = {
      {-41, ui::kBlack},   {-37, {0, 0, 25}}, {-20, {0, 0, 191}}, {-10, {0, 127, 255}}, {0, {127, 255, 127}},
      {10, {255, 127, 0}}, {20, {191, 0, 0}}, {37, {25, 0, 0}},   {40, ui::kBlack},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(levelColor(v), expected) << v;
  EXPECT_EQ(complexLevelColor(-37), ui::Color(0, 0, 23));
  EXPECT_EQ(complexLevelColor(37), ui::Color(23, 0, 0));
}

TEST(LevelPicture, TheColourCircleRunsThroughSixSectors) {
  EXPECT_EQ(maxwellColor(0), ui::Color(255, 0, 0));
  EXPECT_EQ(maxwellColor(pi / 3), ui::Color(255, 255, 0));
  EXPECT_EQ(maxwellColor(pi), ui::Color(0, 255, 255));
  EXPECT_EQ(maxwellColor(-pi / 3), ui::Color(255, 0, 255));
}

TEST(LevelPicture, ARealPictureShowsTheChosenView) {
  std::string equation;
  RealView view = RealView::Function;
  EXPECT_EQ(realLevelPicture("0", view, 35, equation)(1, 1), ui::Color(127, 255, 127));
  // The zero of f is painted as 1/0.0001, beyond the scale.
  view = RealView::Reciprocal;
  EXPECT_EQ(realLevelPicture("X", view, 35, equation)(0, 0), ui::kBlack);
  // df/dy of X*Y is X: at x = 0.5 and range 35 the value 5 lies in the band from 5 to 15.
  view = RealView::DerivativeY;
  EXPECT_EQ(realLevelPicture("X*Y", view, 35, equation)(0.5, 2), ui::Color(255, 255, 0));
  EXPECT_EQ(equation, "Z = X");
  view = RealView::DerivativeX;
  realLevelPicture("FOO(X)", view, 35, equation);
  EXPECT_EQ(view, RealView::Function);
}

TEST(LevelPicture, AComplexPictureIsBlackWhereTheFunctionIsUndefined) {
  EXPECT_EQ(complexLevelPicture("1/Z", ComplexView::Modulus, 35, false, 0)(0, 0), ui::kBlack);
  EXPECT_EQ(complexLevelPicture("Z", ComplexView::Phase, 35, true, 0)(1, 0), ui::Color(255, 0, 0));
  EXPECT_EQ(complexLevelPicture("Z", ComplexView::RealPart, 35, false, 0)(0, 3), ui::Color(127, 255, 127));
}

}  // namespace
}  // namespace topics::functions
