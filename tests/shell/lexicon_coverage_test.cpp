#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "pages/page_store.h"
#include "platform/text.h"
#include "shell/automation.h"
#include "shell/caption_table.h"

namespace shell {
namespace {

using Topic = std::tuple<int, int, int>;  // program, page, sub-index

constexpr int kDemonstrationProgram = 2;  // the one window that shows every demonstration

Topic topicOf(const CaptionEntry& entry) { return {entry.program, entry.page, entry.subIndex}; }

/// The overview pages, which every page names at its foot, list all topics of their menus, and explain none.
std::set<std::string> overviewPages(pages::PageStore& store) {
  std::set<std::string> overviews;
  for (int index = 0; index < store.size(); ++index) {
    const std::vector<pages::Line> lines = store.page(index).lines;
    if (lines.empty() || lines.back().spans.size() != 2 || lines.back().spans[0].text != "Übersicht: ") continue;
    overviews.insert(lines.back().spans[1].link.target);
  }
  return overviews;
}

/// The topics that lexicon pages link to; a synonym stands for its topic. Help pages explain windows, not mathematics,
/// so their links do not count, nor do those of overview pages.
std::set<Topic> topicsExplained(const CaptionTable& captions) {
  pages::PageStore store;
  const std::set<std::string> overviews = overviewPages(store);
  std::set<Topic> explained;
  for (int index = 0; index < store.size(); ++index) {
    const std::string& keyword = store.keywords()[index];
    if (keyword.starts_with("Hilfe:") || overviews.contains(keyword)) continue;
    for (const pages::Line& line : store.page(index).lines) {
      for (const pages::Span& span : line.spans) {
        if (span.link.kind != pages::LinkKind::Topic) continue;
        if (const CaptionEntry* entry = captions.find(span.link.target)) explained.insert(topicOf(*entry));
      }
    }
  }
  return explained;
}

// A demonstration's lexicon page is named by its help page; here count the other windows of the menu.
TEST(LexiconCoverage, EveryMenuCaptionHasALexiconPageThatLinksToIt) {
  const CaptionTable captions;
  const std::set<Topic> explained = topicsExplained(captions);
  ASSERT_GT(captions.menu().size(), 100);
  ASSERT_GT(explained.size(), 10);
  std::vector<std::string> missing;
  for (const MenuEntry& item : captions.menu()) {
    const CaptionEntry* entry = captions.find(item.caption);
    ASSERT_NE(entry, nullptr) << item.caption;
    if (entry->program != kDemonstrationProgram && !explained.contains(topicOf(*entry))) {
      missing.push_back(platform::join(item.path, "/") + ": " + item.caption);
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << "menu captions without a lexicon page:\n"
                                           << platform::join(missing, "\n");
}

// A calculator's page explains it: it has a worked example and leads on to the pages next to it.
TEST(LexiconCoverage, EveryCalculatorHasAPageWithAnExampleThatLinksToOthers) {
  pages::PageStore store;
  const std::set<std::string> overviews = overviewPages(store);
  std::vector<std::string> missing;
  for (const CalculatorPage& calculator : calculatorPages()) {
    const auto index = store.indexOf(calculator.keyword);
    ASSERT_TRUE(index) << calculator.keyword;
    bool linksOn = false;
    for (const pages::Line& line : store.page(*index).lines) {
      for (const pages::Span& span : line.spans) {
        const pages::Link& link = span.link;
        linksOn |= link.kind == pages::LinkKind::Keyword && link.target != calculator.keyword &&
                   !overviews.contains(link.target);
      }
    }
    if (calculator.example.empty() || !linksOn) missing.push_back(calculator.keyword);
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << "calculator pages without an example or a link to another page:\n"
                                           << platform::join(missing, "\n");
}

/// The overview page that a page names at its foot, if it names one.
std::string overviewOf(const pages::Page& page) {
  if (page.lines.empty() || page.lines.back().spans.size() != 2) return {};
  return page.lines.back().spans[1].link.target;
}

/// A formula in the text or on a line of its own, or a table: the rule of a calculation that has no formula, such as
/// the words for numbers, is a table. Labelled lines and list items stand at the first tab, the columns of a table
/// after it. Calendars reckon by formulas, so on their pages a table alone is not enough.
bool givesAFormula(const pages::Page& page) {
  const bool tableCounts = overviewOf(page) != "Kalender";
  return std::ranges::any_of(page.lines, [tableCounts](const pages::Line& line) {
    return std::ranges::any_of(line.spans, [tableCounts](const pages::Span& span) {
      return span.isFormula() || (tableCounts && span.kind == pages::Span::Kind::Tab && span.tab > 0);
    });
  });
}

TEST(LexiconCoverage, EveryCalculatorPageGivesAFormula) {
  pages::PageStore store;
  std::vector<std::string> missing;
  for (const CalculatorPage& calculator : calculatorPages()) {
    const auto index = store.indexOf(calculator.keyword);
    ASSERT_TRUE(index) << calculator.keyword;
    if (!givesAFormula(store.page(*index))) missing.push_back(calculator.keyword);
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << "calculator pages without a formula or a table:\n"
                                           << platform::join(missing, "\n");
}

}  // namespace
}  // namespace shell
