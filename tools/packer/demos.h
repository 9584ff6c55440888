#pragma once

#include <vector>

#include "packer/output.h"
#include "packer/source.h"

namespace tools {

/// The lines of the demonstration catalogue, from files named "<number>-<name>.txt". See docs/demonstrations.md.
platform::Lines demoCatalogue(const std::vector<Source>& sources);

/// Packs data/demos/ into the text list "aktiv".
void packDemos(const std::string& data, const Output& output);

}  // namespace tools
