#include "support/refusals.h"

#include <gmock/gmock.h>

namespace support {

void expectRefusal(ui::Driver& driver, const Refusal& refusal, const std::function<void()>& press) {
  SCOPED_TRACE(refusal.field + ": \"" + refusal.text + "\"");
  driver.set(refusal.field, refusal.text);
  press();
  EXPECT_EQ(driver.message(), refusal.message);
  driver.click("OK");
}

void expectRefusalShown(ui::Driver& driver, const Refusal& refusal) {
  SCOPED_TRACE(refusal.field + ": \"" + refusal.text + "\"");
  driver.set(refusal.field, refusal.text);
  EXPECT_THAT(driver.dump(), testing::HasSubstr(refusal.message));
  EXPECT_EQ(driver.message(), "");
}

}  // namespace support
