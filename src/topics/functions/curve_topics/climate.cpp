#include "topics/functions/curve_topics/climate.h"

#include <algorithm>

namespace topics::functions {
namespace {

constexpr int kFirstTab = 1, kLastTab = 6;

int regionTab(const std::string& line) {
  if (line.size() < 2 || line[0] != '[' || line[1] < '0' || line[1] > '9') return -1;
  const int tab = line[1] - '0' + 1;
  return tab >= kFirstTab && tab <= kLastTab ? tab : -1;
}

int integerOr0(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || text.size() > 6) return 0;
  int value = 0;
  std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size()) return 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
  }
  return text[0] == '-' ? -value : value;
}

}  // namespace

std::array<int, 12> monthValues(std::string_view line) {
  std::array<int, 12> values{};
  for (int& value : values) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) break;
    value = integerOr0(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  return values;
}

std::vector<ClimateStation> climateStations(const std::vector<std::string>& lines) {
  std::vector<ClimateStation> stations;
  int tab = -1;
  for (std::size_t i = 0; i < lines.size();) {
    if (lines[i].starts_with('[')) {
      tab = regionTab(lines[i]);
      ++i;
      continue;
    }
    if (i + 2 >= lines.size()) break;
    ClimateStation station;
    station.name = lines[i].substr(0, lines[i].find(';'));
    station.tab = tab;
    station.temperature = monthValues(lines[i + 1]);
    station.precipitation = monthValues(lines[i + 2]);
    stations.push_back(std::move(station));
    i += 3;
  }
  return stations;
}

std::vector<std::string> stationNames(const std::vector<ClimateStation>& stations, int tab) {
  std::vector<std::string> names;
  for (const ClimateStation& station : stations) {
    if (station.tab >= kFirstTab && (tab == 0 || station.tab == tab)) names.push_back(station.name);
  }
  return names;
}

const ClimateStation* findStation(const std::vector<ClimateStation>& stations, std::string_view name) {
  const auto found = std::find_if(stations.begin(), stations.end(),
                                  [&](const ClimateStation& station) { return station.name == name; });
  return found == stations.end() ? nullptr : &*found;
}

int precipitationFactor(int wettest) { return std::max(0, wettest) / 100 + 1; }

int temperatureFactor(const std::array<int, 12>& temperature) {
  const int highest = std::max(0, *std::max_element(temperature.begin(), temperature.end()));
  const int lowest = std::min(0, *std::min_element(temperature.begin(), temperature.end()));
  return (highest - lowest) / 50 + 1;
}

}  // namespace topics::functions
