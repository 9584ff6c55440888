#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// A text list in sections: a key line that begins with "[", such as "[Dichte", followed by the lines of its
/// section. The element lists keep one line per element in the order of the atomic number.
class SectionList {
 public:
  SectionList() = default;
  explicit SectionList(const std::vector<std::string>& lines);

  /// Line n (from 1) of the section, or "" if the section or the line is missing.
  const std::string& line(std::string_view key, int n) const;
  bool hasSection(std::string_view key) const;

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> sections_;
};

}  // namespace base
