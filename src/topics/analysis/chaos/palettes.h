#pragma once

// The palettes live in base, where the science topics colour their pictures with them too.
#include "base/palettes.h"
#include "topics/analysis/chaos/index_field.h"

namespace topics::analysis {

using base::decodePalette;
using base::kStartPalette;
using base::loadPalette;
using base::paintIndexRows;
using base::paintIndices;
using base::paintRotated;
using base::Palette;
using base::paletteNames;

}  // namespace topics::analysis
