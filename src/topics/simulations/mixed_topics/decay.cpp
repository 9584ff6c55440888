#include "topics/simulations/mixed_topics/decay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace topics::simulations {

std::optional<double> stundenwert(std::string_view text) {
  struct Unit {
    const char* name;
    double hours;
  };
  static constexpr Unit kUnits[] = {{"a", 8760}, {"d", 24}, {"h", 1}, {"min", 1.0 / 60}, {"s", 1.0 / 3600}};
  std::string s = "  " + std::string(text) + "  ";
  std::optional<double> result;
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
    const double value = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || !std::isfinite(unit.hours * value)) return {};
    result = unit.hours * value;
  }
  return result;
}

std::optional<double> decayedPercent(double halfLife, double time) {
  if (!(halfLife > 0) || !(time >= 0) || !std::isfinite(halfLife) || !std::isfinite(time)) return {};
  return 100.0 - 100.0 * std::pow(0.5, time / halfLife);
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
