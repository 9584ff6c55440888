#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/buttons.h"
#include "platform/ui/panels.h"

namespace base {

/// A long computation started by a button, on the window's own thread. The button says "Abbruch" while it runs;
/// pressing it again, Esc or closing the window asks the computation to stop, which it notices when it next calls
/// `poll`. A label, if one is given, shows how far it has got and is emptied when it ends. A window whose computation
/// has no button of its own to stop it with leaves the button out: Esc and closing the window stop it.
///
///   run_.run([&] { search([&] { return run_.poll(); }); });
class StoppableRun {
 public:
  explicit StoppableRun(ui::Button& button, std::string_view stopCaption = "Abbruch")
      : button_(&button), stopCaption_(stopCaption) {}
  StoppableRun(ui::Button& button, ui::Label& progress) : button_(&button), progress_(&progress) {}
  explicit StoppableRun(ui::Label& progress) : progress_(&progress) {}
  StoppableRun() = default;

  bool running() const { return running_; }
  /// Runs `work`, which calls `poll` between its steps. An exception ends the run and goes on to the caller.
  void run(const std::function<void()>& work);
  /// Lets the window work, and returns false when the computation should stop. Cheap: call it at every step.
  bool poll();
  /// The same, showing the share done in the label as the window works: "Tabelle 37 %", or "37 %" without `what`.
  bool poll(double share, std::string_view what = {});
  /// Asks a running computation to stop; whether one was running.
  bool stop();

 private:
  ui::Button* button_ = nullptr;
  std::string_view stopCaption_ = "Abbruch";
  ui::Label* progress_ = nullptr;
  std::string caption_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace base
