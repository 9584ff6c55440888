#pragma once

// Everything that a demonstration needs. See docs/demonstrations.md.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "demos/engine/construction.h"
#include "demos/engine/paint_context.h"
#include "demos/engine/palette.h"
#include "demos/engine/program.h"
#include "demos/engine/rules.h"

namespace demos {

using base::piFractionText;
using base::summandtext;
using base::winkelzutext;
using base::zahlmitvorzeichen;
using base::zahlzutext;
using base::zahlzutext2;
using base::zahlzutext4;

}  // namespace demos
