#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {

Taform1::Taform1() : PageWindow(kProgram) { openPage(); }

}  // namespace topics::recreation
