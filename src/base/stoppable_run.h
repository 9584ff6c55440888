#pragma once

#include <functional>
#include <string>

#include "platform/ui/buttons.h"

namespace base {

/// A long computation started by a button, on the window's own thread. The button says "Abbruch" while it runs;
/// pressing it again, Esc or closing the window asks the computation to stop, which it notices when it next calls
/// `poll`.
///
///   run_.run([&] { search([&] { return run_.poll(); }); });
class StoppableRun {
 public:
  explicit StoppableRun(ui::Button& button) : button_(button) {}

  bool running() const { return running_; }
  /// Runs `work`, which calls `poll` between its steps. An exception ends the run and goes on to the caller.
  void run(const std::function<void()>& work);
  /// Lets the window work, and returns false when the computation should stop.
  bool poll();
  /// Asks a running computation to stop; whether one was running.
  bool stop();

 private:
  ui::Button& button_;
  std::string caption_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace base
