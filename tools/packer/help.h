#pragma once

#include <string>

#include "packer/lexicon.h"
#include "packer/output.h"

namespace tools {

/// Checks the help pages of data/help/, which may link to each other and to the lexicon, and writes them with the
/// list of the help numbers and demonstrations that each page serves.
void packHelp(const std::string& data, const Lexicon& lexicon, const Output& output);

}  // namespace tools
