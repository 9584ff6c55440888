#include "topics/science/science_topics/maya_calendar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/checked.h"

namespace topics::science {
namespace {

constexpr double pi = std::numbers::pi;
/// The Julian day number of 0.0.0.0.0, 11 August 3114 BC.
constexpr long long kLongCountEpoch = 584283;
constexpr int kToothDepth = 10;

ui::Point corner(ui::Point center, double angle, double radius) {
  return {platform::roundToInt(center.x + radius * std::cos(angle)),
          platform::roundToInt(center.y - radius * std::sin(angle))};
}

}  // namespace

CalendarRound haabOf(long long position) {
  const int h = static_cast<int>(platform::floorMod(position, 365LL));
  return {.haabtag = h % 20, .haabmonat = h / 20};
}

CalendarRound mayadatum(double jd) {
  const long long t = platform::truncToInt64(jd);
  CalendarRound day = haabOf(t + 66);
  day.tzolkinzahl = static_cast<int>(platform::floorMod(t + 136, 13LL)) + 1;
  day.tzolkintag = static_cast<int>(platform::floorMod(t + 137, 20LL));
  return day;
}

LongCount longCount(double jd) {
  const long long L = platform::roundToInt64(jd + 0.1) - kLongCountEpoch;
  const auto place = [L](long long cycle, long long unit) {
    return static_cast<int>(platform::floorMod(L, cycle) / unit);
  };
  return {place(2880000, 144000), place(144000, 7200), place(7200, 360), place(360, 20), place(20, 1)};
}

std::string longCountText(const LongCount& count) {
  constexpr std::string_view kUnits[] = {" Baktun ", " Katun ", " Tun ", " Uinal ", " Kin"};
  std::string text;
  for (int i = 0; i < 5; ++i) text += std::to_string(count[i]) + std::string(kUnits[i]);
  return text;
}

double startAngle(const CalendarRound& day) {
  const int j = static_cast<int>(platform::floorMod(day.tzolkinzahl - day.tzolkintag + 26, 13));
  return -((2 * j % 13) * 2 * pi + day.tzolkintag * pi / 10);
}

std::vector<ui::Point> gearWheel(ui::Point center, int n, double R, double phase) {
  const double alpha = pi / n, beta = 2 / R;
  std::vector<ui::Point> corners;
  for (int i = 0; i < n; ++i) {
    corners.push_back(corner(center, 2 * i * alpha - beta + phase, R));
    corners.push_back(corner(center, 2 * i * alpha + beta + phase, R - kToothDepth));
    corners.push_back(corner(center, (2 * i + 1) * alpha - beta + phase, R - kToothDepth));
    corners.push_back(corner(center, (2 * i + 1) * alpha + beta + phase, R));
  }
  return corners;
}

std::vector<ui::Point> partialGearWheel(ui::Point center, int n, double R, double phase, int W, int H) {
  const std::vector<ui::Point> all = gearWheel(center, n, R, phase);
  std::vector<ui::Point> corners;
  for (std::size_t i = 0; i < all.size(); i += 4) {
    const ui::Point first = all[i];
    if (first.y > -250 && first.y < H + 250 && first.x < W + 100) corners.insert(corners.end(), &all[i], &all[i] + 4);
  }
  std::stable_sort(corners.begin(), corners.end(), [](ui::Point a, ui::Point b) { return a.y < b.y; });
  corners.push_back({W + 10, H + 10});
  corners.push_back({W + 10, -10});
  return corners;
}

}  // namespace topics::science
