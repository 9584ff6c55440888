// Any bytes either unpack or are reported as damaged, and any content yields lines that survive saving and loading.

#include "base/packed_file.h"

#include <cstdint>
#include <cstdlib>

#include "platform/error.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  try {
    base::unpackLines(bytes);
  } catch (const platform::FileError&) {
    // The expected answer to nearly every input.
  }

  // Random bytes hardly ever have the right checksum, so they are also tried as the content of a sound stream.
  const platform::Lines lines = base::unpackLines(base::streampacken(bytes));
  const std::string saved = base::streampacken(platform::encodeDataText(platform::joinLines(lines, "\r\n")));
  if (base::unpackLines(saved).size() != lines.size()) std::abort();
  return 0;
}
