#include "shell/windows/outline.h"

#include <algorithm>

namespace shell {
namespace {

std::size_t levelOf(std::string_view line) { return std::min(line.find_first_not_of(" \t"), line.size()); }

bool isLeaf(const Outline& outline, std::size_t i) {
  return i + 1 == outline.size() || levelOf(outline[i + 1]) <= levelOf(outline[i]);
}

}  // namespace

std::vector<std::string> leavesOf(const Outline& outline) {
  std::vector<std::string> leaves;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (isLeaf(outline, i)) leaves.push_back(outline[i].substr(levelOf(outline[i])));
  }
  return leaves;
}

std::vector<bool> leavesBelow(const Outline& outline, const std::function<bool(std::string_view)>& holds) {
  std::vector<bool> below;
  std::vector<std::pair<std::size_t, bool>> headings;  // the level of each node above, and whether it holds
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t level = levelOf(outline[i]);
    while (!headings.empty() && headings.back().first >= level) headings.pop_back();
    if (isLeaf(outline, i)) {
      below.push_back(std::ranges::any_of(headings, &std::pair<std::size_t, bool>::second));
    } else {
      headings.emplace_back(level, holds(std::string_view(outline[i]).substr(level)));
    }
  }
  return below;
}

Outline filterLeaves(const Outline& outline, const std::function<bool(std::string_view)>& keep) {
  return renameLeaves(
      outline, [&keep](std::string_view leaf) { return keep(leaf) ? std::optional<std::string>(leaf) : std::nullopt; });
}

Outline renameLeaves(const Outline& outline,
                     const std::function<std::optional<std::string>(std::string_view)>& shownAs) {
  Outline kept;
  Outline pendingAncestors;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t level = levelOf(outline[i]);
    std::erase_if(pendingAncestors, [level](const std::string& line) { return levelOf(line) >= level; });
    if (!isLeaf(outline, i)) {
      pendingAncestors.push_back(outline[i]);
    } else if (const std::optional<std::string> shown = shownAs(std::string_view(outline[i]).substr(level))) {
      kept.insert(kept.end(), pendingAncestors.begin(), pendingAncestors.end());
      pendingAncestors.clear();
      kept.push_back(outline[i].substr(0, level) + *shown);
    }
  }
  return kept;
}

}  // namespace shell
