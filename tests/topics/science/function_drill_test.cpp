#include "topics/science/science_topics/function_drill.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace topics::science {
namespace {

TEST(FunctionDrill, AnswersAreComparedByValue) {
  platform::Random random(7);
  EXPECT_TRUE(answerMatches("1+2*X", "2*X+1", random));
  EXPECT_TRUE(answerMatches("COS(X-PI/2)", "SIN(X)", random));
  EXPECT_TRUE(answerMatches("2*x+1.005", "2*X+1", random));  // within 0.02
  EXPECT_FALSE(answerMatches("2*X+1.05", "2*X+1", random));
  EXPECT_FALSE(answerMatches("X^2", "X", random));
  EXPECT_FALSE(answerMatches("abc", "X", random));
  EXPECT_FALSE(answerMatches("", "X", random));
}

TEST(FunctionDrill, Grades) {
  struct Case {
    int right, asked, grade;
  };
  for (const Case& c : {Case{10, 10, 1}, Case{9, 10, 2}, Case{8, 10, 2}, Case{7, 10, 3}, Case{5, 10, 4}, Case{4, 10, 5},
                        Case{3, 10, 6}, Case{0, 0, 6}, Case{24, 25, 1}}) {
    EXPECT_EQ(schoolGrade(c.right, c.asked), c.grade) << c.right << "/" << c.asked;
  }
}

TEST(FunctionDrill, TasksFromTheList) {
  platform::Lines lines;
  for (int type = 0; type < kFunctionTypes; ++type) lines.insert(lines.end(), {"Typ", "1/2,", "PI,3,"});
  const std::vector<TypeValues> types = readTaskList(lines);
  ASSERT_EQ(types.size(), 12u);
  EXPECT_EQ(types[0].a[0].text, "1/2");
  EXPECT_DOUBLE_EQ(types[0].a[0].value, 0.5);
  platform::Random random(3);
  for (int type = 0; type < kFunctionTypes; ++type) {
    const DrillTask task = makeTask(type, types[type], random);
    // The solution text and the numeric target are the same function.
    EXPECT_TRUE(answerMatches(task.loesungstext, task.zielterm, random)) << task.loesungstext << " " << task.zielterm;
  }
  EXPECT_THROW(readTaskList({"Typ", "1,", "2,"}), platform::Error);
  lines[1] = "abc,";
  EXPECT_THROW(readTaskList(lines), platform::Error);
}

}  // namespace
}  // namespace topics::science
