#pragma once

#include "platform/ui/qt/event_loop.h"
#include "platform/ui/qt/fiber.h"

namespace ui {

/// Runs the program for a driver. Wherever the program would wait for events (outside all handlers, in a modal window,
/// in processMessages()) it hands control to the script, and takes the script's next action as the next event. So
/// handlers nest exactly as they do for a user.
class Stage : public Automation {
 public:
  Stage();
  ~Stage() override;

  /// Lets the program take an action and run on until it waits, or until it pumps and either the patience is used up or
  /// `interrupt` holds. An exception from the action itself arrives here.
  void perform(Handler action, Patience patience, std::function<bool()> interrupt = {});
  /// Whether the program is suspended in processMessages().
  bool busy() const { return busy_; }
  /// Closes all forms and has every computation return. Returns false if one had to be unwound by force.
  bool unwind(Patience patience);

  bool canWait() const override { return fiber_.inside(); }
  void waitUntil(const std::function<bool()>& done) override;
  bool pump() override;

 private:
  enum class Mode { Normal, Closing, Abandoning };

  void settle();
  void serve();

  Handler action_;
  std::function<bool()> interrupt_;
  std::exception_ptr failure_;
  long pumpsLeft_ = 0;
  std::int64_t deadline_ = 0;
  int waitDepth_ = 0;
  Mode mode_ = Mode::Normal;
  bool busy_ = false;
  bool ending_ = false;
  Fiber fiber_;
};

}  // namespace ui
