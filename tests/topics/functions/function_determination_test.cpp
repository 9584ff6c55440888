#include "topics/functions/analysis/function_determination.h"

#include <gmock/gmock.h>

#include <numbers>

#include "terms/term.h"

namespace topics::functions {
namespace {

using Points = std::array<ui::Vec2, 3>;
constexpr Points kStart = {{{1, 2}, {-2, 3}, {3, 1}}};

TEST(FunctionDetermination, EachTypeUsesOneTwoOrThreePoints) {
  int counts[4] = {};
  for (int type = 0; type < kFunctionTypes; ++type) ++counts[pointCount(type)];
  EXPECT_EQ(counts[1], 9);
  EXPECT_EQ(counts[3], 4);
  EXPECT_EQ(counts[2], 20);
}

TEST(FunctionDetermination, TermsThroughTheGivenPoints) {
  struct Case {
    int type;
    Points points;
    std::optional<std::string> term;
  };
  constexpr double pi = std::numbers::pi;
  const Case cases[] = {
      {1, kStart, "-0.333*X+2.333"},
      {0, {{{2, 3}}}, "1.5*X"},
      {2, {{{1, 2}, {-1, 5}}}, std::nullopt},  // x² is the same at both points
      {5, {{{0, 1}, {1, 4}}}, "X^2+2*X+1"},
      {6, {{{0, 1}}}, std::nullopt},
      {7, {{{1, 3}, {0, 1}}}, std::nullopt},
      {7, {{{1, 3}, {2, 2}}}, "2/X+1"},
      {15, {{{1, 1}}}, "SIN(1.571*X)"},
      {15, {{{1, 1.5}}}, std::nullopt},
      {18, {{{0, 1}, {1, 0}, {2, 1}}}, "1*X^2-2*X+1"},
      {18, {{{1, 0}, {1, 1}, {1, 2}}}, std::nullopt},  // on one vertical line
      {21, kStart, "-0.0167*X^3-0.2833*X+2.3"},
      {22, {{{0, 2}, {pi / 2, 3}}}, "3*SIN(X)+2*COS(X)"},
      {24, {{{0, 2}, {pi / 2, 3}}}, std::nullopt},  // sin 2x and cos 2x take the same values there up to sign
      {29, {{{1, 2}}}, std::nullopt},               // ln 1 = 0 has no multiple through (1, 2)
      {29, {{{std::numbers::e, 2}}}, "2*LN(X)"},
      {30, {{{0, 2}}}, "2*EXP(X)"},
      {30, {{{0, -2}}}, std::nullopt},
      {31, {{{0, 2}, {1, 1.5}}}, "(X+2)/(X+1)"},
      {32, {{{0, 2}, {1, 2}}}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(determineFunction(c.type, c.points), c.term) << c.type;
}

TEST(FunctionDetermination, EveryTypePassesThroughItsPoints) {
  const Points points = {{{0.7, 0.4}, {1.9, -0.3}, {2.6, 0.9}}};
  for (int type = 0; type < kFunctionTypes; ++type) {
    const std::optional<std::string> term = determineFunction(type, points);
    ASSERT_TRUE(term) << type;
    for (int i = 0; i < pointCount(type); ++i) {
      // The coefficients are rounded to three or four decimals.
      EXPECT_NEAR(terms::termwert(*term, points[i].x), points[i].y, 0.05) << type << " " << *term;
    }
  }
}

}  // namespace
}  // namespace topics::functions
