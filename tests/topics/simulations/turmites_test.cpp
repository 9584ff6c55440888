#include "topics/simulations/mixed_topics/turmites.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

TurmiteRule rule(std::string_view text) { return std::get<TurmiteRule>(parseTurmiteRule(text)); }

TEST(Turmites, ReadsTheBraceNotation) {
  const TurmiteRule preset = rule("22{{{1,8,1},{1,8,1}},{{1,2,1},{0,1,0}}}");
  EXPECT_EQ(preset.states, 2);
  EXPECT_EQ(preset.colours, 2);
  EXPECT_EQ(preset.entries[0][0].write, 1);
  EXPECT_EQ(preset.entries[0][0].turn, 1);
  EXPECT_EQ(preset.entries[0][1].next, 1);
  EXPECT_EQ(preset.entries[1][0].turn, 2);
  EXPECT_EQ(preset.entries[1][1].write, 0);
  EXPECT_EQ(preset.entries[1][1].turn, 0);
  EXPECT_EQ(preset.entries[1][1].next, 0);
}

TEST(Turmites, RefusesRulesOutsideTheirLayout) {
  for (const char* text : {"", "2", "02{{1,8,1},{1,8,1}}", "23{{{1,8,1},{1,8,1}},{{1,2,1},{0,1,0}}}",
                           "22{{{1,8,1},{1,8,1}}}", "12{{a,8,0},{0,2,0}}"})
    EXPECT_TRUE(std::holds_alternative<std::string>(parseTurmiteRule(text))) << text;
  // Colours and states beyond the rule's own count become 0.
  const TurmiteRule clipped = rule("12{{{7,8,5},{0,2,0}}}");
  EXPECT_EQ(clipped.entries[0][0].write, 0);
  EXPECT_EQ(clipped.entries[0][0].next, 0);
}

TEST(Turmites, LangtonsAntBuildsItsHighway) {
  // Langton's ant turns right on an empty cell and left on a written one. After about 10,000 steps of chaos it
  // builds a highway that repeats every 104 steps, shifted by two cells diagonally.
  Turmite ant(rule("12{{{1,8,0},{0,2,0}}}"), 400, 400);
  EXPECT_EQ(ant.direction(), 1);
  ant.step(1);
  EXPECT_EQ(ant.cell(200, 200), 1);
  EXPECT_EQ(ant.x(), 199);  // facing down, a right turn faces left
  ant.step(11999);
  const int x = ant.x(), y = ant.y();
  ant.step(104);
  EXPECT_EQ(std::abs(ant.x() - x), 2);
  EXPECT_EQ(std::abs(ant.y() - y), 2);
}

TEST(Turmites, TheGridWrapsRound) {
  Turmite straight(rule("11{{{0,1,0},{0,1,0}}}"), 5, 4);  // never turns: walks down the middle column
  straight.step(4);
  EXPECT_EQ(straight.x(), 2);
  EXPECT_EQ(straight.y(), 2);
  EXPECT_EQ(straight.steps(), 4);
}

TEST(TurmitePage, StartsStopsAndNamesABadRule) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kTurmites);
  ui::Driver driver;
  driver.open<Tpformx11>();
  driver.start("Start");
  EXPECT_EQ(driver.info(std::string("Abbruch")).caption, "Abbruch");
  driver.key("Escape");
  driver.tick();
  EXPECT_TRUE(driver.has(std::string("Start")));
  EXPECT_EQ(driver.windowCount(), 1);
  driver.set("Regel", "25{{1,8,1}}");
  driver.click("Start");
  EXPECT_NE(driver.text("Hinweis").find("Farben"), std::string::npos);
}

}  // namespace
}  // namespace topics::simulations
