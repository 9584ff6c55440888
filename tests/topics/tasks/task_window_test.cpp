#include "topics/tasks/catalogue/task_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::HasSubstr;

class TaskWindow : public testing::Test {
 protected:
  TFnumer& open(int task) {
    const support::Override<int> preselection(base::seitenwahl, task);
    TFnumer& window = driver.open<TFnumer>();
    driver.tick(1);
    return window;
  }

  ui::Driver driver;
};

TEST_F(TaskWindow, OpensTheTaskOfThePreselectionOnItsExample) {
  const TFnumer& window = open(14);
  EXPECT_EQ(window.task(), 14);
  EXPECT_EQ(driver.text("Aufgabe"), "3z+1-Folge");
  EXPECT_EQ(driver.items("Ergebnisse").front(), "Maximum\t9232");
  EXPECT_THAT(driver.text("Rechenzeit"), HasSubstr(" ms"));
}

TEST_F(TaskWindow, AnotherTaskSetsUpItsFieldsAndRunsItsExample) {
  TFnumer& window = open(14);
  window.chooseTask("Goldbachsche Zerlegungen");
  EXPECT_EQ(window.task(), 13);
  EXPECT_EQ(driver.text("Anfang a"), "6");
  EXPECT_FALSE(driver.has("Startzahl z"));
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("10\t = 7 + 3 = 5 + 5"));
}

TEST_F(TaskWindow, ASecondPressStopsARunAndTheNextStartsAfresh) {
  TFnumer& window = open(13);
  driver.set("Ende b", "1000000000");
  driver.start("Berechnung");
  ASSERT_TRUE(window.running());
  EXPECT_TRUE(driver.has("Abbruch"));
  driver.click("Abbruch");
  driver.finish();
  EXPECT_FALSE(window.running());
  EXPECT_TRUE(driver.has("Berechnung"));
  EXPECT_FALSE(driver.items("Ergebnisse").empty());
  driver.set("Ende b", "20");
  driver.click("Berechnung");
  EXPECT_EQ(driver.items("Ergebnisse").back(), "20\t = 17 + 3 = 13 + 7");
}

TEST_F(TaskWindow, ClampedInputsAreShownInTheirFields) {
  open(36);
  driver.set("Anfang a", "-5");
  driver.set("Ende b", "1e308");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Anfang a"), "3");
  EXPECT_EQ(driver.text("Ende b"), "103");
}

TEST_F(TaskWindow, ClosingDuringARunStopsIt) {
  TFnumer& window = open(13);
  driver.set("Ende b", "1000000000");
  driver.start("Berechnung");
  ASSERT_TRUE(window.running());
  driver.close();
  EXPECT_TRUE(driver.finish());
  EXPECT_FALSE(window.running());
  EXPECT_EQ(driver.windowCount(), 0);
}

// The twilight table names its kind above the list, as soon as it is chosen and after the run.
TEST_F(TaskWindow, TwilightKindInTheColumnHeader) {
  open(8);
  EXPECT_EQ(driver.text("Spaltenkopf"), "Datum                         Zeitpunkt der astronomischen Dämmerung");
  driver.click("bürgerliche Dämmerung");
  EXPECT_EQ(driver.text("Spaltenkopf"), "Datum                         Zeitpunkt der bürgerlichen Dämmerung");
  driver.set("Jahr", "0");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Ergebnisse"), testing::ElementsAre("Berechnung erst ab dem Jahr 1"));
}

}  // namespace
}  // namespace topics::tasks
