#include "astro/windows/starmap/star_map_start.h"

#include "astro/windows/starmap/star_map_window.h"

namespace astro {

void showStarMapAt(SkyPoint center) {
  starMapStartCenter = center;
  TForm31 map;
  starMapStartCenter = {};
  map.showModal();
}

}  // namespace astro
