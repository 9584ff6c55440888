#include "topics/simulations/mixed_topics/decay.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "base/number_text.h"

namespace topics::simulations {

std::string halfLifeText(const Nuclide& nuclide) {
  return base::storedNumberShown(nuclide.halfLife) + " " + nuclide.unit;
}

std::optional<Duration> readDuration(std::string_view text) {
  struct Unit {
    const char* name;
    double hours;
  };
  static constexpr Unit kUnits[] = {{"a", 8760}, {"d", 24}, {"h", 1}, {"min", 1.0 / 60}, {"s", 1.0 / 3600}};
  std::string s = "  " + std::string(text) + "  ";
  std::optional<Duration> result;
  for (const Unit& unit : kUnits) {
    const std::size_t at = s.find(unit.name);
    if (at == std::string::npos) continue;
    // "2 h 30 min" would be read as 2 h: a time takes one unit, at its end
    if (s.find_first_not_of(' ', at + std::strlen(unit.name)) != std::string::npos) return {};
    s.erase(at);
    std::string number;
    for (const char c : s)
      if (c != ' ') number += c == ',' ? '.' : c;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(number.c_str(), &end);
    // Only a number too large for the doubles may be infinite, not the words "inf" or "nan".
    if (number.empty() || *end != '\0' || (!std::isfinite(value) && errno != ERANGE)) return {};
    result = Duration{value, unit.hours};
  }
  return result;
}

std::optional<double> stundenwert(std::string_view text) {
  const std::optional<Duration> time = readDuration(text);
  if (!time || !std::isfinite(time->number * time->unitHours)) return {};
  return time->number * time->unitHours;
}

std::optional<double> decayedPercent(Duration halfLife, Duration time) {
  if (!(halfLife.number > 0) || !(time.number >= 0) || !std::isfinite(halfLife.number) || !std::isfinite(time.number)) {
    return {};
  }
  // The number of half-lives, from the numbers and the units apart: neither time need be a double in hours. Where it
  // overflows, everything has decayed; where it underflows, nothing that five decimals show.
  const double halfLives = time.number / halfLife.number * (time.unitHours / halfLife.unitHours);
  return 100.0 - 100.0 * std::pow(0.5, halfLives);
}

DecaySample::DecaySample(std::vector<ui::Point> points, platform::Random& random) : points_(std::move(points)) {
  random.shuffle(points_);
}

std::span<const ui::Point> DecaySample::turnTo(double share) {
  const double bounded = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
  const auto target = static_cast<std::size_t>(std::llround(bounded * static_cast<double>(points_.size())));
  if (target <= turned_) return {};
  const std::span<const ui::Point> turning(points_.data() + turned_, target - turned_);
  turned_ = target;
  return turning;
}

}  // namespace topics::simulations
