#include "topics/functions/analysis/root_finding_page.h"

#include "base/dialogs.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "plot/programs.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {

RootFindingPage::RootFindingPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 0.9;
  naeher.serve(*this, [this] { B3C(); });
  // Newton's own example: x³ - 2x - 5 has its one real zero near 2,0946.
  naeher.setExample("X^3-2*X-5", "2", "3");
  B3C();
}

void RootFindingPage::B3C() {
  naeher.clearResults();
  const IterationInput input = naeher.input();
  if (const base::TermCheck check = base::checkTerm(input.term); !check.ok()) throw platform::Error(check.error);
  if (const std::optional<int> error = rootIntervalError(input)) {
    base::fehlermeldung(*error);
    return;
  }
  for (int k = 0; k < 3; ++k) naeher.show(k, findRoot(naeher.method(k), input), "x = ");
}

void RootFindingPage::B4C() {
  naeher.fillPlotList(false);
  plot::showPlotWindow();
}

const base::PageRegistration<RootFindingPage> registration(
    {.program = TForm13::kProgram, .page = 4, .title = "Näherungsverfahren", .helpContext = 534});

}  // namespace topics::functions
