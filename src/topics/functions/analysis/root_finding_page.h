#pragma once

#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/iteration_panel.h"

namespace topics::functions {

/// The zero of a function in an interval with a sign change, by three of nineteen iterations side by side.
class RootFindingPage : public AnalysisPage {
 public:
  explicit RootFindingPage(base::PageWindow& window);

 private:
  void B3C();  ///< Runs the three methods.
  void B4C();  ///< Shows the function in the plot window.

  IterationPanel naeher{*this,
                        {.heading = "Nullstellensuche über Näherungsverfahren",
                         .from = "Startwert x0",
                         .to = "Endwert x1",
                         .catalogue = "naeh",
                         .methods = {0, 2, 4}},
                        [this] { B3C(); },
                        [this] { B4C(); }};
};

}  // namespace topics::functions
