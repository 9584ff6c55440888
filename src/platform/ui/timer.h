#pragma once

#include <memory>

#include "platform/ui/events.h"

namespace ui {

class Form;
struct TimerPeer;

/// Calls a handler at intervals while its form is open. It is never re-entered, and an exception that leaves the
/// handler sets the interval to 0, so that the message comes once.
class Timer {
 public:
  Timer(Form& form, Handler onTimer, int intervalMs = 0);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  int interval() const;
  /// 0 turns the timer off. Any other new value starts the wait afresh.
  void setInterval(int milliseconds);
  bool enabled() const;
  /// Pauses the timer or lets it go on, keeping its interval. It is enabled at first.
  void setEnabled(bool enabled);
  /// Whether it is enabled and has an interval.
  bool running() const;
  /// Sets the interval and enables the timer.
  void start(int milliseconds);
  void stop() { setInterval(0); }

  Handler onTimer;

 private:
  std::unique_ptr<TimerPeer> peer_;
};

/// While enabled, calls a handler again and again whenever its form is open and no event waits. It starts disabled, and
/// an exception that leaves the handler disables it.
class IdleCall {
 public:
  IdleCall(Form& form, Handler onIdle);
  IdleCall(const IdleCall&) = delete;
  IdleCall& operator=(const IdleCall&) = delete;
  ~IdleCall();

  bool enabled() const;
  void setEnabled(bool enabled);

  Handler onIdle;

 private:
  std::unique_ptr<TimerPeer> peer_;
};

}  // namespace ui
