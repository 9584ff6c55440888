#pragma once

#include "platform/clock.h"
#include "platform/sandbox.h"

namespace support {

/// Stops the clock at a moment of the test's choosing and sets it back to the sandbox's start time when the test ends,
/// so that no later test of the program sees that moment: `const FixedClock clock({2025, 3, 21, 13, 0});`
class FixedClock {
 public:
  explicit FixedClock(const platform::DateTime& time) { platform::fixClock(time); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  ~FixedClock() { platform::fixClock(platform::Sandbox::kStartTime); }
};

}  // namespace support
