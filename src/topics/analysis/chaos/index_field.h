#pragma once

// The index fields live in base, where the science topics draw with them too.
#include "base/index_field.h"

namespace topics::analysis {

using base::IndexField;

}  // namespace topics::analysis
