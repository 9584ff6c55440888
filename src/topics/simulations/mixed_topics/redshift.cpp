#include "topics/simulations/mixed_topics/redshift.h"

#include <algorithm>
#include <cmath>

namespace topics::simulations {

namespace {

double wholeHundreds(double v) { return 100 * std::nearbyint(v / 100); }

}  // namespace

std::optional<double> classicalVelocity(double z) {
  if (!(std::abs(z) < 1)) return {};
  return wholeHundreds(kLightSpeedKms * z);
}

double relativisticVelocity(double z) { return wholeHundreds(kLightSpeedKms * z * (z + 2) / (z * z + 2 * z + 2)); }

std::optional<double> gravitationalDistance(double z) {
  if (!(z > 0)) return {};
  return (z + 1) * (z + 1) / ((z + 2) * z) - 1;
}

double spectrumX(double nanometres) { return std::nearbyint((720 - nanometres) * 585 / 420) + 18; }

ui::Color spectrumColour(int column) {
  const int k = std::clamp(column, 0, 195) + 41;
  if (k < 50) return {165 + 10 * (k - 40), 0, 0};
  if (k < 112) return {255, 4 * (k - 50), 0};
  if (k < 144) return {255 - 8 * (k - 112), 255, 0};
  if (k < 176) return {0, 255, std::min(255, 8 * (k - 144))};
  if (k < 207) return {0, 255 - 8 * (k - 176), 255};
  return {2 * (k - 207), 0, 255 - 6 * (k - 207)};
}

}  // namespace topics::simulations
