#pragma once

#include <vector>

#include "packer/page_source.h"
#include "packer/page_text.h"
#include "packer/topics.h"

namespace tools {

/// What a page may link to or list.
struct Lexicon {
  std::vector<PageSource> pages;
  std::vector<Topic> topics;
  LinkTargets targets;

  /// The pages that an overview page lists, by heading and keyword.
  std::vector<const PageSource*> pagesOf(const PageSource& field) const;
};

/// A page in the mark-up of src/pages/markup.h, from its title line on.
platform::Lines packPage(const PageSource& page, const Lexicon& lexicon);

}  // namespace tools
