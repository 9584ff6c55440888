#include <gtest/gtest.h>

#include <cmath>

#include "base/globals.h"
#include "support/override.h"
#include "topics/explanations/explanation/slide_rule_scales.h"

namespace topics::explanations {
namespace {

constexpr int L = 1000;

int pixels(double x) { return static_cast<int>(std::lround(x)); }

TEST(SlideRule, TheMovesOfAProductLeaveTheResultUnderTheHairline) {
  struct Case {
    double a, b, product;
    bool carry;
    double stockAtCursor, slideAtCursor;
  };
  for (const Case& c : {Case{2, 3, 6, false, 6, 3}, Case{4, 5, 20, true, 2, 5}, Case{250, 0.04, 10, true, 1, 4}}) {
    const auto moves = slideRuleMoves(true, c.a, c.b, L);
    ASSERT_TRUE(moves);
    EXPECT_NEAR(moves->result, c.product, 1e-12);
    EXPECT_EQ(moves->carry, c.carry);
    const SlideRuleReadings r = readSlideRule({true, L, pixels(moves->slideTarget), pixels(moves->cursorTarget)});
    EXPECT_NEAR(r.stockAtCursor, c.stockAtCursor, 0.02) << c.a << " · " << c.b;
    // Past the end of the upper rule the slide is read where its copy shifted by a whole length stands.
    EXPECT_NEAR(intoDecade(r.slideAtCursor), c.slideAtCursor, 0.02) << c.a << " · " << c.b;
  }
}

TEST(SlideRule, ZeroCannotBeMultipliedButAdded) {
  EXPECT_FALSE(slideRuleMoves(true, 0, 3, L));
  EXPECT_FALSE(slideRuleMoves(true, 2, HUGE_VAL, L));
  const auto sum = slideRuleMoves(false, 0, -7, L);
  ASSERT_TRUE(sum);
  EXPECT_DOUBLE_EQ(sum->result, 7);
  EXPECT_FALSE(sum->carry);
  EXPECT_TRUE(slideRuleMoves(false, 6, 7, L)->carry);
}

TEST(SlideRule, TheTableReadsTheIndexAndTheEnd) {
  const SlideRuleReadings r = readSlideRule({true, L, pixels(L * std::log10(2.0)), 145});
  EXPECT_NEAR(r.stockAtIndex, 2, 0.01);
  EXPECT_NEAR(r.slideAtEnd, 5, 0.01);
  const SlideRuleReadings linear = readSlideRule({false, L, -300, 280});
  EXPECT_NEAR(linear.stockAtIndex, 7, 1e-9);
  EXPECT_NEAR(linear.slideAtEnd, 3, 1e-9);
  EXPECT_NEAR(linear.stockAtCursor, 3, 1e-9);
  EXPECT_NEAR(linear.slideAtCursor, 6, 1e-9);
}

TEST(SlideRule, TheTaskLineReadsProductsPastTheEndOnTheLowerRule) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  EXPECT_EQ(slideRuleTask(true, 2, 3, 6.01), "2 · 3 = 6,01");
  EXPECT_EQ(slideRuleTask(true, 4, 5, 2), "4 · 5 = 20");
  EXPECT_EQ(slideRuleTask(false, 7, 6, 3), "7+6=13");
}

TEST(SlideRule, TheLogarithmicScaleHasItsTicksWhereTheLogarithmsSay) {
  int whole = 0, labelled = 0;
  for (const ScaleMark& mark : scaleMarks(true)) {
    EXPECT_GE(mark.value, 1);
    EXPECT_LE(mark.value, 10);
    if (mark.tickClass == 80) ++whole;
    if (!mark.label.empty()) ++labelled;
  }
  EXPECT_EQ(whole, 10);     // 1 to 10
  EXPECT_EQ(labelled, 25);  // 2 to 9, 1.5 to 9.5, eight tenths
  EXPECT_DOUBLE_EQ(scalePosition(true, 100), 2);
}

}  // namespace
}  // namespace topics::explanations
