#pragma once

#include "base/page_window.h"

namespace topics::analysis {

/// The curve-sketching window: value table, plots, curve discussion and tangents of functions, one page for its whole
/// life.
class TFAnalysis : public base::PageWindow {
 public:
  static constexpr int kProgram = 3;

  TFAnalysis() : PageWindow(kProgram) { openPage(); }
};

}  // namespace topics::analysis
