#include "support/finding.h"

#include <gmock/gmock.h>

#include <set>

#include "base/resources.h"
#include "pages/page_store.h"
#include "pages/search.h"
#include "platform/format.h"
#include "platform/text.h"
#include "shell/automation.h"
#include "shell/windows/topic_search.h"

namespace shell {
namespace {

// Each word of a caption, as users type it, finds its topic in the topic list and in the search window.
TEST(Finding, EveryCaptionIsFoundByEachOfItsWords) {
  const support::TopicFinder finder;
  std::vector<std::string> lost;
  for (const CaptionEntry& entry : captionTable()) {
    if (!finder.isListed(entry.caption)) {
      lost.push_back(entry.caption + ": in no leaf of the topic list");
      continue;
    }
    for (const std::string& word : support::wordsOf(entry.caption)) {
      for (const std::string& spelling : support::spellingsOf(word)) {
        if (const std::string missed = finder.missedBy(entry.caption, spelling); !missed.empty())
          lost.push_back(fmt::format("{}: \"{}\" {}", entry.caption, spelling, missed));
      }
    }
  }
  EXPECT_THAT(lost, testing::IsEmpty()) << platform::join(lost, "\n");
}

// A heading of the topic list, typed as it stands or by one of its words, lists the topics below it.
TEST(Finding, EveryHeadingOfTheTopicListFindsTheTopicsBelowIt) {
  const Outline outline = base::textlisteladen("zliste");
  const OtherNames otherNames = otherNamesOf(outline, captionTable());
  std::vector<std::string> lost;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    const std::size_t level = outline[i].find_first_not_of('\t');
    if (outline[i + 1].find_first_not_of('\t') <= level) continue;  // a leaf
    const std::string heading = outline[i].substr(level);
    std::vector<std::string> words = support::wordsOf(heading);
    words.push_back(heading);
    for (const std::string& word : words) {
      const Outline found = findTopics(outline, otherNames, word);
      if (std::ranges::find(found, outline[i]) == found.end() || leavesOf(found).empty())
        lost.push_back(fmt::format("{}: \"{}\"", heading, word));
    }
  }
  EXPECT_THAT(lost, testing::IsEmpty()) << platform::join(lost, "\n");
}

// Each calculator is reached from its page, which the keyword list holds and the topic list leads to, and which the
// search and the topic list find by each word of its title.
TEST(Finding, EveryCalculatorPageIsFoundByItsTitle) {
  pages::PageStore store;
  const Outline outline = base::textlisteladen("zliste");
  const std::vector<std::string> leaves = leavesOf(outline);
  const std::set<std::string> listed(leaves.begin(), leaves.end());
  const OtherNames titles = calculatorTitles(outline, store);
  std::set<int> reached;
  std::vector<std::string> lost;
  for (const CalculatorPage& calculator : calculatorPages()) {
    const std::optional<int> index = store.indexOf(calculator.keyword);
    ASSERT_TRUE(index) << calculator.keyword;
    const pages::Page page = store.page(*index);
    if (page.calculation && page.calculation->number == calculator.number) reached.insert(calculator.number);
    const std::string leaf = "IP " + calculator.keyword;
    if (!listed.contains(leaf)) lost.push_back(calculator.keyword + ": not in the topic list");
    std::vector<std::string> words = support::wordsOf(page.title);
    words.push_back(page.title);
    for (const std::string& word : words) {
      for (const std::string& spelling : {word, platform::withFirstCaseSwapped(word), pages::ohneUmlaute(word)}) {
        const bool inList = !findTopics({leaf}, {}, spelling, titles).empty();
        const bool inSearch = pages::containsWords(store.lines(*index), spelling, "");
        if (!inList || !inSearch)
          lost.push_back(
              fmt::format("{}: \"{}\"{}{}", calculator.keyword, spelling, inList ? "" : " F6", inSearch ? "" : " F2"));
      }
    }
  }
  EXPECT_EQ(reached.size(), 603u);
  EXPECT_THAT(lost, testing::IsEmpty()) << platform::join(lost, "\n");
}

// What the keyword list shows is found by the search beside it: a keyword by its page, whole and by each of its words,
// and a topic's line as it stands.
TEST(Finding, EveryLineOfTheKeywordListIsFoundAsItStands) {
  pages::PageStore store;
  ASSERT_GT(store.size(), 1000);
  std::vector<std::string> lost;
  for (int index = 0; index < store.size(); ++index) {
    const std::string& keyword = store.keywords()[index];
    std::vector<std::string> words = support::wordsOf(keyword);
    words.push_back(keyword);
    for (const std::string& word : words) {
      for (const std::string& spelling : {word, platform::withFirstCaseSwapped(word), pages::ohneUmlaute(word)}) {
        if (!pages::containsWords(store.lines(index), spelling, ""))
          lost.push_back(fmt::format("{}: \"{}\"", keyword, spelling));
      }
    }
  }
  for (const CaptionEntry& entry : captionTable()) {
    const std::string line = topicLine(entry.caption);
    const std::string shown = line.substr(0, line.find('\t'));
    for (const std::string& word : {shown, std::string("(Thema)")}) {
      if (topicLinesHolding({entry.caption}, word, "").empty()) lost.push_back(fmt::format("{}: \"{}\"", shown, word));
    }
  }
  EXPECT_THAT(lost, testing::IsEmpty()) << platform::join(lost, "\n");
}

}  // namespace
}  // namespace shell
