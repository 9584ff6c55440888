#pragma once

#include "base/limits.h"

namespace terms {
class Term;
}

namespace base {

/// The limit of a term for x → sign·∞ as its enclosures far out show it, at whole places only for `whole`.
Limit enclosedLimit(const terms::Term& term, double sign, bool whole);

}  // namespace base
