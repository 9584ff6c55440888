#pragma once

#include <map>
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

}  // namespace shell
