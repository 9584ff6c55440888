#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packer/source.h"

namespace tools {

/// A lexicon page as its author wrote it; data/lexicon/README.md describes the form.
struct PageSource {
  /// A paragraph, list item, table row or the like with its lines joined; empty for an empty line.
  struct Block {
    std::size_t line = 0;
    std::string text;
  };

  const Source* source = nullptr;
  std::size_t line = 0;
  std::string keyword;
  std::string title;
  std::string field;    ///< keyword of the overview page; empty for the start page
  std::string section;  ///< heading on that page
  std::string picture;
  int calculator = 0;
  platform::Lines panelTexts;  ///< title and two input captions
  platform::Lines example;
  platform::Lines synonyms;      ///< other names by which the search finds the page
  std::vector<int> helpNumbers;  ///< of the windows whose help page this is
  std::optional<int> demo;       ///< the demonstration whose help page this is
  std::vector<Block> blocks;

  [[noreturn]] void refuse(std::string_view problem) const { source->refuse(line, problem); }
};

/// The pages of one file, which must outlive them.
std::vector<PageSource> readPages(const Source& source);

}  // namespace tools
