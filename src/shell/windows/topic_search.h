#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/automation.h"
#include "shell/windows/outline.h"

namespace shell {

/// For each leaf of the topic list, the captions of the caption table that lead where it leads and that are no leaf
/// themselves: the synonyms, which the list does not show unless a search finds them.
using OtherNames = std::map<std::string, std::vector<std::string>, std::less<>>;
OtherNames otherNamesOf(const Outline& outline, const std::vector<CaptionEntry>& captions);

/// Whether the text holds the word as the topic list's search compares: as typed, or with its first letter in the
/// other case.
bool holdsSearchWord(std::string_view text, std::string_view word);

/// The leaves that hold the word, with their ancestors. A leaf that does not, but one of whose other names does, is
/// shown under the first such name.
Outline findTopics(const Outline& outline, const OtherNames& otherNames, std::string_view word);

/// The keyword list of the lexicon holds the topics too, each under its caption with a mark that tells it from a
/// keyword: "Feuerbach-Kreis (Thema)". Behind a tab that the list does not show, the line carries the caption.
std::string topicLine(std::string_view caption);
/// The caption that a line of the keyword list opens; nothing for a keyword.
std::optional<std::string> topicOfLine(std::string_view line);

}  // namespace shell
