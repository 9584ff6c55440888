#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"

namespace topics::functions {

/// A long computation of a page of the function-analysis window. Its button says "Abbruch" while it runs, and pressing
/// it again, Esc or closing the window asks it to stop (the window's `abbruch`); a label shows how far it has got.
class LongComputation {
 public:
  LongComputation(ui::Button& button, ui::Label& progress) : button_(button), progress_(progress) {}

  bool running() const { return running_; }
  /// Runs `work`, which calls `poll` between its steps. An exception ends the run and goes on to the caller.
  void run(const std::function<void()>& work);
  /// Shows the share done, lets the window work, and returns false when the computation should stop.
  bool poll(std::string_view what, double share);
  /// Asks a running computation to stop; whether one was running.
  bool stop();

 private:
  ui::Button& button_;
  ui::Label& progress_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace topics::functions
