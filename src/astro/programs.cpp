#include "astro/programs.h"

#include "astro/calendar/calendar_window.h"
#include "astro/windows/distances/distances_window.h"
#include "astro/windows/ephemeris/ephemeris_window.h"
#include "astro/windows/minorplanets/tools_window.h"
#include "astro/windows/positions/positions_window.h"
#include "astro/windows/rotatingmap/rotating_map_window.h"
#include "astro/windows/sky/sky_window.h"
#include "astro/windows/starmap/star_map_window.h"
#include "astro/windows/workbench/workbench_window.h"

namespace astro {

base::TopicPrograms topicPrograms() {
  return {
      base::modalProgram<TFkalend>(9),  base::modalProgram<TForm22>(22),   base::modalProgram<TForm37>(43),
      base::modalProgram<TEForm34>(44), base::modalProgram<TastroF37>(45), base::modalProgram<TForm26>(52),
      base::modalProgram<TpForm8>(66),  base::modalProgram<TForm31h>(73),  base::modalProgram<TForm31>(87),
  };
}

}  // namespace astro
