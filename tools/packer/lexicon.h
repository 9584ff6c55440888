#pragma once

#include <vector>

#include "packer/output.h"
#include "packer/topics.h"

namespace tools {

/// Checks the pages of data/lexicon/ and writes the keyword list, the page chunks and the program list.
void packLexicon(const std::string& data, const std::vector<Topic>& topics, const Output& output);

}  // namespace tools
