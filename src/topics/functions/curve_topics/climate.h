#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace topics::functions {

/// A station of the list "zklima": the twelve monthly mean temperatures in °C and precipitation sums in mm.
struct ClimateStation {
  std::string name;
  int tab = -1;  ///< 1 "Deutschland" to 6 "Australien"; -1 before the first region line, which no tab lists
  std::array<int, 12> temperature{};
  std::array<int, 12> precipitation{};
};

/// The stations of the list: an optional region line "[d] …", the header "name; …" and the lines of temperatures and
/// precipitations, each value ended by a comma. A record cut short by the end of the list is left out.
std::vector<ClimateStation> climateStations(const std::vector<std::string>& lines);
/// Value i is the text before the i-th comma, read as an integer; text that is no integer, or missing, reads as 0.
std::array<int, 12> monthValues(std::string_view line);
/// The names that tab `tab` lists: 0 "Welt" all stations of a region, 1 to 6 those of that region.
std::vector<std::string> stationNames(const std::vector<ClimateStation>& stations, int tab);
/// The station of exactly this name, or null.
const ClimateStation* findStation(const std::vector<ClimateStation>& stations, std::string_view name);

/// The precipitation labels step 25 mm times this: 1 below 100 mm in the wettest month of both stations, 3 at 240 mm.
int precipitationFactor(int wettest);
/// The temperature curve is compressed by this: 1 for a span below 50 °C (0 counts as both bounds), 2 below 100 °C.
int temperatureFactor(const std::array<int, 12>& temperature);

}  // namespace topics::functions
