#include "topics/functions/curves/kepler.h"

#include "base/number_text.h"
#include "platform/error.h"
#include "search/range_search.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr int kSlot = 5;

}  // namespace

std::string keplerTerm(double a, double b, std::string_view function) {
  return base::zahlzutextp(a, 1, 6) + base::zahlmitvorzeichenp(b, 1, 6) + "*" + std::string(function) + "(X)-X";
}

std::string exactKeplerTerm(double a, double b, std::string_view function) {
  const std::string factor = base::exactNumberText(b);
  return base::exactNumberText(a) + (factor.starts_with('-') ? "" : "+") + factor + "*" + std::string(function) +
         "(X)-X";
}

search::FoundRoots keplerSolutions(const std::string& term, double r,
                                   const std::function<bool(double done)>& keepGoing) {
  if (!(r > 0 && r <= kLargestKeplerInterval)) {
    throw platform::Error("Das Intervall muss eine Halbbreite größer als 0 und höchstens 1000000 haben.");
  }
  terms::termspeicher.terme[kSlot] = term;
  return search::rootsOf(search::searchRange(term, -r, r, {.keepGoing = keepGoing}));
}

}  // namespace topics::functions
