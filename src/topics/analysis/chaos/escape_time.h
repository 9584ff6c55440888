#pragma once

// The escape-time pictures live in base, where the science topics draw with them too.
#include "base/escape_time.h"
#include "topics/analysis/chaos/index_field.h"
#include "topics/analysis/chaos/parallel_rows.h"

namespace topics::analysis {

using base::biomorphIndices;
using base::EscapeSettings;
using base::escapeTimeIndices;
using base::isBiomorphVariant;
using base::isEscapeVariant;
using base::juliaIndices;
using base::mandelbrotIndices;
using base::mandelbrotSteps;
using base::newtonIndices;
using base::RowProgress;
using base::View;

}  // namespace topics::analysis
