#pragma once

#include "platform/ui/canvas.h"

namespace topics::explanations {

// The scripts that are drawn rather than written, each into a row's box, from its left edge.

/// The long count in bars and dots, a shell for 0, most significant place first.
void drawMaya(ui::Canvas& canvas, const ui::Box& box, int n);
/// Each decimal digit as raised fingers: up to five on one hand, 6 to 9 with a second hand.
void drawFingers(ui::Canvas& canvas, const ui::Box& box, int n);
/// Each decimal digit as a signaller with two flags.
void drawSemaphore(ui::Canvas& canvas, const ui::Box& box, int n);
/// The number in cursive signs modelled on the hieroglyphs, largest first: a group of strokes for the units, of
/// arches for the tens, of curled strokes for the hundreds and of footed stems for the thousands; the ten thousands
/// as their count before the sign of the finger. The forms are approximations, not the signs of a particular hand.
void drawHieratic(ui::Canvas& canvas, const ui::Box& box, int n);
/// Each decimal digit as five long or short bars.
void drawPostcode(ui::Canvas& canvas, const ui::Box& box, int n);

}  // namespace topics::explanations
