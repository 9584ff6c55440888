#include "topics/simulations/population/population_field.h"

#include <fmt/core.h>

#include "platform/error.h"

namespace topics::simulations {
namespace {

int largestCell(Simulation simulation) { return simulation == Simulation::Life ? 2 : 15; }

}  // namespace

FieldFile readFieldFile(std::string_view bytes) {
  if (bytes.size() < 2) throw platform::Error("Die Datei ist kein Spielfeld: Sie ist zu kurz.");
  FieldFile file;
  const auto mode = static_cast<std::uint8_t>(bytes[0]);
  if (mode == static_cast<std::uint8_t>(Simulation::WaTor))
    throw platform::Error("Wa-Tor-Felder werden nicht gespeichert; die Datei lässt sich nicht laden.");
  if (mode != static_cast<std::uint8_t>(Simulation::Life) && mode != static_cast<std::uint8_t>(Simulation::Voters))
    throw platform::Error("Die Datei ist kein Spielfeld: Die Simulation ist unbekannt.");
  file.simulation = static_cast<Simulation>(mode);
  file.size = static_cast<std::uint8_t>(bytes[1]);
  if (file.size < kLeastFieldSize || file.size > kLargestFieldSize)
    throw platform::Error(
        fmt::format("Die Datei ist kein Spielfeld: Die Seitenlänge {} liegt nicht zwischen {} und {}.", file.size,
                    kLeastFieldSize, kLargestFieldSize));
  const std::size_t cellCount = static_cast<std::size_t>(file.size) * file.size;
  if (bytes.size() > 2 + cellCount) throw platform::Error("Die Datei ist kein Spielfeld: Sie ist zu lang.");
  const bool voters = file.simulation == Simulation::Voters;
  // The writer gives every cell; a file cut short would load a field of which only a part is the user's.
  if (bytes.size() != 2 + cellCount) {
    throw platform::Error(
        fmt::format("Die Datei ist unvollständig: Sie endet nach {} von {} Zellen.", bytes.size() - 2, cellCount));
  }
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const int value = static_cast<std::uint8_t>(bytes[i]);
    if (value > largestCell(file.simulation) || (voters && value == 0))
      throw platform::Error(fmt::format("Die Datei ist kein Spielfeld: Zelle {} hat den Wert {}.", i - 1, value));
    file.cells.push_back(static_cast<std::uint8_t>(value));
  }
  return file;
}

std::string writeFieldFile(Simulation simulation, int size, const CellGrid& cells) {
  std::string bytes;
  bytes.push_back(static_cast<char>(simulation));
  bytes.push_back(static_cast<char>(size));
  for (int x = 1; x <= size; ++x)
    for (int y = 1; y <= size; ++y) bytes.push_back(static_cast<char>(cells[x][y]));
  return bytes;
}

CellCounts countCells(const CellGrid& cells, int size) {
  CellCounts counts{};
  for (int x = 1; x <= size; ++x)
    for (int y = 1; y <= size; ++y) ++counts[cells[x][y] & 15];
  return counts;
}

}  // namespace topics::simulations
