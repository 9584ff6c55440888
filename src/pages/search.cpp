#include "pages/search.h"

#include <algorithm>

#include "pages/page_store.h"
#include "platform/text.h"

namespace pages {
namespace {

auto holding(std::string_view word) {
  return [word, variant = suchvariante(word)](const std::string& line) {
    return platform::contains(line, word) || platform::contains(line, variant);
  };
}

}  // namespace

std::string suchvariante(std::string_view word) {
  constexpr char kCaseBit = 'a' - 'A';
  std::string variant(word);
  if (variant.starts_with(' ')) {
    variant[0] = '<';
  } else if (!variant.empty() && platform::isAsciiLetter(variant[0])) {
    variant[0] ^= kCaseBit;
  }
  return variant;
}

bool containsWords(std::span<const std::string> lines, std::string_view first, std::string_view second) {
  const auto firstHit = std::ranges::find_if(lines, holding(first));
  return std::any_of(firstHit, lines.end(), holding(second));
}

std::vector<std::string> searchLexicon(PageStore& store, std::string_view first, std::string_view second) {
  std::vector<std::string> hits;
  for (int index = 0; index < store.size(); ++index) {
    if (containsWords(store.lines(index), first, second)) hits.push_back(store.keywords()[index]);
  }
  return hits;
}

}  // namespace pages
