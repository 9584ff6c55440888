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

/// How long an action lets a computation run before the next one comes. The tests and the sweep judge what a window
/// shows and does, so they take one that still computes as it stands then, and the sweep stops and closes things in
/// mid-run.
inline constexpr ui::Patience kHurry{.pumps = 200, .milliseconds = 500};

/// The running program under the driver.
class Stage {
 public:
  /// In a hurry: whoever wants to see a computation end sets a longer patience.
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
