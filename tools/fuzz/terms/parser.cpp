// Any text gives a finite value and a status. The text is also put into a slot, so that it can call itself.

#include <cmath>
#include <cstdlib>

#include "terms/term.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(data, data + size);
  terms::termspeicher = {.P = 2, .Q = 0.5};
  terms::termspeicher.terme[1] = text;
  for (const double x : {0.0, -2.5, 1e-310, 1e300}) {
    if (!std::isfinite(terms::termwert(text, x))) std::abort();
  }
  return 0;
}
