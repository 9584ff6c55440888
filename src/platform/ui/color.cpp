#include "platform/ui/color.h"

#include <algorithm>
#include <cmath>

namespace ui {

Color Color::fromHsv(double hue, double saturation, double value) {
  if (!std::isfinite(hue + saturation + value)) return kBlack;
  const double sector = (hue - 360 * std::floor(hue / 360)) / 60;
  const auto channelAt = [&](double offset) {
    const double k = std::fmod(sector + offset, 6);
    const double fade = std::clamp(saturation, 0.0, 1.0) * std::clamp(std::min(k, 4 - k), 0.0, 1.0);
    return static_cast<int>(255 * std::clamp(value, 0.0, 1.0) * (1 - fade) + 0.5);
  };
  return {channelAt(5), channelAt(3), channelAt(1)};
}

}  // namespace ui
