#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace tools {

/// A text file of data/.
struct Source {
  std::string path;
  platform::Lines lines;

  /// Stops the packer with "path:line: problem"; `line` is an index into `lines`.
  [[noreturn]] void refuse(std::size_t line, std::string_view problem) const;
};

/// Reads one file, which must be in UTF-8.
Source readSource(const std::string& path);
/// Reads all files below `folder` that end in `extension`, in the order of their names.
std::vector<Source> readSources(const std::string& folder, std::string_view extension);

}  // namespace tools
