#include "topics/collections/coding/doppler.h"

#include <algorithm>
#include <cmath>

#include "platform/checked.h"

namespace topics::collections {
namespace {

constexpr double kSourceFrequency = 500;
constexpr double kMargin = 90;

}  // namespace

std::optional<double> perceivedFrequency(double sourceX, double speed, double receiverX, double depth) {
  if (speed >= 1 && !(depth - 40 < std::sqrt(speed * speed - 1) * (sourceX - receiverX))) return std::nullopt;
  const double now = std::hypot(sourceX - receiverX, depth);
  const double next = std::hypot(sourceX + speed - receiverX, depth);
  // A front leaves the source every step and needs one step per pixel to the receiver: the time between two
  // arrivals is 1 + (next - now) steps.
  const double period = 1 + next - now;
  if (!(period > 0)) return std::nullopt;
  return kSourceFrequency / period;
}

void DopplerWaves::clear() {
  source_ = 0;
  fronts_ = {};
  count_ = 0;
}

void DopplerWaves::start(std::int64_t nowMs, double frontsPerSecond) {
  fronts_ = {};
  count_ = 0;
  lastEmission_ = nowMs;
  setRate(frontsPerSecond);
}

void DopplerWaves::setRate(double frontsPerSecond) { intervalMs_ = 1000 / std::max(frontsPerSecond, 1.0); }

void DopplerWaves::step(double speed, int width, std::int64_t nowMs) {
  source_ += speed;
  if (source_ > width + kMargin) source_ = -kMargin;
  for (Front& front : fronts_) {
    if (front.radius > 0) ++front.radius;
  }
  if (static_cast<double>(nowMs - lastEmission_) > intervalMs_) {
    std::move_backward(fronts_.begin(), fronts_.end() - 1, fronts_.end());
    fronts_.front() = {platform::roundClamped(source_), 1};
    count_ = std::min(count_ + 1, kFronts);
    lastEmission_ = nowMs;
  }
}

}  // namespace topics::collections
