#pragma once

#include <string>
#include <string_view>

#include "platform/compress.h"
#include "platform/files.h"

namespace tools {

/// The folder of the programs, into which resources are written. Names are relative to it: "000/zulamp/aktiv".
class Output {
 public:
  explicit Output(std::string folder) : folder_(std::move(folder)) {}

  void writeFile(std::string_view name, std::string_view bytes) const {
    const std::string file = path(name);
    if (!platform::fileExists(file) || platform::readFile(file) != bytes) platform::writeFile(file, bytes);
  }

  /// A text list as the loaders read it: UTF-8 lines in one zlib stream.
  void writeList(std::string_view name, const platform::Lines& lines) const {
    writeFile(name, platform::compress(platform::joinLines(lines)));
  }

  /// Where `name` belongs. Its folder exists afterwards.
  std::string path(std::string_view name) const {
    std::string file = platform::joinPath(folder_, name);
    platform::createFolder(platform::folderOf(file));
    return file;
  }

 private:
  std::string folder_;
};

}  // namespace tools
