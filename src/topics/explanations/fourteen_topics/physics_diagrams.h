#pragma once

#include <array>
#include <string>
#include <vector>

namespace topics::explanations {

/// The Maxwell distribution of speeds: the share dN/N per m/s of the molecules of a gas with the specific gas
/// constant R (J/(kg K)) at the speed v (m/s) and the temperature T (K).
double maxwellDensity(double v, double temperature, double gasConstant);
/// The most probable speed sqrt(2RT); the mean is 1.128 and the root mean square 1.225 times as large.
double mostProbableSpeed(double temperature, double gasConstant);

/// The van der Waals constants of a gas: a in MPa·cm⁶/mol², b in cm³/mol.
struct VanDerWaals {
  double a = 0;
  double b = 0;
};
inline constexpr double kMolarGasConstant = 8.315;  ///< J/(mol K), which is MPa·cm³/(mol K)
/// The critical point: temperature in K, pressure in MPa, molar volume in cm³/mol.
struct CriticalPoint {
  double temperature;
  double pressure;
  double volume;
};
CriticalPoint criticalPoint(const VanDerWaals& gas);
/// The pressure in MPa of one mole at the volume V (cm³) and the temperature T (K); V must exceed b.
double vanDerWaalsPressure(const VanDerWaals& gas, double volume, double temperature);

/// The spectral radiance of a black body, as the picture scales it, at the wavelength λ (nm) and the temperature T
/// (K); 0 where the exponent of the law leaves the range of the numbers, as the true value there is far below
/// anything shown.
double planckIntensity(double wavelength, double temperature);
/// Wien's displacement law with the constant 2.9 mm·K: the wavelength of the strongest emission in nm.
double wienWavelength(double temperature);
/// A temperature typed for the radiation law, brought into 100 … 50000 K.
double radiationTemperature(double typed);

/// The subshells of the electron views, in the order of the "[Schalen" lines: 1s 2s 2p 3s 3p 3d 4s 4p 4d 4f 5s 5p
/// 5d 5f 6s 6p 6d 7s 7p.
inline constexpr int kSubshellCount = 19;
using SubshellCounts = std::array<int, kSubshellCount>;
/// The counts of a "[Schalen" line: one character per subshell, "0" plus the count; missing ones are empty.
SubshellCounts subshellCountsOf(const std::string& line);
/// The electrons of the shells 1 to 7.
std::array<int, 7> shellCounts(const SubshellCounts& counts);

/// A subshell of the box diagram: its principal quantum number, its letter and its orbitals, each holding 0, 1 or 2
/// electrons; Hund's rule puts one electron into every orbital before any gets a second.
struct SubshellBoxes {
  int n;
  char letter;
  std::vector<int> orbitals;  ///< empty for an unoccupied subshell
};
/// The subshells in the order of filling, 1s 2s 2p 3s 3p 4s 3d 4p 5s 4d 5p 6s 4f 5d 6p 7s 5f 6d 7p, occupied as the
/// element's configuration says.
std::vector<SubshellBoxes> orbitalBoxes(const SubshellCounts& counts);

}  // namespace topics::explanations
