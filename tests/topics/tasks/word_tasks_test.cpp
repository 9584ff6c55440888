#include <gmock/gmock.h>

#include "task_support.h"

namespace topics::tasks {
namespace {

TEST(NumberWordList, RangeInTheChosenLanguage) {
  const TaskRun german = runTask(29, {"21", "50"});
  EXPECT_EQ(german.field(2), "121");  // at least 101 numbers
  ASSERT_EQ(german.lines().size(), 101u);
  EXPECT_EQ(german.lines()[0], "21\teinundzwanzig");
  EXPECT_EQ(runTask(29, {"80", "0"}, {}, 4).lines()[0], "80\tquatre-vingts");
  EXPECT_THAT(runTask(29, {"21", "0"}, {}, 9).lines()[0], testing::StartsWith("21\tдвадцать один"));
  const TaskRun clamped = runTask(29, {"-5", "2000000000"});
  EXPECT_EQ(clamped.field(1), "1");
  EXPECT_EQ(clamped.field(2), "999999999");
  EXPECT_EQ(clamped.lines().size(), 64001u);
}

}  // namespace
}  // namespace topics::tasks
