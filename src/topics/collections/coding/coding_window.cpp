#include "topics/collections/coding/coding_window.h"

namespace topics::collections {

Tfnform::Tfnform() : PageWindow(kProgram) { openPage(); }

}  // namespace topics::collections
