#include "shell/windows/topic_search.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "pages/search.h"
#include "platform/text.h"

namespace shell {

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
  return platform::contains(text, word) || platform::contains(text, pages::suchvariante(word));
}

Outline findTopics(const Outline& outline, const OtherNames& otherNames, std::string_view word) {
  return renameLeaves(outline, [&](std::string_view leaf) -> std::optional<std::string> {
    if (holdsSearchWord(leaf, word)) return std::string(leaf);
    const auto names = otherNames.find(leaf);
    if (names == otherNames.end()) return std::nullopt;
    const auto found =
        std::ranges::find_if(names->second, [&](const std::string& name) { return holdsSearchWord(name, word); });
    return found == names->second.end() ? std::nullopt : std::optional<std::string>(*found);
  });
}

std::string topicLine(std::string_view caption) {
  std::string line(caption);
  return line.append(" (Thema)\t").append(caption);
}

std::optional<std::string> topicOfLine(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == line.npos) return std::nullopt;
  return std::string(line.substr(tab + 1));
}

}  // namespace shell
