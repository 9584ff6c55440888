#include "base/stoppable_run.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/application.h"

namespace base {

void StoppableRun::run(const std::function<void()>& work) {
  if (button_) caption_ = button_->caption();
  running_ = true;
  stopRequested_ = false;
  if (button_) button_->setCaption(stopCaption_);
  const auto finish = [this] {
    running_ = false;
    if (button_) button_->setCaption(caption_);
    if (progress_) progress_->setCaption("");
  };
  try {
    work();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

bool StoppableRun::poll() { return ui::processMessages() && !stopRequested_; }

bool StoppableRun::poll(double share, std::string_view what) {
  if (!progress_) return poll();
  const bool going = ui::processMessages([&] {
    const int percent = std::isfinite(share) ? static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * 100)) : 0;
    progress_->setCaption((what.empty() ? std::string() : std::string(what) + " ") + std::to_string(percent) + " %");
  });
  return going && !stopRequested_;
}

bool StoppableRun::stop() {
  if (!running_) return false;
  stopRequested_ = true;
  return true;
}

}  // namespace base
