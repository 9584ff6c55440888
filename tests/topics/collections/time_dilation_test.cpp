#include "topics/collections/coding/time_dilation.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

TEST(TimeDilation, TheMovingClockRunsSlowByTheLorentzFactor) {
  const ClockReadings rest = clockReadings(0, 10);
  EXPECT_DOUBLE_EQ(rest.dilation, 1);
  EXPECT_DOUBLE_EQ(rest.difference, 0);
  const ClockReadings fast = clockReadings(0.6, 10);
  EXPECT_NEAR(fast.factor, 0.8, 1e-12);
  EXPECT_NEAR(fast.dilation, 1.25, 1e-12);
  EXPECT_NEAR(fast.resting, 500, 1e-9);
  EXPECT_NEAR(fast.moving, 400, 1e-9);
  EXPECT_NEAR(fast.difference, 100, 1e-9);
  EXPECT_NEAR(clockReadings(0.9, 1).dilation, 2.294157, 1e-6);
}

TEST(TimeDilation, TheClocksRunFromTheStartAndStop) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 1);
  driver.open<Tfnform>();
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.click("Uhren anhalten");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("Uhren starten");
  driver.key("Esc");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::collections
