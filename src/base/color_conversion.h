#pragma once

#include <cstdint>

#include "platform/ui/color.h"

/// Colours as packed values ($BBGGRR), as bytes, as hue, lightness and saturation, and as light of one wavelength.
namespace base {

/// The channels in the order of a bitmap's pixel.
struct TColorTriple {
  std::uint8_t blue = 0, green = 0, red = 0;

  friend bool operator==(TColorTriple, TColorTriple) = default;
};

/// All three run to about 256. The hue is negative between magenta and red.
struct THLSValues {
  int hue = 0, lightness = 0, saturation = 0;

  friend bool operator==(THLSValues, THLSValues) = default;
};

constexpr int PackRGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int TripleToColor(TColorTriple color) { return PackRGB(color.red, color.green, color.blue); }
/// Of a negative value only the red byte is kept.
TColorTriple UnpackRGB(int color);

/// The hue in sixths of the colour circle, from -1 to 5: 0 is red, 2 green, 4 blue. Grey gives 0.
double hueSextant(TColorTriple color);
THLSValues ColorToHLS(TColorTriple color);
/// Reads the values on a scale of 255, so a round trip comes back a shade lighter.
TColorTriple HLSToTriple(THLSValues values);

/// The colour of light with a wavelength of 380 to 780 nm; black for any other.
ui::Color WavelengthToRGB(double nanometres);

}  // namespace base
