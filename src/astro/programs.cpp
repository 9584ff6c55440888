#include "astro/programs.h"

#include "astro/calendar/calendar_window.h"

namespace astro {

base::TopicPrograms topicPrograms() {
  return {
      base::modalProgram<TFkalend>(9),
  };
}

}  // namespace astro
