#include "topics/explanations/fourteen_topics/physics_diagrams.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_prefix.h"

namespace topics::explanations {
namespace {

/// The subshells in the order of the "[Schalen" lines: principal quantum number and letter.
constexpr std::array<std::pair<int, char>, kSubshellCount> kLineOrder = {{
    {1, 's'}, {2, 's'}, {2, 'p'}, {3, 's'}, {3, 'p'}, {3, 'd'}, {4, 's'}, {4, 'p'}, {4, 'd'}, {4, 'f'},
    {5, 's'}, {5, 'p'}, {5, 'd'}, {5, 'f'}, {6, 's'}, {6, 'p'}, {6, 'd'}, {7, 's'}, {7, 'p'},
}};
/// The order of filling, as indices into the line order.
constexpr std::array<int, kSubshellCount> kFillingOrder = {0,  1,  2, 3,  4,  6,  5,  7,  10, 8,
                                                           11, 14, 9, 12, 15, 17, 13, 16, 18};

int orbitalsOf(char letter) {
  switch (letter) {
    case 's': return 1;
    case 'p': return 3;
    case 'd': return 5;
    default: return 7;
  }
}

}  // namespace

double maxwellDensity(double v, double temperature, double gasConstant) {
  const double twoRT = 2 * gasConstant * temperature;
  return 4 * v * v / std::sqrt(std::numbers::pi) * std::pow(twoRT, -1.5) * std::exp(-v * v / twoRT);
}

double mostProbableSpeed(double temperature, double gasConstant) { return std::sqrt(2 * gasConstant * temperature); }

CriticalPoint criticalPoint(const VanDerWaals& gas) {
  return {8 * gas.a / (27 * gas.b * kMolarGasConstant), gas.a / (27 * gas.b * gas.b), 3 * gas.b};
}

double vanDerWaalsPressure(const VanDerWaals& gas, double volume, double temperature) {
  return kMolarGasConstant * temperature / (volume - gas.b) - gas.a / (volume * volume);
}

double planckIntensity(double wavelength, double temperature) {
  const double exponent = 1.9878e-25 / (1.38e-23 * temperature * wavelength * 1e-9);
  if (!(exponent < 700)) return 0;
  return 3.7469147260834743e-29 / (std::pow(wavelength, 5) * 1e-45) / std::expm1(exponent);
}

double wienWavelength(double temperature) { return 2900000 / temperature; }

double radiationTemperature(double typed) { return std::clamp(typed, 100.0, 50000.0); }

SubshellCounts subshellCountsOf(const std::string& line) {
  SubshellCounts counts{};
  for (std::size_t k = 0; k < counts.size() && k < line.size(); ++k) {
    const int count = line[k] - '0';
    counts[k] = count >= 0 && count <= 14 ? count : 0;
  }
  return counts;
}

std::array<int, 7> shellCounts(const SubshellCounts& counts) {
  std::array<int, 7> shells{};
  for (std::size_t k = 0; k < counts.size(); ++k)
    shells[static_cast<std::size_t>(kLineOrder[k].first - 1)] += counts[k];
  return shells;
}

std::vector<SubshellBoxes> orbitalBoxes(const SubshellCounts& counts) {
  std::vector<SubshellBoxes> boxes;
  for (const int k : kFillingOrder) {
    const auto [n, letter] = kLineOrder[static_cast<std::size_t>(k)];
    SubshellBoxes subshell{n, letter, {}};
    const int electrons = std::min(counts[static_cast<std::size_t>(k)], 2 * orbitalsOf(letter));
    if (electrons > 0) {
      const int orbitals = orbitalsOf(letter);
      subshell.orbitals.assign(static_cast<std::size_t>(orbitals), 0);
      for (int e = 0; e < electrons; ++e) ++subshell.orbitals[static_cast<std::size_t>(e % orbitals)];
    }
    boxes.push_back(std::move(subshell));
  }
  return boxes;
}

}  // namespace topics::explanations
