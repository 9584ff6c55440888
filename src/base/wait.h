#pragma once

#include "platform/ui/application.h"

namespace base {

/// Lets time pass while the windows stay alive. False, early, once the caller's window has been closed.
inline bool warten(int milliseconds) { return ui::wait(milliseconds); }

}  // namespace base
