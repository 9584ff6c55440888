#pragma once

#include <cstdint>

#include "platform/ui/bitmap.h"

namespace topics::science {

enum class WavePattern { TwoSources, DoubleSlit, SingleSlit };

/// What the picture shows: frequencies in waves per 100 pixels (times 2π), the sources' distance or the slit's width
/// from the spin edit, the intensity ratio q of the second source, and the phases.
struct WaveSettings {
  WavePattern pattern = WavePattern::TwoSources;
  int f1 = 50, f2 = 50;
  double distance = 10;  ///< the spin value: half the distance of the sources, or of the slits, in tenths of 10 pixels
  double q = 1;
  double phase1 = 0, phase2 = 0;
};

/// The grey level 0 to 254 at a pixel of a picture whose middle is (hw, hh).
std::uint8_t waveGrey(const WaveSettings& s, int x, int y, int hw, int hh);

/// Fills the picture row by row; the lower half mirrors the upper one. Then the sources or the barrier in yellow.
void drawWavePattern(ui::Bitmap& picture, const WaveSettings& s);

/// The yellow barrier of the slits, with the strip around it cleared first.
void drawBarrier(ui::Canvas& canvas, const WaveSettings& s, int height);

}  // namespace topics::science
