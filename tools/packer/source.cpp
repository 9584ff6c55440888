#include "packer/source.h"

#include "platform/files.h"
#include "platform/format.h"

namespace tools {

void Source::refuse(std::size_t line, std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", path, line + 1, problem));
}

Source readSource(const std::string& path) {
  Source source{path, platform::splitLines(platform::readFile(path))};
  for (std::size_t line = 0; line < source.lines.size(); ++line) {
    if (!platform::isValidUtf8(source.lines[line])) source.refuse(line, "not UTF-8");
  }
  return source;
}

std::vector<Source> readSources(const std::string& folder, std::string_view extension) {
  std::vector<Source> sources;
  for (const std::string& name : platform::filesBelow(folder)) {
    if (name.ends_with(extension)) sources.push_back(readSource(platform::joinPath(folder, name)));
  }
  return sources;
}

}  // namespace tools
