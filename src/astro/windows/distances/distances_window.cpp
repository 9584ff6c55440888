#include "astro/windows/distances/distances_window.h"

#include "astro/windows/distances/distance_page.h"
#include "astro/windows/distances/map_page.h"
#include "base/globals.h"

namespace astro {

TForm22::TForm22() : ToolWindow(base::Frame{}) {
  if (base::seitenwahl > 0) {
    page_ = std::make_unique<MapPage>(*this, base::seitenwahl - 1);
  } else {
    page_ = std::make_unique<DistancePage>(*this);
  }
}

}  // namespace astro
