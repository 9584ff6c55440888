#pragma once

#include "platform/ui/geometry.h"

namespace ui {

class Control;

/// Puts the mouse pointer on a point of a control. Some desktops do not let programs move the pointer; there, and
/// without a display, nothing happens.
void movePointer(const Control& control, Point at);

}  // namespace ui
