#include "base/palettes.h"

#include <algorithm>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"

namespace base {

const std::vector<std::string>& paletteNames() {
  static const std::vector<std::string> names = {
      "altern",   "apollo",  "argon",    "beteigeu", "black",    "blues",    "chroma", "defaultw", "feuer",
      "firestrm", "gamma1",  "glasses1", "grey",     "headache", "injector", "lego",   "neon",     "paintjet",
      "red",      "rgb",     "room",     "royal",    "saturn",   "storm",    "sweet",  "topo",     "tropic",
      "twist",    "tworain", "vertigo",  "vertigo2", "volcano",  "vorku",    "white",  "wine",     "wood",
      "world",    "ygb",     "yools",    "zebbow",   "zebra",    "zodiacal", "zoot"};
  return names;
}

Palette decodePalette(std::string_view name, std::string_view bytes) {
  std::array<unsigned char, 768> raw;
  raw.fill(1);
  std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
  if (name == "vorku") {
    for (unsigned char& byte : raw) byte = static_cast<unsigned char>(byte * 4);
  }
  Palette palette;
  for (int i = 0; i < 256; ++i) {
    int red = raw[3 * i], green = raw[3 * i + 1], blue = raw[3 * i + 2];
    if (name == "argon") std::swap(red, blue);
    palette[i] = ui::Color(red, green, blue);
  }
  return palette;
}

Palette loadPalette(std::string_view name) {
  return decodePalette(name, base::readResource(base::ressourcenordner + "zulamp", platform::toUpper(name)));
}

void paintIndexRows(ui::Bitmap& picture, const IndexField& field, const Palette& palette, int first, int last) {
  const int w = std::min(picture.width(), field.width());
  last = std::min({last, picture.height(), field.height()});
  for (int y = std::max(0, first); y < last; ++y) {
    const std::span<ui::Color> row = picture.row(y);
    const std::uint8_t* indices = field.row(y);
    for (int x = 0; x < w; ++x) row[x] = palette[indices[x]];
  }
}

void paintIndices(ui::Bitmap& picture, const IndexField& field, const Palette& palette) {
  paintIndexRows(picture, field, palette, 0, field.height());
}

void paintRotated(ui::Bitmap& picture, const IndexField& field, const Palette& palette, int offset, bool keepZero) {
  Palette shifted;
  for (int v = 0; v < 256; ++v) shifted[v] = palette[((offset + v) % 255) + 1];
  if (keepZero) shifted[0] = palette[0];
  paintIndices(picture, field, shifted);
}

}  // namespace base
