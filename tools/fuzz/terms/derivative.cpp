// Any text can be differentiated and simplified, and simplifying a derivative leaves something to show.

#include "terms/derivative.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(data, data + size);
  std::string derivative = terms::ableitung(text);
  const bool differentiable = !derivative.empty();
  terms::termvereinfachen(derivative);
  terms::termvereinfachen(text);
  if (differentiable && derivative.empty()) std::abort();
  return 0;
}
