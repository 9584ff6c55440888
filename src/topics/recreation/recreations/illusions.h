#pragma once

#include "platform/ui/canvas.h"

namespace topics::recreation {

inline constexpr int kIllusionCount = 37;

/// What the illusions remember: the state that "Bild umschalten" and some animations advance, the counter of the
/// turning ones, and how far the mouse has pulled the stripes or the arrow.
struct IllusionState {
  int phase = 0;
  int angle = 0;
  int offset = 0;
};

/// Which controls an illusion offers: the animation, the switch to its next state, neither or both.
enum class IllusionControls { Animation, Switch, None, Both };
IllusionControls controlsOf(int illusion);
/// Whether the mouse pulls a part of the illusion.
bool draggable(int illusion);

/// Brings the state into the illusion's range and draws it, filling the canvas.
void drawIllusion(ui::Canvas& canvas, int illusion, IllusionState& state);
/// One step of the illusion's animation.
void animateIllusion(int illusion, IllusionState& state);

/// The grey of sector s (0 to 15) of the turning wheel: 160 down to 96 and back.
int wheelGrey(int s);

}  // namespace topics::recreation
