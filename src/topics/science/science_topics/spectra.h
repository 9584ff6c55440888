#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/ui/bitmap.h"

namespace topics::science {

/// A spectral class with its temperature and example stars.
struct SpectralClass {
  char letter;
  int temperature;  ///< K
  std::string_view examples;
};
inline constexpr std::array<SpectralClass, 7> kSpectralClasses = {{
    {'O', 40000, "Mintaka, Naos, Heka"},
    {'B', 20000, "Rigel, Spica, Achernar, Regulus"},
    {'A', 10000, "Wega, Sirius, Atair, Castor"},
    {'F', 7500, "Procyon, Canopus, Polarstern"},
    {'G', 6000, "Sonne, Toliman, Capella, Tau Ceti"},
    {'K', 5000, "Arctur, Aldebaran, Pollux, Epsilon Eridani"},
    {'M', 2950, "Beteigeuze, Antares, Proxima Centauri"},
}};

/// The size of a class spectrum.
inline constexpr int kSpectrumWidth = 603, kSpectrumHeight = 38;

/// The wavelength in nm at a column of a spectrum: 400 nm at 60, 500 at 310, 600 at 470 and 700 at 565, with the
/// Balmer lines Hγ, Hβ and Hα at 149, 239 and 529; straight between these.
double wavelengthAt(double x);
/// The colour of light of that wavelength at full brightness; black outside 380 to 750 nm.
ui::Color spectralColour(double nanometres);

/// The spectrum of class i (0 for O to 6 for M): the colours of the wavelengths, brightened by the radiation of a black
/// body of the class's temperature and darkened by its absorption lines.
ui::Bitmap classSpectrum(int i);

/// The two neighbouring classes between which a temperature lies, and the weight of the hotter one.
struct Blend {
  int hotter = 0;  ///< the class index; the cooler one is hotter + 1
  double weight = 1;
};
/// A temperature of a class gives that class with weight 1; nothing below 2950 K or above 40000 K.
std::optional<Blend> blendFor(int temperature);

/// round(w a + (1 - w) b) in every channel.
ui::Bitmap blendedSpectrum(const ui::Bitmap& a, const ui::Bitmap& b, double w);

}  // namespace topics::science
