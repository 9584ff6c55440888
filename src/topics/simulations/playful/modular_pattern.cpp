#include "topics/simulations/playful/modular_pattern.h"

#include <cmath>

#include "base/term_tools.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::simulations {

ModularPattern modularPattern(std::string_view text, int n, int radius) {
  ModularPattern pattern;
  if (text.find_first_not_of(' ') == std::string_view::npos) {
    pattern.error = "Bitte geben Sie einen Term in X und Y ein.";
    return pattern;
  }
  if (n < 1) return pattern;
  const base::SlotTerm slots = base::termInSlots(text, "XY");
  if (!slots.error.empty()) {
    pattern.error = slots.error;
    return pattern;
  }
  const terms::Term term(slots.text);
  const double saved = terms::termspeicher.R;
  for (int y = -radius; y <= radius; ++y) {
    terms::termspeicher.R = y;
    std::vector<int>& row = pattern.tiles.emplace_back();
    for (int x = -radius; x <= radius; ++x) {
      const terms::TermValue v = term.evaluate(x);
      const double rounded = std::nearbyint(v.value);
      if (!v.usable() || std::abs(rounded) > 9e15) {
        row.push_back(-1);
        continue;
      }
      const long long remainder = static_cast<long long>(rounded) % n;
      row.push_back(remainder % 2 != 0 ? 1 : 0);
    }
  }
  terms::termspeicher.R = saved;
  return pattern;
}

}  // namespace topics::simulations
