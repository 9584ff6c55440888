#pragma once

#include "base/page_window.h"

namespace topics::simulations {

/// The window of nine unrelated topics, from the sliding-block puzzle to the biorhythm curves; it shows one topic for
/// its whole life. The frame's tool bar prints, copies and saves what a topic offers for output, and Esc first stops
/// a running computation before it closes the window.
class TFphy : public base::PageWindow {
 public:
  static constexpr int kProgram = 15;
  /// The topics in the order of the window's topic list.
  enum Pages : int {
    kLoydPuzzle = 0,
    kNumberJumps = 1,
    kUnits = 2,
    kClock = 3,
    kElections = 4,
    kBiorhythm = 5,
    kMahjongg = 6,
    kSteganography = 7,
    kStoichiometry = 8,
  };

  TFphy() : PageWindow(kProgram) { openPage(); }
};

}  // namespace topics::simulations
