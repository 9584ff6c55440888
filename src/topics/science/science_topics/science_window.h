#pragma once

#include "base/page_window.h"

namespace topics::science {

/// The science topics window: fractals, simulations, fits, calendars and stars, one topic for its whole life.
class TpForm10 : public base::PageWindow {
 public:
  static constexpr int kProgram = 32;

  TpForm10();
};

}  // namespace topics::science
