#pragma once

#include "platform/ui/color.h"

namespace demos {

using ui::Color;

// Colours for lines and text: all of them can be read on white and told from each other.
inline constexpr Color kInk = Color::fromRgb(0x1F2937);  ///< Stands for black.
inline constexpr Color kGray = Color::fromRgb(0x6B7280);
inline constexpr Color kSilver = Color::fromRgb(0xB4BBC6);  ///< Auxiliary lines.
inline constexpr Color kRed = Color::fromRgb(0xDC2626);
inline constexpr Color kMaroon = Color::fromRgb(0x8C1D2F);
inline constexpr Color kOrange = Color::fromRgb(0xEA7A12);
inline constexpr Color kBrown = Color::fromRgb(0x8A5A2B);
inline constexpr Color kOlive = Color::fromRgb(0x9A8C0B);
inline constexpr Color kGreen = Color::fromRgb(0x15934A);
inline constexpr Color kTeal = Color::fromRgb(0x0E93A6);
inline constexpr Color kBlue = Color::fromRgb(0x2160DE);
inline constexpr Color kNavy = Color::fromRgb(0x1E3A8A);
inline constexpr Color kPurple = Color::fromRgb(0x7C3AED);
inline constexpr Color kMagenta = Color::fromRgb(0xD0269B);

// Colours for areas only.
inline constexpr Color kYellow = Color::fromRgb(0xFDD024);
inline constexpr Color kWhite = ui::kWhite;

/// A pale, opaque shade for large areas.
constexpr Color tint(Color color, double strength = 0.2) { return ui::mix(kWhite, color, strength); }

/// A pale shade that lets the grid and other areas show through.
constexpr Color glaze(Color color, double strength = 0.18) { return color.withAlpha(static_cast<int>(255 * strength)); }

/// Twelve colours for a family of curves or areas, repeating; neighbours differ clearly.
constexpr Color seriesColor(int index) {
  constexpr Color kSeries[] = {kBlue,    kRed,   kGreen, kOrange, kPurple, kTeal,
                               kMagenta, kOlive, kNavy,  kBrown,  kGray,   kMaroon};
  return kSeries[(index % 12 + 12) % 12];
}

// Pen widths.
inline constexpr double kThin = 1;
inline constexpr double kNormal = 1.4;
inline constexpr double kThick = 2.4;

}  // namespace demos
