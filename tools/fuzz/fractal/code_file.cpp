// Reads the input as a code file and as the text inside one, and decodes whatever is accepted.

#include <cstdint>

#include "base/packed_file.h"
#include "fractal/decompressor.h"
#include "platform/error.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool packed : {false, true}) {
    try {
      const auto model =
          fractal::TFractalImageModel::LoadFromList(packed ? base::unpackLines(bytes) : platform::splitLines(bytes));
      for (int blockSize = fractal::kMinBlockSize; blockSize <= fractal::kMaxBlockSize; ++blockSize) {
        fractal::TFractalDecompressor(model, blockSize).Iterate();
      }
    } catch (const platform::Error&) {
      // Refused, as it should be.
    }
  }
  return 0;
}
