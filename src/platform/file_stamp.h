#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// What tells one version of a file from another. Each writeFile() gives the file a new one, as an editor's save does.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified = 0;  ///< nanoseconds

  bool operator==(const FileStamp&) const = default;
};

/// That of no file where there is none, or none that can be looked at.
FileStamp fileStamp(const std::string& path);

}  // namespace platform
