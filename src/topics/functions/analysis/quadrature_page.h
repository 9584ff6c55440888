#pragma once

#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/iteration_panel.h"

namespace topics::functions {

/// A definite integral by three of twenty-seven quadrature rules side by side, on finer and finer subdivisions.
class QuadraturePage : public AnalysisPage {
 public:
  explicit QuadraturePage(base::PageWindow& window);

 private:
  void B3C();  ///< Runs the three rules.
  void B4C();  ///< Shows the function and the area in the plot window.

  IterationPanel naeher{*this,
                        {.heading = "Numerische Berechnung eines bestimmten Integrals",
                         .from = "Intervall x0",
                         .to = "bis x1",
                         .catalogue = "quad",
                         .methods = {0, 3, 5},
                         .rootFinding = false},
                        [this] { B3C(); },
                        [this] { B4C(); }};
};

}  // namespace topics::functions
