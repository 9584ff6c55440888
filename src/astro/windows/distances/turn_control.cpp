#include "astro/windows/distances/turn_control.h"

#include <utility>

#include "astro/positional/astro_math.h"
#include "platform/clock.h"

namespace astro {

TurnControl::TurnControl(ui::Container& parent, double step, double degreesPerSecond, ui::Handler onChange)
    : Row(parent),
      degreesPerSecond_(degreesPerSecond),
      onChange_(std::move(onChange)),
      spin_(*this, "Drehwinkel", {.max = 360, .step = step, .decimals = 1}, [this] {
        angle_ = spin_.value();
        onChange_();
      }) {}

void TurnControl::setAngle(double angle) {
  spin_.setValue(NormalizeDegrees(angle));
  angle_ = NormalizeDegrees(angle);  // finer than the spin edit keeps it
  onChange_();
}

void TurnControl::stop() {
  timer_.stop();
  run_.setCaption("Simulation");
}

void TurnControl::toggle() {
  constexpr int kFrameMs = 10;
  if (timer_.running()) return stop();
  lastTick_ = platform::ticks();
  timer_.start(kFrameMs);
  run_.setCaption("Abbruch");
}

void TurnControl::advance() {
  const std::int64_t now = platform::ticks();
  const double seconds = static_cast<double>(now - std::exchange(lastTick_, now)) / 1000;
  setAngle(angle_ + (reversed_ ? -1 : 1) * degreesPerSecond_ * seconds);
}

}  // namespace astro
