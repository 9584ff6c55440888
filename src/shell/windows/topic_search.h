#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/automation.h"
#include "shell/windows/outline.h"

namespace pages {
class PageStore;
}

namespace shell {

/// For each leaf of the topic list, the captions of the caption table that lead where it leads and that are no leaf
/// themselves: the synonyms, which the list does not show unless a search finds them.
using OtherNames = std::map<std::string, std::vector<std::string>, std::less<>>;
OtherNames otherNamesOf(const Outline& outline, const std::vector<CaptionEntry>& captions);

/// Whether a topic's caption or heading holds the word: as typed, with its first letter in the other case, or else in
/// any letter case, with or without umlauts and accents, and with a blank for a hyphen, so that "Moebiusband",
/// "POINCARE" and "feuerbach kreis" find "Möbiusband", "Poincaré-Scheibe" and "Feuerbach-Kreis". A word that begins or
/// ends with a blank is found at the start or the end of the text too.
bool holdsSearchWord(std::string_view text, std::string_view word);

/// The leaves that hold the word, or stand below a heading that holds it, with their ancestors. A leaf that does not,
/// but one of whose other names does, is shown under the first such name; one whose text in `alsoFoundBy` holds it
/// keeps its own. A leaf that the word names exactly, in any letter case, comes first.
Outline findTopics(const Outline& outline, const OtherNames& otherNames, std::string_view word,
                   const OtherNames& alsoFoundBy = {});

/// For the leaves of the lexicon's calculators ("IP " and the keyword of a page) the titles of their pages, where
/// these say more than the keyword: "Internationale Standardbuchnummer" for "IP ISBN".
OtherNames calculatorTitles(const Outline& outline, pages::PageStore& store);

/// The lines of the keyword list (`topicLine`) of the topics whose lines, as the list shows them with their mark, hold
/// the first word and, unless it is empty, the second.
std::vector<std::string> topicLinesHolding(const std::vector<std::string>& topics, std::string_view first,
                                           std::string_view second);

/// The keyword list of the lexicon holds the topics too, each under its caption with a mark that tells it from a
/// keyword: "Feuerbach-Kreis (Thema)". Behind a tab that the list does not show, the line carries the caption.
std::string topicLine(std::string_view caption);
/// The caption that a line of the keyword list opens; nothing for a keyword.
std::optional<std::string> topicOfLine(std::string_view line);

}  // namespace shell
