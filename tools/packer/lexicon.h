#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packer/output.h"
#include "packer/page_writer.h"
#include "packer/topics.h"

namespace tools {

/// What pages claim for themselves alone: keywords, calculators, help numbers. Case does not count.
class Claims {
 public:
  /// Refuses the page if another has claimed the same before.
  void claim(const std::string& what, const PageSource& page);

 private:
  std::map<std::string, const PageSource*> owners_;
};

/// Checks the pages of data/lexicon/ and writes the keyword list, the page chunks and the program list.
Lexicon packLexicon(const std::string& data, const std::vector<Topic>& topics, const Output& output);

/// Writes the page chunks and the keyword list "ms" of a library, with the first page on top of the list.
void writePages(const Lexicon& lexicon, std::string_view library, const Output& output);

}  // namespace tools
