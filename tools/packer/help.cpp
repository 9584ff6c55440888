#include "packer/help.h"

#include <algorithm>

#include "platform/format.h"

namespace tools {
namespace {

constexpr int kStartPageNumber = 1;

void checkHeaders(const std::vector<PageSource>& pages, const LinkTargets& lexicon) {
  Claims claims;
  for (const PageSource& page : pages) {
    if (!page.field.empty() || page.calculator != 0) page.refuse("a help page has no field and no calculator");
    if (lexicon.keywords.contains(page.keyword)) {
      page.refuse(fmt::format("the keyword \"{}\" is already a page of the lexicon", page.keyword));
    }
    claims.claim(fmt::format("the keyword \"{}\"", page.keyword), page);
    for (int number : page.helpNumbers) claims.claim(fmt::format("help number {}", number), page);
    if (page.demo) claims.claim(fmt::format("demonstration {}", *page.demo), page);
  }
}

/// "h" and a help number, or "d" and a demonstration's program number; then a tab and the page's number.
platform::Lines numberList(const std::vector<PageSource>& pages) {
  platform::Lines list;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    for (int number : pages[page].helpNumbers) list.push_back(fmt::format("h{}\t{}", number, page));
    if (pages[page].demo) list.push_back(fmt::format("d{}\t{}", *pages[page].demo, page));
  }
  return list;
}

}  // namespace

void packHelp(const std::string& data, const Lexicon& lexicon, const Output& output) {
  const std::vector<Source> sources = readSources(platform::joinPath(data, "help"), ".txt");
  Lexicon help{.topics = lexicon.topics, .targets = lexicon.targets};
  for (const Source& source : sources) {
    for (PageSource& page : readPages(source)) help.pages.push_back(std::move(page));
  }
  // The page of the main window is the help's start page.
  std::ranges::stable_partition(help.pages, [](const PageSource& page) {
    return std::ranges::find(page.helpNumbers, kStartPageNumber) != page.helpNumbers.end();
  });
  checkHeaders(help.pages, lexicon.targets);
  for (const PageSource& page : help.pages) help.targets.keywords.insert(page.keyword);

  writePages(help, "hilfe", output);
  output.writeList("000/hilfe/nummern", numberList(help.pages));
}

}  // namespace tools
