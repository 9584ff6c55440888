#pragma once

#include "base/page_window.h"

namespace topics::science {

/// The physics explanation window: nine unrelated topics, one for the window's whole life.
class Tphy2 : public base::PageWindow {
 public:
  static constexpr int kProgram = 42;
  enum Pages : int {
    kRefraction = 0,
    kInclinedPlane = 1,
    kOscillation = 2,
    kSquareGroup = 3,
    kInterference = 4,
    kRomanAbacus = 5,
    kNumberTriangles = 6,
    kFreeFall = 7,
    kEulerSquares = 8,
  };

  Tphy2();
};

}  // namespace topics::science
