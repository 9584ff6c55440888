#pragma once

#include <memory>

#include "astro/windows/minorplanets/tool_page.h"

namespace astro {

/// Six tools of astronomy and the calendar. It shows the one page that `seitenwahl` names when it is created.
class TastroF37 : public base::ToolWindow {
 public:
  enum Page { kDisc, kMinorPlanets, kOrbit, kEmpty, kAlpinePlaces, kGermanPlaces, kPlanetCalendar, kWorkDays };

  TastroF37();

 private:
  void S6C();  ///< Lets the user choose the observer.

  base::Command S6{*this, base::Glyph::Location, "Beobachtungsort", [this] { S6C(); }};
  std::unique_ptr<ToolPage> page_;
};

}  // namespace astro
