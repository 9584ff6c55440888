#include "topics/functions/analysis/long_computation.h"

#include <cmath>

#include "base/number_text.h"

namespace topics::functions {

void LongComputation::run(const std::function<void()>& work) {
  running_ = true;
  stopRequested_ = false;
  button_.setCaption("Abbruch");
  const auto finish = [this] {
    running_ = false;
    button_.setCaption("Berechnung");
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

bool LongComputation::poll(std::string_view what, double share) {
  progress_.setCaption(std::string(what) + " " + base::zahlzutext(std::floor(share * 100), 1, 0) + " %");
  return ui::processMessages() && !stopRequested_;
}

bool LongComputation::stop() {
  if (!running_) return false;
  stopRequested_ = true;
  button_.setCaption("Berechnung");
  return true;
}

}  // namespace topics::functions
