#include "shell/windows/topic_search.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "pages/page_store.h"
#include "pages/search.h"
#include "platform/text.h"

namespace shell {
namespace {

/// What tells a topic's line of the keyword list from a keyword.
constexpr std::string_view kTopicMark = " (Thema)";
constexpr std::string_view kCalculatorPrefix = "IP ";
/// What stands between a leaf's text and the caption it opens: "Kegelschnitte - Ellipse".
constexpr std::string_view kPrefixEnd = " - ";

/// As `pages::caselessSpelling`, with hyphens and punctuation read as blanks, and a run of blanks as one: "Feuerbach
/// Kreis" for "Feuerbach-Kreis", "f x" for "f(x)".
std::string looseSpelling(std::string_view text) {
  std::string spelling;
  for (const char c : pages::caselessSpelling(text)) {
    const bool blank = c == ' ' || platform::contains("-,;:.!?()[]\"'", std::string_view(&c, 1));
    if (!blank || !spelling.ends_with(' ')) spelling += blank ? ' ' : c;
  }
  return spelling;
}

/// The spelling by which a word names a topic exactly: "kurvendiskussion" names "Kurvendiskussion".
std::string plainName(std::string_view text) { return platform::trim(looseSpelling(text)); }

Outline topicsHolding(const Outline& outline, const OtherNames& otherNames, std::string_view word,
                      const OtherNames& alsoFoundBy);

}  // namespace

OtherNames otherNamesOf(const Outline& outline, const std::vector<CaptionEntry>& captions) {
  const auto target = [](const CaptionEntry& entry) { return std::tuple(entry.program, entry.page, entry.subIndex); };
  const std::vector<std::string> leaves = leavesOf(outline);
  const std::set<std::string, std::less<>> shown(leaves.begin(), leaves.end());
  std::map<std::tuple<int, int, int>, std::string> leafOf;
  for (const CaptionEntry& entry : captions) {
    if (shown.contains(entry.caption)) leafOf.emplace(target(entry), entry.caption);
  }
  OtherNames names;
  for (const CaptionEntry& entry : captions) {
    if (shown.contains(entry.caption)) continue;
    if (const auto leaf = leafOf.find(target(entry)); leaf != leafOf.end()) {
      names[leaf->second].push_back(entry.caption);
    }
  }
  return names;
}

bool holdsSearchWord(std::string_view text, std::string_view word) {
  if (platform::contains(text, word) || platform::contains(text, pages::suchvariante(word))) return true;
  const std::string plainWord = looseSpelling(word);
  return !plainWord.empty() && platform::contains(looseSpelling(" " + std::string(text) + " "), plainWord);
}

Outline findTopics(const Outline& outline, const OtherNames& otherNames, std::string_view word,
                   const OtherNames& alsoFoundBy) {
  const Outline found = topicsHolding(outline, otherNames, word, alsoFoundBy);
  // A topic that the word names exactly comes first, with its headings, so that it is the one chosen.
  const std::string name = plainName(word);
  const auto isNamed = [&name](std::string_view leaf) {
    const std::size_t end = leaf.find(kPrefixEnd);
    return plainName(leaf) == name || (end != leaf.npos && plainName(leaf.substr(end + kPrefixEnd.size())) == name);
  };
  Outline named = filterLeaves(found, isNamed);
  if (named.empty()) return found;
  const Outline others = filterLeaves(found, [&isNamed](std::string_view leaf) { return !isNamed(leaf); });
  named.insert(named.end(), others.begin(), others.end());
  return named;
}

namespace {

Outline topicsHolding(const Outline& outline, const OtherNames& otherNames, std::string_view word,
                      const OtherNames& alsoFoundBy) {
  const std::vector<bool> belowFound =
      leavesBelow(outline, [word](std::string_view heading) { return holdsSearchWord(heading, word); });
  std::size_t leafIndex = 0;  // the leaves come in their order
  return renameLeaves(outline, [&](std::string_view leaf) -> std::optional<std::string> {
    if (belowFound.at(leafIndex++) || holdsSearchWord(leaf, word)) return std::string(leaf);
    if (const auto texts = alsoFoundBy.find(leaf);
        texts != alsoFoundBy.end() &&
        std::ranges::any_of(texts->second, [&](const std::string& text) { return holdsSearchWord(text, word); })) {
      return std::string(leaf);
    }
    const auto names = otherNames.find(leaf);
    if (names == otherNames.end()) return std::nullopt;
    const auto found =
        std::ranges::find_if(names->second, [&](const std::string& name) { return holdsSearchWord(name, word); });
    return found == names->second.end() ? std::nullopt : std::optional<std::string>(*found);
  });
}

}  // namespace

OtherNames calculatorTitles(const Outline& outline, pages::PageStore& store) {
  OtherNames titles;
  for (const std::string& leaf : leavesOf(outline)) {
    if (!leaf.starts_with(kCalculatorPrefix)) continue;
    const std::optional<int> index = store.indexOf(std::string_view(leaf).substr(kCalculatorPrefix.size()));
    const std::span<const std::string> lines = index ? store.lines(*index) : std::span<const std::string>();
    if (!lines.empty() && !platform::contains(leaf, lines.front())) titles[leaf].push_back(lines.front());
  }
  return titles;
}

std::vector<std::string> topicLinesHolding(const std::vector<std::string>& topics, std::string_view first,
                                           std::string_view second) {
  std::vector<std::string> lines;
  for (const std::string& topic : topics) {
    const std::string shown = topic + std::string(kTopicMark);
    if (holdsSearchWord(shown, first) && (second.empty() || holdsSearchWord(shown, second)))
      lines.push_back(topicLine(topic));
  }
  return lines;
}

std::string topicLine(std::string_view caption) {
  std::string line(caption);
  return line.append(kTopicMark).append("\t").append(caption);
}

std::optional<std::string> topicOfLine(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == line.npos) return std::nullopt;
  return std::string(line.substr(tab + 1));
}

}  // namespace shell
