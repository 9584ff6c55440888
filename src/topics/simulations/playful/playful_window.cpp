#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {

TForm10::TForm10() : PageWindow(kProgram) { openPage(); }

}  // namespace topics::simulations
