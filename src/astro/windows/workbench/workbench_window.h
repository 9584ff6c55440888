#pragma once

#include <memory>

#include "base/tool_window.h"

namespace astro {

/// The astronomy workbench. It shows the one page that `seitenwahl` names when it is created.
class TForm37 : public base::ToolWindow {
 public:
  enum Page { kPlanets, kPlaceLibrary, kSiderealTime, kEclipses, kWorldClock, kCoordinates, kEmpty, kMoon };

  TForm37();

 private:
  std::unique_ptr<ui::Panel> page_;
};

/// Lets the user set the observer in the place library, and returns when that is closed.
void chooseObserver();

}  // namespace astro
