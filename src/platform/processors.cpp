#include "platform/processors.h"

#include <sched.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace platform {

int usableProcessors() {
  // A mask for many more processors than this machine has, so that no machine is too large for it.
  const int bits = std::max(1024, 4 * static_cast<int>(std::thread::hardware_concurrency()));
  const std::size_t size = CPU_ALLOC_SIZE(bits);
  std::vector<cpu_set_t> mask((size + sizeof(cpu_set_t) - 1) / sizeof(cpu_set_t));
  if (sched_getaffinity(0, size, mask.data()) != 0) return std::max(1U, std::thread::hardware_concurrency());
  return std::max(1, CPU_COUNT_S(size, mask.data()));
}

}  // namespace platform
