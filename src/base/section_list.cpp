#include "base/section_list.h"

#include <algorithm>

namespace base {

SectionList::SectionList(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.starts_with('[')) {
      sections_.emplace_back(line, std::vector<std::string>());
    } else if (!sections_.empty()) {
      sections_.back().second.push_back(line);
    }
  }
}

const std::string& SectionList::line(std::string_view key, int n) const {
  static const std::string none;
  for (const auto& [name, values] : sections_) {
    if (name != key) continue;
    return n >= 1 && n <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(n - 1)] : none;
  }
  return none;
}

bool SectionList::hasSection(std::string_view key) const {
  return std::any_of(sections_.begin(), sections_.end(), [&](const auto& section) { return section.first == key; });
}

}  // namespace base
