#pragma once

#include "search/limits.h"

namespace terms {
class Term;
}

namespace search {

/// The limit of a term for x → sign·∞ as its enclosures far out show it, at whole places only for `whole`, with
/// enclosures of at least `leastPrecision` bits, which a term whose parts are far larger than its values needs.
Limit enclosedLimit(const terms::Term& term, double sign, bool whole, long leastPrecision = 0);

}  // namespace search
