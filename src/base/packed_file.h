#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

/// Packed text lists, such as the user's ".c00" files: one zlib stream of lines in code page 1252, each ended by
/// CR LF; a list with characters that the code page lacks is kept in UTF-8. A missing or damaged file throws
/// `platform::Error`.
/// For list and combo boxes see `list_loaders.h`.
namespace base {

std::string streampacken(std::string_view source);
/// An empty source gives an empty result.
std::string streamentpacken(std::string_view source);

/// The lines of a packed text, which ends at its first NUL.
std::vector<std::string> unpackLines(std::string_view packed);

/// The packed file of the lines. Each line stays one line: a line break or another control character in it, but the
/// tab, becomes a blank.
std::string packedLines(const std::vector<std::string>& lines);
void stringsverpacktspeichern(const std::vector<std::string>& lines, const std::string& path);
/// `limits.bytes` bounds the unpacked text as well as the file. An empty file is refused: the writer packs even no
/// lines into a stream.
std::vector<std::string> stringsverpacktladen(const std::string& path, const platform::FileLimits& limits = {});

}  // namespace base
