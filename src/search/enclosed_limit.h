#pragma once

#include "search/limits.h"

namespace terms {
class Term;
}

namespace search {

/// The limit of a term for x → sign·∞ as its enclosures far out show it, at whole places only for `whole`, with
/// enclosures of at least `leastPrecision` bits, which a term whose parts are far larger than its values needs.
Limit enclosedLimit(const terms::Term& term, double sign, bool whole, long leastPrecision = 0);

/// Whether the enclosure of the term at some place far out where `enclosedLimit` reads it, at a whole place for
/// `whole`, proves a value there: none does for x·(sin x − sin(x + 0))/(sin x − sin(x + 0)), whose divisor is 0
/// everywhere, nor for sin(4·arctan(1)·k), which is sin(kπ), under a divisor, since each ball of it holds 0.
bool valueProvenFarOut(const terms::Term& term, double sign, bool whole, long leastPrecision = 0);

}  // namespace search
