#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "shell/windows/topic_search.h"

namespace support {

/// The words of a text as one types them: the pieces between blanks, and the parts of a word with hyphens, without
/// the commas, brackets and quotes around them.
std::vector<std::string> wordsOf(std::string_view text);

/// A word as users type it: in small letters, in capitals, with its first letter in the other case, with blanks for
/// its hyphens or after it, and with its umlauts written out or without their dots.
std::vector<std::string> spellingsOf(const std::string& word);

/// Asks the searches of the topic list (F6) and of the search window (F2, F3) for the topics of the caption table.
class TopicFinder {
 public:
  TopicFinder();

  /// Whether the topic list has a leaf for the caption's topic.
  bool isListed(const std::string& caption) const;
  /// The searches that do not find the caption's topic (under any of its captions) by the word: "F6", "F2", both, or
  /// none (empty).
  std::string missedBy(const std::string& caption, std::string_view word) const;

 private:
  using Target = std::tuple<int, int, int>;  // program, page, sub-index

  shell::OtherNames otherNames_;
  std::map<std::string, Target> targetOf_;
  std::map<Target, std::vector<std::string>> captionsOf_;
  std::map<Target, shell::Outline> leavesOf_;
};

}  // namespace support
