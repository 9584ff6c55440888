#include "support/refusals.h"

#include <gmock/gmock.h>

namespace support {
namespace {

testing::ScopedTrace traceOf(const Refusal& refusal, const std::source_location& caller) {
  return {caller.file_name(), static_cast<int>(caller.line()), "typed \"" + refusal.text + "\""};
}

}  // namespace

void expectRefusal(ui::Driver& driver, const Refusal& refusal, const std::function<void()>& press,
                   std::source_location caller) {
  const testing::ScopedTrace trace = traceOf(refusal, caller);
  driver.set(refusal.field, refusal.text);
  press();
  EXPECT_EQ(driver.message(), refusal.message);
  driver.click("OK");
}

void expectRefusalShown(ui::Driver& driver, const Refusal& refusal, std::source_location caller) {
  const testing::ScopedTrace trace = traceOf(refusal, caller);
  driver.set(refusal.field, refusal.text);
  EXPECT_THAT(driver.dump(), testing::HasSubstr(refusal.message));
  EXPECT_EQ(driver.message(), "");
}

}  // namespace support
