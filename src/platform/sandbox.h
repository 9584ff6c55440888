#pragma once

#include "platform/clock.h"
#include "platform/files.h"

namespace platform {

/// Cuts the process off from its user, for tests and tools: a throw-away home folder, no display, a fixed clock and a
/// fixed random seed. Create it first thing in `main`.
class Sandbox {
 public:
  static constexpr DateTime kStartTime{2024, 6, 21, 12, 0};

  Sandbox();

  /// Puts the clock and the random seed back to their start.
  static void rewind();

 private:
  TemporaryFolder home_;
};

}  // namespace platform
