#include "platform/random.h"

#include <random>

namespace platform {

Random& randomSource() {
  static Random source(std::random_device{}());
  return source;
}

void seedRandom(std::uint64_t seed) { randomSource() = Random(seed); }

}  // namespace platform
