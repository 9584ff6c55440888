#pragma once

#include "platform/ui/geometry.h"

namespace ui {

class Control;

/// Where a point of a control lies on the screen.
Point toScreen(const Control& control, Point point);

/// Where a window goes whose frame, title bar included, is `frame`: into the free area of the screen, shrunk where it
/// is larger, but not below `least`; a window that cannot fit keeps its title bar on the screen.
Rect fitOnScreen(const Rect& frame, const Rect& freeArea, Size least = {});

}  // namespace ui
