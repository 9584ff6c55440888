#pragma once

#include "platform/ui/canvas.h"

/// The look of pictures that show the Earth, the Moon or a clock against the night sky.
namespace astro::night {

inline constexpr ui::Color kZenith{9, 17, 42};
inline constexpr ui::Color kHorizon{24, 44, 92};
inline constexpr ui::Color kText{240, 244, 252};
inline constexpr ui::Color kMutedText{150, 172, 212};
inline constexpr ui::Color kGold{255, 214, 120};

/// Fills the canvas, and leaves the brush clear and the font light.
inline void paintSky(ui::Canvas& canvas) {
  canvas.fillRect(canvas.bounds(), ui::Brush::linearGradient({0, 0}, kZenith, {0, canvas.height()}, kHorizon));
  canvas.brush = ui::Brush::clear();
  canvas.font.color = kText;
}

}  // namespace astro::night
