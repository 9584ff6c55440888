#include "astro/programs.h"

#include "astro/calendar/calendar_window.h"
#include "astro/windows/distances/distances_window.h"
#include "astro/windows/ephemeris/ephemeris_window.h"
#include "astro/windows/workbench/workbench_window.h"

namespace astro {

base::TopicPrograms topicPrograms() {
  return {
      base::modalProgram<TFkalend>(9),
      base::modalProgram<TForm22>(22),
      base::modalProgram<TForm37>(43),
      base::modalProgram<TEForm34>(44),
  };
}

}  // namespace astro
