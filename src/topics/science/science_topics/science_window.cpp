#include "topics/science/science_topics/science_window.h"

namespace topics::science {

TpForm10::TpForm10() : PageWindow(kProgram) { openPage(); }

}  // namespace topics::science
