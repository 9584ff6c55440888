#include "base/packed_file.h"

#include "platform/compress.h"
#include "platform/files.h"
#include "platform/format.h"

namespace base {

std::string streampacken(std::string_view source) { return platform::compress(source); }

std::string streamentpacken(std::string_view source) {
  if (source.empty()) return {};
  std::optional<std::string> content = platform::decompress(source);
  if (!content) throw platform::FileError("Die gepackten Daten sind beschädigt.");
  return std::move(*content);
}

std::vector<std::string> unpackLines(std::string_view packed) {
  const std::string text = streamentpacken(packed);
  return platform::splitLines(platform::decodeText(std::string_view(text).substr(0, text.find('\0'))));
}

void stringsverpacktspeichern(const std::vector<std::string>& lines, const std::string& path) {
  platform::writeFile(path, streampacken(platform::encodeText(platform::joinLines(lines, "\r\n"))));
}

std::vector<std::string> stringsverpacktladen(const std::string& path) {
  const std::string packed = platform::readFile(path);
  try {
    return unpackLines(packed);
  } catch (const platform::FileError&) {
    throw platform::FileError(fmt::format("Die Datei „{}“ ist beschädigt.", path));
  }
}

}  // namespace base
