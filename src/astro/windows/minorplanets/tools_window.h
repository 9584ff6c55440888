#pragma once

#include "base/page_window.h"

namespace astro {

/// Six tools of astronomy and the calendar, one page at a time.
class TastroF37 : public base::PageWindow {
 public:
  static constexpr int kProgram = 45;
  /// The numbers of the pages that the tests open by name.
  enum Page {
    kDisc = 0,
    kMinorPlanets = 1,
    kOrbit = 2,
    kAlpinePlaces = 4,
    kGermanPlaces = 5,
    kPlanetCalendar = 6,
    kWorkDays = 7
  };

  TastroF37();

 private:
  void S6C();  ///< Lets the user choose the observer.

  base::Command S6{*this, base::Glyph::Location, "Beobachtungsort", [this] { S6C(); }};
};

}  // namespace astro
