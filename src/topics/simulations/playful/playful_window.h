#pragma once

#include "base/page_window.h"

namespace topics::simulations {

/// The window of playful topics: queens, knight's tours, magic squares, the numbers game and pictures. It shows one
/// topic for its whole life, whose title stands in the tool bar.
class TForm10 : public base::PageWindow {
 public:
  static constexpr int kProgram = 81;

  TForm10();
};

}  // namespace topics::simulations
