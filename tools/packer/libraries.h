#pragma once

#include "packer/output.h"

namespace tools {

/// Mirrors data/000/ and data/bmp/: "name.txt" becomes the text list "name", any other file is copied.
void packLibraries(const std::string& data, const Output& output);

}  // namespace tools
