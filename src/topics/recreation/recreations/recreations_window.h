#pragma once

#include "base/page_window.h"

namespace topics::recreation {

/// The window of recreational mathematics, historic calculators and tilings: one topic for its whole life, whose
/// title stands in the tool bar.
class Taform1 : public base::PageWindow {
 public:
  static constexpr int kProgram = 62;

  Taform1();
};

}  // namespace topics::recreation
