#include "pages/page_store.h"

#include <algorithm>

#include "base/resources.h"
#include "pages/search.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace pages {
namespace {

constexpr int kPagesPerChunk = 100;

template <class Predicate>
std::optional<int> findIndex(const std::vector<std::string>& keywords, Predicate matches) {
  const auto found = std::ranges::find_if(keywords, matches);
  if (found == keywords.end()) return std::nullopt;
  return static_cast<int>(found - keywords.begin());
}

}  // namespace

PageStore::PageStore(std::string_view library) : library_(library) {
  for (const std::string& line : base::loadTextResource(library_, "ms")) {
    const std::size_t tab = line.find('\t');
    keywords_.push_back(line.substr(0, tab));
    pageNumbers_.push_back(platform::toInt(line.substr(tab + 1)));
  }
}

std::optional<int> PageStore::indexOf(std::string_view keyword) const {
  return findIndex(keywords_, [keyword](const std::string& entry) { return entry == keyword; });
}

std::optional<int> PageStore::indexForLink(std::string_view text) const {
  if (const auto index = indexOf(text)) return index;
  const std::string variant = suchvariante(text);
  return findIndex(keywords_,
                   [&](const std::string& entry) { return entry.starts_with(text) || entry.starts_with(variant); });
}

int PageStore::indexNear(std::string_view keyword) const {
  if (const auto index = indexOf(keyword)) return *index;
  if (size() < 2) return 0;
  // The start page stands on top, outside the alphabet.
  const auto place = std::lower_bound(keywords_.begin() + 1, keywords_.end() - 1, keyword, platform::germanLess);
  return static_cast<int>(place - keywords_.begin());
}

int PageStore::indexOfPage(int pageNumber) const {
  return static_cast<int>(std::ranges::find(pageNumbers_, pageNumber) - pageNumbers_.begin());
}

std::span<const std::string> PageStore::lines(int index) {
  const int number = pageNumber(index) / kPagesPerChunk + 1;
  if (!chunks_.contains(number)) chunks_.emplace(number, base::loadTextResource(library_, fmt::format("t{}", number)));
  const std::vector<std::string>& chunk = chunks_.at(number);

  const int header = chunk.size() < kPagesPerChunk ? 0 : platform::toInt(chunk[pageNumber(index) % kPagesPerChunk]);
  if (header <= 0 || header + 1 >= std::ssize(chunk)) {
    throw platform::FileError(fmt::format("Die Lexikonseite „{}“ fehlt.", keywords_[index]));
  }
  const auto title = chunk.begin() + header + 1;
  return {title, std::find_if(title + 1, chunk.end(), [](const std::string& line) { return line.starts_with('['); })};
}

}  // namespace pages
