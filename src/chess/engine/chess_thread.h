#pragma once

#include <functional>

#include "chess/setup.h"
#include "platform/ui/worker.h"

namespace chess {

/// Runs the engine beside the user interface. A thread exists only while it searches, and works on its own copy of the
/// position.
class TChessThread {
 public:
  /// Ends an earlier search. `deliver` gets the move from the event loop, unless there is none or `stop` came first.
  void start(const Setup& setup, int depth, std::function<void(SquarePair)> deliver);
  /// Returns when the thread has ended.
  void stop() { worker_.stop(); }
  bool thinking() const { return worker_.running(); }

 private:
  ui::Worker worker_;
};

}  // namespace chess
