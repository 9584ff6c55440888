#pragma once

#include "base/page_window.h"

namespace topics::simulations {

/// The mixed topic window: small games, simulations and calculators, from Klicks to the optical telegraph. It shows
/// one topic for its whole life, which `seitenwahl` chooses; each topic is a page in a file of its own that registers
/// itself with its number below. The frame's tool bar prints, copies and saves what a topic offers for output, and Esc
/// first stops a running simulation before it closes the window.
class Tpformx11 : public base::PageWindow {
 public:
  static constexpr int kProgram = 56;
  /// The topics in the order of the window's topic list.
  enum Topics : int {
    kKlicks = 0,
    kMondrian = 1,
    kDecay = 2,
    kArithmomachia = 3,
    kBraess = 4,
    kPerihelion = 5,
    kQuaternions = 6,
    kRedshift = 7,
    kTurmites = 8,
    kSlideRule = 9,
    kLightsOut = 10,
    kRockPaperScissors = 11,
    kFifteen = 12,
    kObliqueThrow = 13,
    kMentalArithmetic = 14,
    kLongNumberNames = 15,
    kCardPairs = 16,
    kBandSolitaire = 17,
    kTerms = 18,
    kRuleOfThree = 19,
    kTelegraph = 20,
  };

  Tpformx11() : PageWindow(kProgram) { openPage(); }
};

}  // namespace topics::simulations
