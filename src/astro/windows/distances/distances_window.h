#pragma once

#include "base/page_window.h"

namespace astro {

/// Distances on the Earth (page 0), or the world maps (pages 1 to 4 for their projections).
class TForm22 : public base::PageWindow {
 public:
  static constexpr int kProgram = 22;

  TForm22() : PageWindow(kProgram) { openPage(); }
};

}  // namespace astro
