#include "base/packed_file.h"

#include "platform/compress.h"
#include "platform/files.h"
#include "platform/format.h"

namespace base {

std::string streampacken(std::string_view source) { return platform::compress(source); }

namespace {

std::string unpacked(std::string_view source, std::size_t limit) {
  if (source.empty()) return {};
  std::optional<std::string> content = platform::decompress(source, limit);
  if (!content) throw platform::FileError("Die gepackten Daten sind beschädigt.");
  return std::move(*content);
}

std::vector<std::string> linesOf(std::string_view text) {
  return platform::splitLines(platform::decodeText(text.substr(0, text.find('\0'))));
}

}  // namespace

std::string streamentpacken(std::string_view source) { return unpacked(source, platform::FileLimits().bytes); }

std::vector<std::string> unpackLines(std::string_view packed) { return linesOf(streamentpacken(packed)); }

std::string packedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(platform::asOneLine(line)).append("\r\n");
  return streampacken(platform::encodeDataText(text));
}

void stringsverpacktspeichern(const std::vector<std::string>& lines, const std::string& path) {
  platform::writeFile(path, packedLines(lines));
}

std::vector<std::string> stringsverpacktladen(const std::string& path, const platform::FileLimits& limits) {
  const std::string packed = platform::readFile(path, limits.bytes);
  // Even a list without lines is written as a stream, so an empty file is one cut to nothing.
  if (packed.empty()) throw platform::FileError(fmt::format("Die Datei „{}“ ist leer.", path));
  std::string text;
  try {
    text = unpacked(packed, limits.bytes);
  } catch (const platform::FileError&) {
    throw platform::FileError(fmt::format("Die Datei „{}“ ist beschädigt oder zu groß.", path));
  }
  std::vector<std::string> lines = linesOf(text);
  platform::checkLines(lines, limits, path);
  return lines;
}

}  // namespace base
