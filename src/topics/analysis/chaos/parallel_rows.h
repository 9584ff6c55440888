#pragma once

// The rows of a picture are computed in base, where the science topics draw with them too.
#include "base/parallel_rows.h"

namespace topics::analysis {

using base::computeRows;
using base::RowFunction;
using base::RowsDone;

}  // namespace topics::analysis
