#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/markup.h"

namespace pages {

/// The lexicon's keywords and pages. A keyword is known by its index in the keyword list; page numbers give the order
/// of browsing. Pages are loaded a hundred at a time, when first needed.
class PageStore {
 public:
  /// The lexicon, or the pages of another library of the same form.
  explicit PageStore(std::string_view library = kLexiconLibrary);

  static constexpr std::string_view kLexiconLibrary = "tkarvos";

  int size() const { return static_cast<int>(keywords_.size()); }
  const std::vector<std::string>& keywords() const { return keywords_; }

  std::optional<int> indexOf(std::string_view keyword) const;
  /// The keyword itself, else the first that begins with the text, its first letter in either case.
  std::optional<int> indexForLink(std::string_view text) const;
  /// The keyword itself, else the place where it would stand.
  int indexNear(std::string_view keyword) const;

  int pageNumber(int index) const { return pageNumbers_.at(index); }
  int indexOfPage(int pageNumber) const;

  /// The mark-up of a page, from its title on.
  std::span<const std::string> lines(int index);
  Page page(int index) { return parsePage(lines(index)); }

 private:
  std::string library_;
  std::vector<std::string> keywords_;
  std::vector<int> pageNumbers_;
  std::map<int, std::vector<std::string>> chunks_;
};

}  // namespace pages
