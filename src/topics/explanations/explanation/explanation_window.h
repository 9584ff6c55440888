#pragma once

#include "base/page_window.h"

namespace topics::explanations {

/// The explanation window: thirteen unrelated demonstrations, one for the window's whole life.
class TForm24 : public base::PageWindow {
 public:
  static constexpr int kProgram = 24;
  enum Pages : int {
    kLatticePaths = 0,
    kSlideRule = 1,
    kWaveMachine = 2,
    kSundial = 3,
    kBirthplaces = 4,
    kDoublePendulum = 5,
    kPendulumChain = 6,
    kAbacus = 7,
    kSoroban = 8,
    kSphericalTriangle = 9,
    kOrbit = 10,
    kStschoty = 11,
    kWheelCipher = 12,
  };

  TForm24();
};

}  // namespace topics::explanations
