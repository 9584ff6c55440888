#pragma once

// Small things that appear in several pictures.

#include <string>

#include "demos/engine/paint_context.h"

namespace demos::props {

/// How far the glow of a lamp reaches from its centre.
inline constexpr double kLampGlow = 30;
/// A glowing light bulb about `center`.
void drawLamp(TZeichenkontext& k, Vec2 center);
/// A yellow star with five points.
void drawStar(TZeichenkontext& k, Vec2 center, double radius);
/// The hatched ground on which wheels roll, from the row `top` down to three quarters of the picture.
void drawGround(TZeichenkontext& k, double top);
/// A brush with the texture of light paper.
ui::Brush paper(TZeichenkontext& k);
/// Covers the whole picture with that paper.
void layPaper(TZeichenkontext& k);

}  // namespace demos::props
