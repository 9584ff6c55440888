#pragma once

#include "base/page_window.h"

namespace astro {

/// The astronomy workbench: planets, places, clocks, an eclipse, coordinates and the Moon, one page at a time.
class TForm37 : public base::PageWindow {
 public:
  static constexpr int kProgram = 43;
  /// The numbers of the pages that other windows and the tests open by name.
  enum Page {
    kPlanets = 0,
    kPlaceLibrary = 1,
    kSiderealTime = 2,
    kEclipses = 3,
    kWorldClock = 4,
    kCoordinates = 5,
    kMoon = 7
  };

  TForm37() : PageWindow(kProgram) { openPage(); }
};

/// Lets the user set the observer in the place library, and returns when that is closed.
void chooseObserver();

}  // namespace astro
