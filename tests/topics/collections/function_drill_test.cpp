#include "topics/collections/mixed/function_drill.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

TEST(FunctionDrill, GradesByThePercentageOfRightAnswers) {
  struct Case {
    int right, asked;
    const char* grade;
  };
  for (const Case c : {Case{7, 10, "3"},
                       {8, 10, "2"},
                       {1, 3, "6"},
                       {1, 2, "4"},
                       {10, 10, "1"},
                       {24, 25, "1"},
                       {19, 20, "2"},
                       {5, 14, "5"},
                       {0, 0, "6"}}) {
    EXPECT_EQ(drillGrade(c.right, c.asked), c.grade) << c.right << " of " << c.asked;
  }
}

// Each question's term has its target where the text says: the vertex of a parabola, the middle crossing of a sine.
TEST(FunctionDrill, QuestionsHaveTheirTargetOnTheGraph) {
  for (int type = 0; type < 9; ++type) {
    for (int i = 0; i < 20; ++i) {
      const DrillQuestion q = curveQuestion(type);
      const double y = terms::termwert(q.term, q.target.x);
      EXPECT_NEAR(y, q.target.y, 1e-12) << q.term;
      if (type < kFirstSineType) {
        // The vertex: equal values at equal distances on both sides.
        EXPECT_NEAR(terms::termwert(q.term, q.target.x - 1), terms::termwert(q.term, q.target.x + 1), 1e-9) << q.term;
      } else {
        // Rising through the middle line, or falling where the sine is negated.
        const double slope = terms::termwert(q.term, q.target.x + 1e-4) - y;
        EXPECT_EQ(slope > 0, !q.term.starts_with('-')) << q.term;
      }
    }
  }
  EXPECT_EQ(curveQuestion(4, 2, -3, false).target, ui::Vec2(0.5, -6.25));
  EXPECT_EQ(curveQuestion(2, 0, 3, false).text, "x²+3");
  EXPECT_EQ(curveQuestion(3, 1, 2, true).term, "-X^2+2*X+1");
  EXPECT_EQ(curveQuestion(5, 0, 2, false).text, "sin(x)+2");
}

TEST(FunctionDrill, JudgesTheTemplateAndTheLine) {
  const DrillQuestion parabola = curveQuestion(1, 2, 1, true);  // -(x-2)²+1
  EXPECT_TRUE(curveAnswerRight(parabola, 1, {2.05, 0.95}, true));
  EXPECT_FALSE(curveAnswerRight(parabola, 1, {2.05, 0.95}, false));  // the template the wrong way up
  EXPECT_FALSE(curveAnswerRight(parabola, 1, {2.15, 1}, true));
  const DrillQuestion sine = curveQuestion(5, 1, 0, false);
  EXPECT_TRUE(curveAnswerRight(sine, 5, {1 + 2 * std::numbers::pi, 0}, false));
  EXPECT_FALSE(curveAnswerRight(sine, 5, {1 + 6 * std::numbers::pi, 0}, false));
  const DrillQuestion doubled = curveQuestion(7, 2, 0, false);  // sin(2x-2): from x = 1
  EXPECT_TRUE(curveAnswerRight(doubled, 7, {1 - std::numbers::pi, 0}, false));

  const DrillQuestion line = lineQuestion(3, -2);
  EXPECT_EQ(line.term, "1.5*X-1");
  EXPECT_EQ(lineQuestion(2, 0).text, "x");
  EXPECT_EQ(lineQuestion(-2, 1).text, "-x+0.5");
  EXPECT_TRUE(lineAnswerRight(line, {0, -1.1}, {2, 2.1}, 60));
  EXPECT_FALSE(lineAnswerRight(line, {0, -1}, {0.1, -0.85}, 4));  // both on the line, but 4 pixels apart
  EXPECT_FALSE(lineAnswerRight(line, {0, -1}, {2, 2.3}, 60));
}

TEST(FunctionDrillPage, ATestOfOneQuestionEndsWithAGrade) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kDrawingLines);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_FALSE(driver.has("Funktionstyp"));
  driver.set("Fragenzahl", "1");
  driver.click("Test starten");
  EXPECT_TRUE(driver.info("Überprüfen").enabled);
  // The handles start off the graph: a wrong answer, then the report.
  driver.click("Überprüfen");
  EXPECT_EQ(driver.message(), "Der eingezeichnete Ort der Funktion ist leider falsch!");
  driver.click("OK");
  EXPECT_EQ(driver.message(), "0 von 1 Funktionen wurden erkannt.\nDas entspricht einer Note 6!");
  driver.click("OK");
  EXPECT_FALSE(driver.info("Überprüfen").enabled);
}

TEST(FunctionDrillPage, TheTrigonometricCaptionStartsWithTheSine) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kDrawingCurves);
  const support::Override<int> item(base::unterwahl, 1);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_THAT(driver.dump(0), testing::HasSubstr("list \"Funktionstyp\" = y = sin(x+d) + e"));
  driver.click("Test starten");
  driver.click("Test abbrechen");
  EXPECT_THAT(driver.message(), testing::HasSubstr("Funktionen wurden richtig erkannt."));
}

}  // namespace
}  // namespace topics::collections
