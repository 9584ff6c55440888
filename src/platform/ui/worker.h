#pragma once

#include <memory>

#include "platform/ui/events.h"

namespace ui {

/// Runs a job on a thread of its own. The job touches controls only through synchronize() and post(). Declare the
/// worker after everything the job uses: its destructor stops the job and waits for it.
class Worker {
 public:
  Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();

  // For the user-interface thread.

  /// Stops an earlier job first. When the job has returned, `onFinished` runs from the event loop. An exception that
  /// leaves the job is shown in a message box before that.
  void start(Handler job, Handler onFinished = {});
  /// Whether a job has been started whose end has not been reported yet.
  bool running() const;
  /// Asks the job to return. Its calls and `onFinished` still arrive.
  void requestStop();
  /// Asks the job to return and waits for that. Its outstanding calls and `onFinished` are dropped.
  void stop();

  // For the job.

  /// Cheap enough for an inner loop.
  bool stopRequested();
  /// Runs `call` on the user-interface thread and waits for it. Returns false if stop() has dropped it.
  bool synchronize(Handler call);
  /// Runs `call` on the user-interface thread without waiting.
  void post(Handler call);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace ui
