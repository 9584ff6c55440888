#include "topics/functions/analysis/quadrature_page.h"

#include "base/dialogs.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "plot/programs.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/quadrature.h"

namespace topics::functions {

QuadraturePage::QuadraturePage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 0.9;
  naeher.serve(*this, [this] { B3C(); });
  // The area under one arch of the sine is exactly 2.
  naeher.setExample("SIN(X)", "0", "PI");
  B3C();
}

void QuadraturePage::B3C() {
  naeher.clearResults();
  const IterationInput input = naeher.input();
  if (const base::TermCheck check = base::checkTerm(input.term); !check.ok()) throw platform::Error(check.error);
  if (!(input.b > input.a)) {
    base::fehlermeldung(39);
    return;
  }
  for (int k = 0; k < 3; ++k) naeher.show(k, integrate(naeher.method(k), input), "I = ");
}

void QuadraturePage::B4C() {
  naeher.fillPlotList(true);
  plot::showPlotWindow();
}

const base::PageRegistration<QuadraturePage> registration(
    {.program = TForm13::kProgram, .page = 5, .title = "Numerische Quadratur", .helpContext = 529});

}  // namespace topics::functions
