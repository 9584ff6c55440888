#include "base/color_conversion.h"

#include <algorithm>
#include <cmath>

#include "platform/checked.h"

namespace base {
namespace {

using platform::roundToInt;

constexpr double kHuePerSextant = 42.6;
constexpr double kDisplayGamma = 0.8;

std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value); }

/// A channel's course around the colour circle, between its least and its greatest value.
std::uint8_t channelAt(double turn, double low, double high) {
  if (turn < 0) turn += 1;
  if (turn > 1) turn -= 1;
  const double share = std::clamp(std::min(6 * turn, 4 - 6 * turn), 0.0, 1.0);
  return lowByte(roundToInt(255 * std::lerp(low, high, share)));
}

/// 0 at `from`, 1 at `to` and constant beyond them.
double ramp(double x, double from, double to) { return std::clamp((x - from) / (to - from), 0.0, 1.0); }

}  // namespace

TColorTriple UnpackRGB(int color) {
  if (color < 0) return {.red = lowByte(color)};
  return {lowByte(color >> 16), lowByte(color >> 8), lowByte(color)};
}

double hueSextant(TColorTriple color) {
  const auto [blue, green, red] = color;
  const auto [low, high] = std::minmax({red, green, blue});
  if (low == high) return 0;
  const double spread = high - low;
  if (red == high) return (green - blue) / spread;
  return green == high ? 2 + (blue - red) / spread : 4 + (red - green) / spread;
}

THLSValues ColorToHLS(TColorTriple color) {
  const auto [low, high] = std::minmax({color.red, color.green, color.blue});
  const int sum = low + high;
  const double saturation = low == high ? 0 : 1.0 * (high - low) / std::min(sum, 512 - sum);
  return {roundToInt(kHuePerSextant * hueSextant(color)), roundToInt(sum / 2.0), roundToInt(256 * saturation)};
}

TColorTriple HLSToTriple(THLSValues values) {
  if (values.saturation == 0) {
    const std::uint8_t grey = lowByte(values.lightness);
    return {grey, grey, grey};
  }
  const double hue = values.hue / 255.0;
  const double lightness = values.lightness / 255.0;
  const double saturation = values.saturation / 255.0;
  const double high = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  const double low = 2 * lightness - high;
  return {channelAt(hue - 1.0 / 3, low, high), channelAt(hue, low, high), channelAt(hue + 1.0 / 3, low, high)};
}

ui::Color WavelengthToRGB(double nanometres) {
  const double nm = nanometres;
  if (!(nm >= 380 && nm < 781)) return ui::kBlack;
  // The eye grows less sensitive towards both ends of the spectrum.
  const double sensitivity = 0.3 + 0.7 * (nm < 701 ? ramp(nm, 380, 420) : (780 - nm) / 80);
  const auto channel = [&](double intensity) {
    return roundToInt(255 * std::pow(intensity * sensitivity, kDisplayGamma));
  };
  return {channel(ramp(nm, 440, 380) + ramp(nm, 510, 580)), channel(ramp(nm, 440, 490) * ramp(nm, 645, 580)),
          channel(ramp(nm, 510, 490))};
}

}  // namespace base
