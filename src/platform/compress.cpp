#include "platform/compress.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace platform {

std::string compress(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
  if (::compress(reinterpret_cast<Bytef*>(stream.data()), &size, source, bytes.size()) != Z_OK) throw std::bad_alloc();
  stream.resize(size);
  return stream;
}

namespace {

/// Inflates until the stream ends or more than `limit` bytes have come out.
std::optional<std::string> inflateUpTo(std::string_view stream, std::size_t limit, bool wholeStream) {
  z_stream state{};
  if (stream.size() > std::numeric_limits<uInt>::max() || inflateInit(&state) != Z_OK) return std::nullopt;
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> release{&state, inflateEnd};
  state.next_in = reinterpret_cast<const Bytef*>(stream.data());
  state.avail_in = static_cast<uInt>(stream.size());

  std::string bytes;
  int status = Z_OK;
  while (status == Z_OK && bytes.size() <= limit) {
    char block[16384];
    state.next_out = reinterpret_cast<Bytef*>(block);
    state.avail_out = sizeof block;
    status = inflate(&state, Z_NO_FLUSH);
    bytes.append(block, sizeof block - state.avail_out);
  }
  if (!wholeStream && (status == Z_STREAM_END || (status == Z_OK && bytes.size() > limit))) {
    bytes.resize(std::min(bytes.size(), limit));
    return bytes;
  }
  // Bytes after the end of the stream are no part of what was packed: such a file has been damaged or appended to.
  if (status != Z_STREAM_END || bytes.size() > limit || state.avail_in != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> decompress(std::string_view stream, std::size_t limit) {
  return inflateUpTo(stream, limit, true);
}

std::optional<std::string> decompressStart(std::string_view stream, std::size_t bytes) {
  return inflateUpTo(stream, bytes, false);
}

}  // namespace platform
