#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {

TForm24::TForm24() : PageWindow(kProgram) { openPage(); }

}  // namespace topics::explanations
