#pragma once

// What a file of calculators includes. docs/calculators.md shows how to write one.

#include <initializer_list>

#include "base/number_text.h"
#include "calculators/frame/context.h"
#include "platform/checked.h"

namespace calculators {

using base::zahlzutext;
using std::int64_t;
using std::uint64_t;

struct Traits {
  /// Whether the results start with the title of the page's panel.
  bool title = true;
  /// The caption of the third input, if there is one. The page gives the other two.
  std::string_view input3 = {};
  /// Whether the first input spans the panel.
  bool wideInput = false;
  /// Fills inputs when the page is shown, instead of the page's example.
  void (*prefill)(TRechenkontext&) = nullptr;
};

struct Calculator {
  int number;
  void (*run)(TRechenkontext&);
  Traits traits = {};
};

/// Makes calculators known to the dispatcher: `const Registration registration{{10, euclid}, {17, jacobi, {.title =
/// false}}};`
struct Registration {
  Registration(std::initializer_list<Calculator> calculators);
};

/// Leaves the calculator with the line "Fehlerhafte Eingabe" unless `condition` holds. So does any
/// `platform::MathError`, such as an overflow in the routines of platform/checked.h.
inline void require(bool condition) {
  if (!condition) platform::throwInvalidOperation();
}

}  // namespace calculators
