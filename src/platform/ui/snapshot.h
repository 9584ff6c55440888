#pragma once

#include "platform/ui/bitmap.h"

namespace ui {

class Control;

/// A control with its children as they look on the screen, even where another window covers them.
Bitmap snapshot(const Control& control);

}  // namespace ui
