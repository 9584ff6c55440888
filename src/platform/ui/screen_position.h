#pragma once

#include "platform/ui/geometry.h"

namespace ui {

class Control;

/// Where a point of a control lies on the screen.
Point toScreen(const Control& control, Point point);

}  // namespace ui
