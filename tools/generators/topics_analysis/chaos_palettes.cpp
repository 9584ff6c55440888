// The 43 palettes of the fractals window, as 768 bytes each, computed from colour stops.

#include "generators/generator.h"
#include "generators/topics_analysis/palette_designs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "topics/analysis/chaos/palettes.h"

namespace tools {

void generate(const Output& output) {
  for (const std::string& name : topics::analysis::paletteNames()) {
    const std::string bytes = palettes::bytesOf(name);
    if (bytes.empty()) throw platform::Error(fmt::format("Keine Palette „{}“.", name));
    output.writeFile(fmt::format("000/zulamp/{}", name), bytes);
  }
}

}  // namespace tools
