#include "packer/lexicon.h"

#include <algorithm>
#include <map>

#include "packer/page_writer.h"
#include "platform/format.h"

namespace tools {
namespace {

using platform::Lines;

constexpr std::string_view kFieldsFile = "fields.txt";  // the start page, then the overview pages
constexpr std::size_t kPagesPerChunk = 100;

bool isOverview(const PageSource& page) { return platform::fileName(page.source->path) == kFieldsFile; }

LinkTargets findTargets(const std::string& data, const Lexicon& lexicon) {
  LinkTargets targets;
  for (const PageSource& page : lexicon.pages) targets.keywords.insert(page.keyword);
  for (const Topic& topic : lexicon.topics) {
    targets.captions.insert(topic.caption);
    targets.captions.insert(topic.synonyms.begin(), topic.synonyms.end());
  }
  for (const std::string& file : platform::filesBelow(platform::joinPath(data, "000/texte"))) {
    targets.tables.insert(platform::fileStem(file));
  }
  for (const char* list : {"000/zulamp/aktivb1.txt", "000/zulamp/aktivb2.txt"}) {
    for (const std::string& line : readSource(platform::joinPath(data, list)).lines) {
      if (line.starts_with('*')) targets.formulas.insert(line.substr(1));
    }
  }
  return targets;
}

void checkHeaders(const std::vector<PageSource>& pages) {
  Claims claims;
  for (const PageSource& page : pages) {
    claims.claim(fmt::format("the keyword \"{}\"", page.keyword), page);
    if (page.calculator != 0) claims.claim(fmt::format("calculator {}", page.calculator), page);
    if (page.demo || !page.helpNumbers.empty()) page.refuse("help pages belong in data/help");
    const auto isItsField = [&](const PageSource& other) { return other.keyword == page.field && isOverview(other); };
    if (&page != &pages.front() && std::ranges::none_of(pages, isItsField)) {
      page.refuse(fmt::format("the header line \"field:\" must name a page of {}", kFieldsFile));
    }
  }
}

}  // namespace

void Claims::claim(const std::string& what, const PageSource& page) {
  const auto [entry, isNew] = owners_.emplace(platform::toLower(what), &page);
  const PageSource& owner = *entry->second;
  if (!isNew) page.refuse(fmt::format("{} is already used in {}:{}", what, owner.source->path, owner.line + 1));
}

namespace {

/// A chunk begins with an index: for each of its pages, the number of the line before the page's title.
Lines packChunk(const Lexicon& lexicon, std::size_t firstPage) {
  Lines chunk(kPagesPerChunk, "0");
  const std::size_t count = std::min(kPagesPerChunk, lexicon.pages.size() - firstPage);
  for (std::size_t i = 0; i < count; ++i) {
    chunk[i] = std::to_string(chunk.size());
    chunk.push_back(fmt::format("[{}]", i));
    for (std::string& line : packPage(lexicon.pages[firstPage + i], lexicon)) chunk.push_back(std::move(line));
  }
  chunk.push_back("[#]");
  return chunk;
}

/// In German order, but with the start page on top.
Lines keywordList(const std::vector<PageSource>& pages) {
  Lines list;
  for (const PageSource& page : pages) list.push_back(fmt::format("{}\t{}", page.keyword, list.size()));
  if (list.size() > 1) std::ranges::sort(list.begin() + 1, list.end(), {}, platform::germanSortKey);
  return list;
}

/// The menu item under which a topic without one of its own is listed: the item of the same window that opens the
/// same page, or else its first item.
const Topic* homeOf(const Topic& topic, const std::vector<Topic>& topics) {
  const Topic* home = nullptr;
  for (const Topic& item : topics) {
    if (item.item == 0 || item.program != topic.program) continue;
    if (item.page == topic.page && item.subIndex == topic.subIndex) return &item;
    if (!home || (item.page == topic.page && home->page != topic.page)) home = &item;
  }
  return home;
}

/// Every caption with its place in the menus: the menu items in their order, and each topic without an item among
/// the items of its window's submenu, in alphabetical order.
std::vector<std::pair<Lines, std::string>> listedTopics(const std::vector<Topic>& topics) {
  std::vector<std::pair<Lines, std::string>> listed;
  for (const Topic& topic : topics) {
    if (topic.item != 0) listed.emplace_back(topic.menu, topic.caption);
  }
  for (const Topic& topic : topics) {
    const Topic* home = topic.item == 0 ? homeOf(topic, topics) : nullptr;
    if (!home) continue;
    const auto first = std::ranges::find(listed, home->menu, &std::pair<Lines, std::string>::first);
    const auto last = std::find_if(first, listed.end(), [&](const auto& entry) { return entry.first != home->menu; });
    const auto place = std::find_if(first, last, [&](const auto& entry) {
      return platform::germanSortKey(topic.caption) < platform::germanSortKey(entry.second);
    });
    listed.emplace(place, home->menu, topic.caption);
  }
  return listed;
}

/// A tree as lines that are indented by their depth: the menus, then the calculators by field.
Lines programList(const Lexicon& lexicon) {
  Lines outline;
  Lines open;
  const auto addLeaf = [&](const Lines& path, const std::string& leaf) {
    for (std::size_t level = std::ranges::mismatch(path, open).in1 - path.begin(); level < path.size(); ++level) {
      outline.push_back(std::string(level, '\t') + path[level]);
    }
    open = path;
    outline.push_back(std::string(path.size(), '\t') + leaf);
  };
  for (const auto& [path, caption] : listedTopics(lexicon.topics)) addLeaf(path, caption);
  for (const PageSource& field : lexicon.pages) {
    if (!isOverview(field)) continue;
    for (const PageSource* page : lexicon.pagesOf(field)) {
      Lines path{"Berechnungen im Lexikon", field.keyword};
      if (!page->section.empty()) path.push_back(page->section);
      if (page->calculator != 0) addLeaf(path, "IP " + page->keyword);
    }
  }
  return outline;
}

}  // namespace

void writePages(const Lexicon& lexicon, std::string_view library, const Output& output) {
  for (std::size_t page = 0; page < lexicon.pages.size(); page += kPagesPerChunk) {
    output.writeList(fmt::format("000/{}/t{}", library, page / kPagesPerChunk + 1), packChunk(lexicon, page));
  }
  output.writeList(fmt::format("000/{}/ms", library), keywordList(lexicon.pages));
}

Lexicon packLexicon(const std::string& data, const std::vector<Topic>& topics, const Output& output) {
  const std::vector<Source> sources = readSources(platform::joinPath(data, "lexicon"), ".txt");
  Lexicon lexicon{.topics = topics};
  for (const Source& source : sources) {
    for (PageSource& page : readPages(source)) lexicon.pages.push_back(std::move(page));
  }
  if (lexicon.pages.empty()) throw std::runtime_error("data/lexicon holds no pages");
  std::ranges::stable_partition(lexicon.pages, isOverview);
  checkHeaders(lexicon.pages);
  lexicon.targets = findTargets(data, lexicon);

  writePages(lexicon, "tkarvos", output);
  output.writeList("000/zulamp/zliste", programList(lexicon));
  return lexicon;
}

}  // namespace tools
