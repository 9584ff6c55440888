#pragma once

#include <functional>

namespace numbers {

/// Called again and again during a long computation, unless it is empty. It ends the computation by throwing.
using Poll = std::function<void()>;

/// Asked now and then by a search; false ends it.
using KeepGoing = std::function<bool()>;

/// Runs `work(poll)` with a poll that unwinds it as soon as `keepGoing` says no. Returns whether the work was finished.
template <class Work>
bool runUntilStopped(const KeepGoing& keepGoing, Work work) {
  struct Stopped {};
  try {
    work(Poll([&] {
      if (keepGoing && !keepGoing()) throw Stopped();
    }));
    return true;
  } catch (const Stopped&) {
    return false;
  }
}

}  // namespace numbers
