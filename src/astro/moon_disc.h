#pragma once

#include "platform/ui/canvas.h"

namespace astro {

inline constexpr int kMoonPhases = 28;

/// The Moon's face on a dark sky, as seen from the northern hemisphere.
struct MoonDisc {
  ui::Vec2 center;
  double radius;

  void drawLit(ui::Canvas& canvas) const;
  /// Phase 0 is the new moon and 14 the full moon.
  void drawPhase(ui::Canvas& canvas, int phase) const;
};

/// The colour that is laid over the night side of a body.
inline constexpr ui::Color kNightShade{8, 10, 22, 215};

}  // namespace astro
