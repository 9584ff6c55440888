#include "probe/stage.h"

#include "shell/automation.h"

namespace probe {

Stage::Stage() { driver.setPatience(kHurry); }

Stage::~Stage() {
  try {
    driver.closeAll();
  } catch (const ui::DriverError&) {
    // A computation still stands on the main window, which therefore has to stay.
    static_cast<void>(workbench_.release());
  }
}

void Stage::useWorkbench(const std::function<void(shell::Workbench&)>& action) {
  if (!workbench_) driver.run([this] { workbench_ = std::make_unique<shell::Workbench>(); });
  if (!workbench_) throw ui::DriverError("the main window does not start: " + driver.message());
  driver.run([this, action] { action(*workbench_); });
}

bool Stage::subjectClosed() const { return driver.topWindow() == nullptr || driver.topWindow() == background; }

}  // namespace probe
