#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/canvas.h"

/// The visible spectrum of a light source that moves away from the observer, stands still or approaches, with the
/// shift of the classical Doppler formula λ' = λ · (1 + v/c).
namespace topics::simulations {

constexpr double kLightSpeed = 299792.458;               ///< km/s
constexpr double kLightSpeedNanometres = 2.99792458e17;  ///< nm/s
constexpr int kShortestWavelength = 300;                 ///< nm, the left edge of the picture
constexpr int kLongestWavelength = 860;                  ///< nm, the right edge
constexpr int kFastestSource = 299700;                   ///< km/s

/// The wavelength, in whole nm, that a source sends when light of `observed` nm arrives from it while it moves away
/// at `speed` km/s (negative: while it approaches).
std::int64_t sourceWavelength(int observed, double speed);
/// "400 nm", "1.30 mm": the value with a prefix such that it stays below 1000.
std::string wavelengthText(double nanometres);
/// "749 THz": the frequency of light of that wavelength.
std::string frequencyText(double nanometres);

struct DopplerView {
  double speed = 0;  ///< km/s, of the source that moves away in the top band and approaches in the bottom one
  bool values = true;
  bool frequencies = false;
};

/// The three bands over the whole canvas, with ticks and labels if asked for.
void drawDopplerSpectra(ui::Canvas& canvas, const DopplerView& view);

}  // namespace topics::simulations
