#include "support/finding.h"

#include <set>

#include "base/resources.h"
#include "platform/text.h"
#include "shell/automation.h"

namespace support {
namespace {

constexpr std::string_view kAround = ",.;:!?()[]\"„“'";

}  // namespace

std::vector<std::string> wordsOf(std::string_view text) {
  std::set<std::string> words;
  for (const std::string& piece : platform::splitWords(text)) {
    const std::size_t first = piece.find_first_not_of(kAround);
    if (first == piece.npos) continue;
    const std::string word = piece.substr(first, piece.find_last_not_of(kAround) + 1 - first);
    words.insert(word);
    for (const std::string& part : platform::split(word, '-')) {
      if (!part.empty()) words.insert(part);
    }
  }
  return {words.begin(), words.end()};
}

std::vector<std::string> spellingsOf(const std::string& word) {
  std::set<std::string> spellings{word,
                                  platform::toLower(word),
                                  platform::toUpper(word),
                                  platform::withFirstCaseSwapped(word),
                                  platform::replaceAll(word, "-", " "),
                                  word + " "};
  for (const auto& [umlaut, plain, writtenOut] : {std::tuple("ä", "a", "ae"),
                                                  {"ö", "o", "oe"},
                                                  {"ü", "u", "ue"},
                                                  {"Ä", "A", "Ae"},
                                                  {"Ö", "O", "Oe"},
                                                  {"Ü", "U", "Ue"},
                                                  {"ß", "ss", "ss"}}) {
    for (const std::string& spelling : std::set(spellings)) {
      spellings.insert(platform::replaceAll(spelling, umlaut, plain));
      spellings.insert(platform::replaceAll(spelling, umlaut, writtenOut));
    }
  }
  return {spellings.begin(), spellings.end()};
}

TopicFinder::TopicFinder() {
  const std::vector<shell::CaptionEntry> captions = shell::captionTable();
  const shell::Outline outline = base::textlisteladen("zliste");
  otherNames_ = shell::otherNamesOf(outline, captions);
  for (const shell::CaptionEntry& entry : captions) {
    const Target target{entry.program, entry.page, entry.subIndex};
    targetOf_[entry.caption] = target;
    captionsOf_[target].push_back(entry.caption);
  }
  for (const std::string& leaf : shell::leavesOf(outline)) {
    if (const auto target = targetOf_.find(leaf); target != targetOf_.end()) leavesOf_[target->second].push_back(leaf);
  }
}

bool TopicFinder::isListed(const std::string& caption) const {
  const auto target = targetOf_.find(caption);
  return target != targetOf_.end() && leavesOf_.contains(target->second);
}

std::string TopicFinder::missedBy(const std::string& caption, std::string_view word) const {
  const Target target = targetOf_.at(caption);
  const auto leaves = leavesOf_.find(target);
  const bool inList = leaves != leavesOf_.end() && !shell::findTopics(leaves->second, otherNames_, word).empty();
  const bool inSearch = !shell::topicLinesHolding(captionsOf_.at(target), word, "").empty();
  return std::string(inList ? "" : "F6") + (inList || inSearch ? "" : " ") + (inSearch ? "" : "F2");
}

}  // namespace support
