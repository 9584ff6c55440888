#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// `bytes` as one zlib stream.
std::string compress(std::string_view bytes);

/// The content of a zlib stream; nothing if it is damaged, cut short, followed by other bytes or would grow beyond
/// `limit` bytes.
std::optional<std::string> decompress(std::string_view stream, std::size_t limit = 256 << 20);
/// The first `bytes` bytes of a zlib stream's content, or all of a shorter one; nothing if these are damaged. A header
/// can so be checked before a large content is unpacked.
std::optional<std::string> decompressStart(std::string_view stream, std::size_t bytes);

}  // namespace platform
