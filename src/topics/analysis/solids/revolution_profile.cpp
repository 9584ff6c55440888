#include "topics/analysis/solids/revolution_profile.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term.h"

namespace topics::analysis {
namespace {

/// Reads whole numbers line by line and says where one is missing or out of its range.
class NumberReader {
 public:
  NumberReader(const platform::Lines& lines, std::size_t start) : lines_(lines), next_(start) {}

  int read(int low, int high, std::string_view what) {
    if (next_ >= lines_.size()) {
      throw platform::Error(fmt::format("Die Daten des Rotationskörpers enden vor {} (nach Zeile {}).", what, next_));
    }
    const std::string& line = lines_[next_++];
    const std::optional<std::int64_t> value = base::ganzzahlgeprueft(platform::trim(line));
    if (!value || *value < low || *value > high) {
      throw platform::Error(
          fmt::format("Zeile {} der Daten des Rotationskörpers ({}) ist keine ganze Zahl von {} bis "
                      "{} für {}.",
                      next_, base::quoted(line), low, high, what));
    }
    return static_cast<int>(*value);
  }

 private:
  const platform::Lines& lines_;
  std::size_t next_;
};

std::uint8_t channel(int color, int shift) { return static_cast<std::uint8_t>((color >> shift) & 0xFF); }

}  // namespace

RevolutionProfile emptyProfile(int highest, int color) {
  RevolutionProfile profile;
  profile.highest = std::clamp(highest, 1, RevolutionProfile::kPoints - 1);
  profile.color = color;
  for (int i = 0; i <= profile.highest; ++i) profile.height[i] = (320 / profile.highest) * i;
  return profile;
}

RevolutionProfile parseProfile(const platform::Lines& lines, std::size_t start) {
  constexpr int kLargest = RevolutionProfile::kLargest;
  NumberReader reader(lines, start);
  RevolutionProfile profile;
  profile.highest = reader.read(1, RevolutionProfile::kPoints - 1, "die Zahl der Punkte");
  for (int i = 0; i <= profile.highest; ++i) profile.radius[i] = reader.read(0, kLargest, "einen Radius");
  for (int i = 0; i <= profile.highest; ++i) profile.height[i] = reader.read(-kLargest, kLargest, "eine Höhe");
  profile.color = reader.read(0, 0xFFFFFF, "die Farbe");
  return profile;
}

platform::Lines profileLines(const RevolutionProfile& profile) {
  platform::Lines lines{std::to_string(profile.highest)};
  for (int i = 0; i <= profile.highest; ++i) lines.push_back(std::to_string(profile.radius[i]));
  for (int i = 0; i <= profile.highest; ++i) lines.push_back(std::to_string(profile.height[i]));
  lines.push_back(std::to_string(profile.color));
  return lines;
}

std::vector<std::string> exampleNames(const platform::Lines& list) {
  std::vector<std::string> names;
  for (const std::string& line : list) {
    if (line.starts_with("[")) break;
    if (!platform::trim(line).empty()) names.push_back(line);
  }
  return names;
}

RevolutionProfile exampleProfile(const platform::Lines& list, std::string_view name) {
  const auto section = std::ranges::find(list, "[" + std::string(name));
  if (section == list.end()) throw platform::Error(fmt::format("Das Beispiel „{}“ fehlt in der Liste.", name));
  return parseProfile(list, static_cast<std::size_t>(section - list.begin()) + 1);
}

ColorSteps colorSteps(int color, int highest) {
  const int divisor = highest + 1;
  return {channel(color, 0) / divisor, channel(color, 8) / divisor, channel(color, 16) / divisor};
}

std::vector<int> bandColors(const ColorSteps& steps, int count) {
  std::vector<int> colors;
  for (int i = 0; i < count; ++i) {
    const auto byte = [i](int step) { return ((i + 1) * step) & 0xFF; };
    colors.push_back(byte(steps.red) | byte(steps.green) << 8 | byte(steps.blue) << 16);
  }
  return colors;
}

IntegralProfile integralProfile(std::string_view f, std::string_view g, double a, double b, int color) {
  const terms::Term tf(f), tg(g);
  const auto magnitude = [](const terms::Term& term, double x) {
    const terms::TermValue y = term.evaluate(x);
    return y.usable() && std::abs(y.value) < terms::kTooLarge ? std::abs(y.value) : 0.0;
  };
  constexpr int kLast = RevolutionProfile::kPoints - 1;
  std::array<double, RevolutionProfile::kPoints> values{};
  const double h = (b - a) / kLast;
  for (int i = 0; i <= kLast; ++i) values[i] = std::max(magnitude(tf, a + i * h), magnitude(tg, a + i * h));
  // The largest radius is 160 pixels; without any value other than 0 the solid is a thin thread.
  const double peak = *std::ranges::max_element(values);
  const double scale = peak > 0 ? 160 / peak : 0;
  IntegralProfile result;
  result.profile = emptyProfile(kLast, color);
  for (int i = 0; i <= kLast; ++i) {
    result.profile.radius[i] = static_cast<int>(std::nearbyint(scale * values[i]));
    result.exact[i] = scale * values[i] + 0.1;
  }
  return result;
}

}  // namespace topics::analysis
