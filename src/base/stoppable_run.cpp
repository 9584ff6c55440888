#include "base/stoppable_run.h"

#include "platform/ui/application.h"

namespace base {

void StoppableRun::run(const std::function<void()>& work) {
  caption_ = button_.caption();
  running_ = true;
  stopRequested_ = false;
  button_.setCaption("Abbruch");
  const auto finish = [this] {
    running_ = false;
    button_.setCaption(caption_);
  };
  try {
    work();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

bool StoppableRun::poll() { return ui::processMessagesNow() && !stopRequested_; }

bool StoppableRun::stop() {
  if (!running_) return false;
  stopRequested_ = true;
  return true;
}

}  // namespace base
