#pragma once

#include "platform/ui/bitmap.h"

namespace topics::recreation {

/// The pictures of the illusions that are shown as pictures: "op1" to "op23" by their number, and 340 for "y340".
/// Each is drawn by code at the size it was made for; 0 and unknown numbers give an empty picture.
ui::Bitmap illusionPicture(int number);

}  // namespace topics::recreation
