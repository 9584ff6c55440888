#pragma once

#include <functional>

#include "terms/term.h"

namespace topics::analysis {

/// A function of x with the status of each value: a compiled term, or something made of terms.
using Function = std::function<terms::TermValue(double)>;

Function functionOf(const terms::Term& term);

/// Whether `f` is defined at x and does not run away there, judged against its values at the samples around it.
bool continuousAt(const Function& f, double x, double lo, double hi);

}  // namespace topics::analysis
