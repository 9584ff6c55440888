// The one place where the toolkit's events become calls of the program's handlers.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/driver.h"
#include "platform/ui/qt/gui_session.h"

namespace ui {

class FormPeer;
class Peer;

/// Whether there is no user: runApplication() has not been called.
bool headless();

/// Runs a handler on behalf of a form, which may be null, and shows any exception in a message box. Returns false if
/// there was one, after `onFailure`, which runs before the box opens.
bool dispatchFor(FormPeer* form, Handler handler, const Handler& onFailure = {});
void reportException(const std::exception_ptr& exception);
/// False once the form whose handler is running has been closed.
bool runningFormIsOpen();

/// While one lives, events are not dispatched: the toolkit cannot tell a change made by code from the user's.
class Muted {
 public:
  Muted();
  Muted(const Muted&) = delete;
  Muted& operator=(const Muted&) = delete;
  ~Muted();
};
/// Whether a `Muted` lives, so that what the toolkit reports now is a change made by the program.
bool muted();

/// Has runPendingWork() called from the event loop.
void scheduleWork();
bool workPending();
/// One round of what waits for the event loop: layouts, resize and paint handlers, activations and posted calls.
void runPendingWork();
/// Queues a call that is dropped if the peer dies first.
void postFor(const Peer& owner, Handler call);

/// Runs the calls that workers have queued so far.
void runWorkerCalls();
/// Waits a short while for a worker to queue a call.
void awaitWorkerCall();
/// Whether a worker is running that is not paused.
bool workersActive();

/// The shortest interval of the running timers (0 for an idle call), if there are any.
std::optional<int> shortestTimerInterval();
/// Fires each running timer and idle call once.
void fireTimers();
/// Starts and stops the system timers, after a form has opened or closed.
void updateTimers();

/// Unwinds a computation that the driver has given up on. It is never reported.
struct Abandoned {};

/// Stands in for the user and for the passing of time.
class Automation {
 public:
  virtual ~Automation() = default;

  /// Whether the running code can be suspended in waitUntil().
  virtual bool canWait() const = 0;
  virtual void waitUntil(const std::function<bool()>& done) = 0;
  /// Returns false if the computation should end.
  virtual bool pump() = 0;

  /// The clock stands still under the driver, so processMessages() is throttled by count instead of by time: it pumps
  /// at its first call after each action and then at every `kCallsPerPump`-th.
  static constexpr int kCallsPerPump = 64;
  int callsUntilPump = 0;
  /// Paces processMessages() by real time, as for a user, for timing what a user would see.
  bool pumpsByTime = false;

  std::vector<MessageInfo> messageLog;
  /// Every message box shown, also those whose log has been taken.
  long messagesShown = 0;
  std::optional<std::string> fileAnswer;
  std::vector<AnsweredFileDialog> fileDialogLog;
  std::optional<Color> colorAnswer;
  std::optional<Font> fontAnswer;
};

/// Set while a driver exists.
extern Automation* automation;

}  // namespace ui
