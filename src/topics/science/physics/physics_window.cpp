#include "topics/science/physics/physics_window.h"

namespace topics::science {

Tphy2::Tphy2() : PageWindow(kProgram) { openPage(); }

}  // namespace topics::science
