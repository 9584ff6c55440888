#pragma once

#include <string>
#include <vector>

#include "demos/engine/construction.h"

namespace demos {

/// Circles in the unit circle; the last one is the largest.
using Packing = std::vector<Circle>;

/// Reads the packing of `count` circles from a list that has the largest count in its first line and then, for each
/// count, "[count", the largest radius r and the coordinates of the centres. If `graded`, circle i has the radius
/// r·i/count. The result is empty if the list lacks the packing or is damaged.
Packing readPacking(const std::vector<std::string>& list, int count, bool graded);

}  // namespace demos
