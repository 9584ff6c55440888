#include "topics/functions/curves/kepler.h"

#include <cmath>

#include "base/number_text.h"
#include "base/range_search.h"
#include "platform/error.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr int kSteps = 2000;
constexpr int kSlot = 5;

}  // namespace

std::string keplerTerm(double a, double b, std::string_view function) {
  return base::zahlzutextp(a, 1, 6) + base::zahlmitvorzeichenp(b, 1, 6) + "*" + std::string(function) + "(X)-X";
}

base::FoundRoots keplerSolutions(const std::string& term, double r) {
  if (!(r > 0 && r <= kLargestKeplerInterval)) {
    throw platform::Error("Das Intervall muss eine Halbbreite größer als 0 und höchstens 1000000 haben.");
  }
  terms::termspeicher.terme[kSlot] = term;
  const terms::Term g(term);
  const base::RealFunction values = [&g](double x) -> std::optional<double> {
    const terms::TermValue v = g.evaluate(x);
    if (v.status != terms::kValid || !std::isfinite(v.value)) return std::nullopt;
    return v.value;
  };
  return base::rootsOf(base::searchRange(values, -r, r, {.steps = kSteps}));
}

}  // namespace topics::functions
