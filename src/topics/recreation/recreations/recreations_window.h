#pragma once

#include <functional>
#include <string_view>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::recreation {

/// The window of recreational mathematics, historic calculators and tilings: one topic for its whole life, whose
/// title stands in the tool bar.
class Taform1 : public base::PageWindow {
 public:
  static constexpr int kProgram = 62;

  Taform1();
};

/// A long computation of a topic of `Taform1`. Its button says "Abbruch" while it runs, and pressing it again, Enter,
/// Esc or closing the window asks it to stop; a label shows how far it has got.
class StoppableRun {
 public:
  StoppableRun(ui::Button& button, ui::Label& progress) : button_(button), progress_(progress) {}

  bool running() const { return running_; }
  /// Runs `work`, which calls `poll` between its steps. An exception ends the run and goes on to the caller.
  void run(const std::function<void()>& work);
  /// Shows the percentage done, lets the window work, and returns false when the computation should stop.
  bool poll(int percent);
  /// Asks a running computation to stop; whether one was running.
  bool stop();

 private:
  ui::Button& button_;
  ui::Label& progress_;
  std::string caption_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace topics::recreation
