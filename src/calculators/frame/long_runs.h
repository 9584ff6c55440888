#pragma once

#include <cstddef>
#include <cstdint>

#include "calculators/frame/context.h"

namespace calculators {

/// A listing without a natural end stops here, before it fills the memory.
inline constexpr std::size_t kMostLines = 100'000;

inline bool listIsFull(const TRechenkontext& k) { return k.lines.size() > kMostLines; }

/// `rechnungaktiv` for a loop whose steps take nanoseconds: it really asks only at every 1024th step.
inline bool activeAt(TRechenkontext& k, std::int64_t step) { return step % 1024 != 0 || k.rechnungaktiv(); }

}  // namespace calculators
