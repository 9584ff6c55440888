#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/driver.h"

namespace shell {
class Workbench;
}

namespace probe {

/// The running program under the driver.
class Stage {
 public:
  Stage();
  ~Stage();

  /// Starts the main program, unless it runs already, and lets `action` use it as a handler would.
  void useWorkbench(const std::function<void(shell::Workbench&)>& action);
  /// Whether the subject is over: no window is left, or only the main window from which it was opened.
  bool subjectClosed() const;

  ui::Driver driver;
  /// The window that stays when the subject's own has been closed.
  const ui::Form* background = nullptr;

 private:
  std::unique_ptr<shell::Workbench> workbench_;
};

}  // namespace probe
