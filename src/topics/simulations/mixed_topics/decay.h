#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "platform/ui/geometry.h"

namespace topics::simulations {

/// A time as typed: its number and the length of its unit in hours, kept apart so that a time of 1e308 years, which
/// no double holds in hours, is still a time.
struct Duration {
  double number = 0;
  double unitHours = 1;
};

/// A time with its unit: "433 a", "25 min", "3,82 d". The units a, d, h, min and s are looked for in this order, and
/// the number before the first one found is read; a comma counts as a decimal point. Nothing for a text without a
/// unit, which is no time, and where the number cannot be read; a number beyond the doubles is infinite.
std::optional<Duration> readDuration(std::string_view text);

/// The time of readDuration() in hours; nothing where it is none, or where its hours are beyond the doubles.
std::optional<double> stundenwert(std::string_view text);

/// The share in percent of the nuclei that have decayed after `time`, for a half-life `halfLife`; nothing for a
/// half-life of 0 or less or a negative time. Either may be of any finite size: a time of many half-lives decays
/// everything, a half-life beyond any time almost nothing.
std::optional<double> decayedPercent(Duration halfLife, Duration time);

/// The nuclei of the simulation as the points of a disc, which decay in a random order. The share of points
/// turned is always the share of nuclei decayed, so that the disc is wholly turned when all have decayed.
class DecaySample {
 public:
  DecaySample() = default;
  /// The points of the disc, in any order; each is turned once.
  DecaySample(std::vector<ui::Point> points, platform::Random& random);

  /// The points that turn as the decayed share grows to `share` (0 to 1); none when it has not grown.
  std::span<const ui::Point> turnTo(double share);
  int size() const { return static_cast<int>(points_.size()); }
  int turned() const { return static_cast<int>(turned_); }

 private:
  std::vector<ui::Point> points_;
  std::size_t turned_ = 0;
};

/// A nuclide of the calculator's list and its half-life: a number, kept with a point, and its unit.
struct Nuclide {
  const char* name;
  const char* halfLife;
  const char* unit;
};
inline constexpr Nuclide kNuclides[] = {
    {"Amerizium-241", "433", "a"},   {"Caesium-137", "30", "a"},       {"Cobalt-60", "5.3", "a"},
    {"Iod-128", "25", "min"},        {"Kohlenstoff-14", "5760", "a"},  {"Krypton-85", "10.78", "a"},
    {"Plutonium-239", "24390", "a"}, {"Polonium-218", "3.05", "min"},  {"Radium-226", "1600", "a"},
    {"Radon-222", "3.82", "d"},      {"Technetium-99", "210000", "a"}, {"Uran-238", "4500000000", "a"},
    {"Uran-235", "700000000", "a"},
};

/// The half-life as the list shows it and the field takes it, with the decimal mark: "3,82 d".
std::string halfLifeText(const Nuclide& nuclide);

}  // namespace topics::simulations
