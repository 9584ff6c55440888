#include "astro/windows/starmap/star_map_start.h"

#include "astro/programs.h"

namespace astro {

void showStarMapAt(SkyPoint center) {
  constexpr int kStarMapProgram = 87;
  starMapStartCenter = center;
  for (const base::TopicProgram& program : topicPrograms()) {
    if (program.number == kStarMapProgram) program.create()->showModal();
  }
  starMapStartCenter = {};
}

}  // namespace astro
