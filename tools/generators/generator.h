#pragma once

// Each file tools/generators/<library>/<name>.cpp is a program that the build links with that library and runs.
// It defines `generate`, and writes lists and pictures that can be computed instead of being kept in data/.

#include "packer/output.h"

namespace tools {

void generate(const Output& output);

}  // namespace tools
