#include "topics/recreation/recreations/recreations_window.h"

#include <string>

namespace topics::recreation {

Taform1::Taform1() : PageWindow(kProgram) { openPage(); }

void StoppableRun::run(const std::function<void()>& work) {
  caption_ = button_.caption();
  running_ = true;
  stopRequested_ = false;
  button_.setCaption("Abbruch");
  const auto finish = [this] {
    running_ = false;
    button_.setCaption(caption_);
    progress_.setCaption("");
  };
  try {
    work();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

bool StoppableRun::poll(int percent) {
  progress_.setCaption(std::to_string(percent) + " %");
  return ui::processMessagesNow() && !stopRequested_;
}

bool StoppableRun::stop() {
  if (!running_) return false;
  stopRequested_ = true;
  return true;
}

}  // namespace topics::recreation
