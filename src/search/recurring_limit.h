#pragma once

#include <functional>

#include "search/limits.h"

namespace terms {
class Term;
}

namespace search {

/// Whether the values of a term towards sign·∞ are proven not to settle, not even beyond every bound, by a part of it
/// that its steps prove periodic (`terms::periodicSplit`) and that takes two values apart, each proven by an enclosure
/// at one place far out: since it takes each of them again after every period, however far out, so does the term
/// where that part is all of it, or where the rest of it, joined to that part, has a limit that keeps the two apart
/// (any value beside a sum, one other than 0 beside a product or a quotient, and ±∞ beside a product where the part is
/// 0 at one place and not at the other, or takes both signs). `limitOfRest` gives the limit of that rest; `whole` asks
/// it of a sequence, along a whole period and at whole places only.
bool recursApart(const terms::Term& term, double sign, bool whole,
                 const std::function<Limit(const terms::Term&)>& limitOfRest);

}  // namespace search
