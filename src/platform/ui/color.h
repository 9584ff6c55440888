#pragma once

#include <cstdint>

namespace ui {

/// A colour with opacity, laid out like a bitmap's pixel. The default is black.
class Color {
 public:
  constexpr Color() = default;
  /// Each channel is clamped to 0 … 255; alpha 255 is opaque.
  constexpr Color(int red, int green, int blue, int alpha = 255)
      : argb_(channel(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue)) {}

  /// From 0xRRGGBB.
  static constexpr Color fromRgb(std::uint32_t rgb) { return fromArgb(0xFF000000 | rgb); }
  /// From $BBGGRR, the form of colours in settings and data files. The highest byte is ignored.
  static constexpr Color fromBgr(std::uint32_t bgr) { return fromRgb(swapRedAndBlue(bgr)); }
  static constexpr Color fromArgb(std::uint32_t argb) {
    Color color;
    color.argb_ = argb;
    return color;
  }
  static constexpr Color gray(int level) { return {level, level, level}; }
  /// Hue in degrees (any value), saturation and value in 0 … 1.
  static Color fromHsv(double hue, double saturation, double value);

  constexpr int red() const { return argb_ >> 16 & 0xFF; }
  constexpr int green() const { return argb_ >> 8 & 0xFF; }
  constexpr int blue() const { return argb_ & 0xFF; }
  constexpr int alpha() const { return argb_ >> 24; }
  constexpr bool opaque() const { return argb_ >= 0xFF000000; }
  /// Perceived brightness, 0 … 255.
  constexpr int luminance() const { return (299 * red() + 587 * green() + 114 * blue() + 500) / 1000; }

  constexpr std::uint32_t argb() const { return argb_; }
  constexpr std::uint32_t rgb() const { return argb_ & 0xFFFFFF; }
  constexpr int bgr() const { return static_cast<int>(swapRedAndBlue(argb_)); }

  constexpr Color withAlpha(int alpha) const { return fromArgb(channel(alpha) << 24 | rgb()); }
  constexpr Color inverted() const { return fromArgb(argb_ ^ 0xFFFFFF); }

  friend constexpr bool operator==(Color, Color) = default;

 private:
  static constexpr std::uint32_t channel(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }
  static constexpr std::uint32_t swapRedAndBlue(std::uint32_t v) {
    return (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
  }

  std::uint32_t argb_ = 0xFF000000;
};

/// `from` for t ≤ 0, `to` for t ≥ 1, a blend in between. `mix(color, kWhite, 0.8)` is a pale tint.
constexpr Color mix(Color from, Color to, double t) {
  const double share = t > 0 ? (t < 1 ? t : 1) : 0;
  const auto blend = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return {blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue()),
          blend(from.alpha(), to.alpha())};
}

// The sixteen standard colours.
inline constexpr Color kBlack = Color::fromRgb(0x000000);
inline constexpr Color kMaroon = Color::fromRgb(0x800000);
inline constexpr Color kGreen = Color::fromRgb(0x008000);
inline constexpr Color kOlive = Color::fromRgb(0x808000);
inline constexpr Color kNavy = Color::fromRgb(0x000080);
inline constexpr Color kPurple = Color::fromRgb(0x800080);
inline constexpr Color kTeal = Color::fromRgb(0x008080);
inline constexpr Color kGray = Color::fromRgb(0x808080);
inline constexpr Color kSilver = Color::fromRgb(0xC0C0C0);
inline constexpr Color kRed = Color::fromRgb(0xFF0000);
inline constexpr Color kLime = Color::fromRgb(0x00FF00);
inline constexpr Color kYellow = Color::fromRgb(0xFFFF00);
inline constexpr Color kBlue = Color::fromRgb(0x0000FF);
inline constexpr Color kFuchsia = Color::fromRgb(0xFF00FF);
inline constexpr Color kAqua = Color::fromRgb(0x00FFFF);
inline constexpr Color kWhite = Color::fromRgb(0xFFFFFF);
inline constexpr Color kStandardColors[] = {kBlack,  kMaroon, kGreen, kOlive,  kNavy, kPurple,  kTeal, kGray,
                                            kSilver, kRed,    kLime,  kYellow, kBlue, kFuchsia, kAqua, kWhite};

inline constexpr Color kOrange = Color::fromRgb(0xFF8000);
inline constexpr Color kBrown = Color::fromRgb(0x8B4513);
inline constexpr Color kCream = Color::fromRgb(0xFFFBF0);
inline constexpr Color kSkyBlue = Color::fromRgb(0xA6CAF0);
inline constexpr Color kPaleGreen = Color::fromRgb(0xC0DCC0);
inline constexpr Color kTransparent = Color::fromArgb(0);

}  // namespace ui
