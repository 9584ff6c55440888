#include "topics/analysis/workbench/slide_rule.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

TEST(SlideRule, WindsTheScaleThirteenTimes) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  const SlideRuleGeometry g(800, 700);  // rows of 700/28 + 1 = 26 pixels
  ASSERT_EQ(g.r, 26);
  const std::vector<SlideRuleTick> ticks = slideRuleTicks(g, 0, 0);
  ASSERT_EQ(ticks.size(), 1001u);
  const SlideRuleTick& one = ticks.front();
  const SlideRuleTick& ten = ticks.back();
  EXPECT_EQ(one.label, "1");
  EXPECT_EQ(ten.label, "10");
  // 1 under the fixed pointer in the middle, 10 at the same place 13 rows lower.
  EXPECT_EQ(one.at.x, g.cx);
  EXPECT_EQ(ten.at.x, g.cx);
  EXPECT_EQ(ten.at.y - one.at.y, 13 * g.r);
  // Fine ticks up to 2, long ones at 1, 1.5, 2, 3, ..., 10.
  EXPECT_EQ(ticks[200].label, "2");
  EXPECT_EQ(ticks[200].length, 10);
  EXPECT_EQ(ticks[100].label, "1.5");
  EXPECT_EQ(ticks[210].label, "2.1");
  // log10 is the position: 2 x 3 = 6 is as far from 3 as 2 is from 1.
  const auto position = [&](const SlideRuleTick& t) {
    return static_cast<double>(t.at.y - one.at.y) / g.r * g.W + (t.at.x - g.cx);
  };
  const auto tickOf = [&](double value) {
    return *std::ranges::find_if(ticks, [&](const SlideRuleTick& t) { return std::abs(t.value - value) < 1e-9; });
  };
  EXPECT_NEAR(position(tickOf(6)) - position(tickOf(3)), position(tickOf(2)), g.W * 0.01);
}

TEST(SlideRule, ATurnOfMoreThanHalfTheWidthWraps) {
  const SlideRuleGeometry g(800, 700);
  EXPECT_EQ(normalisedTurn(450, g), -350);
  EXPECT_EQ(normalisedTurn(-450, g), 350);
  EXPECT_EQ(normalisedTurn(100, g), 100);
  // The ticks stand where they stood.
  const auto wrapped = slideRuleTicks(g, -350, 0), turned = slideRuleTicks(g, 450, 0);
  for (std::size_t i = 0; i < wrapped.size(); i += 50) {
    EXPECT_EQ(wrapped[i].at.x, turned[i].at.x);
    EXPECT_NEAR(wrapped[i].at.y, turned[i].at.y, 1);
  }
  EXPECT_EQ(SlideRuleGeometry(400, 20).r, 1);
}

TEST(SlideRule, ThePageMovesScaleAndPointer) {
  const support::Override<int> preselection(base::seitenwahl, 6);
  ui::Driver driver;
  driver.open<Tfphase>();
  driver.drag("Rechenwalze", {100, 300}, {700, 250});
  driver.drag("Rechenwalze", {560, 100}, {600, 150});
  driver.click("Zurücksetzen");
  EXPECT_EQ(driver.message(), "");
}

}  // namespace
}  // namespace topics::analysis
