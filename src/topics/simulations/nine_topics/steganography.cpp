#include "topics/simulations/nine_topics/steganography.h"

#include <cmath>

#include "platform/text.h"

namespace topics::simulations {

namespace {

constexpr ui::Color kChanged{255, 255, 0};

ui::Color flippedRed(ui::Color colour) { return {colour.red() ^ 1, colour.green(), colour.blue()}; }

bool samePixel(const ui::Bitmap& source, const ui::Bitmap& coded, int x, int y) {
  return x < coded.width() && y < coded.height() && source.pixel(x, y) == coded.pixel(x, y);
}

}  // namespace

std::size_t steganographyCapacity(const ui::Bitmap& picture) {
  return static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) / 8;
}

std::size_t hideByte(ui::Bitmap& coded, unsigned char byte, std::size_t position) {
  const auto width = static_cast<std::size_t>(coded.width());
  const std::size_t pixels = width * static_cast<std::size_t>(coded.height());
  for (unsigned mask = 128; mask != 0; mask >>= 1, ++position) {
    if ((byte & mask) == 0 || position >= pixels) continue;
    const int x = static_cast<int>(position % width), y = static_cast<int>(position / width);
    coded.setPixel(x, y, flippedRed(coded.pixel(x, y)));
  }
  return position;
}

void HiddenBytes::readRow(const ui::Bitmap& source, const ui::Bitmap& coded, int y) {
  for (int x = 0; x < source.width(); ++x) {
    if (!samePixel(source, coded, x, y)) byte |= mask;
    mask >>= 1;
    if (mask == 0) {
      bytes.push_back(static_cast<char>(byte));
      byte = 0;
      mask = 128;
    }
  }
}

ui::Bitmap changedPixels(const ui::Bitmap& source, const ui::Bitmap& coded) {
  ui::Bitmap delta = source;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      if (!samePixel(source, coded, x, y)) delta.setPixel(x, y, kChanged);
    }
  }
  return delta;
}

ui::Bitmap sampleSourcePicture() {
  // A sunset over the sea: bands of colour that change from pixel to pixel, so that no change shows to the eye.
  constexpr int kWidth = 320, kHeight = 240;
  ui::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = x - 160.0, dy = y - 120.0, sun = std::hypot(dx, dy * 1.4);
      ui::Color colour;
      if (y < 120) {
        const double glow = std::max(0.0, 1 - sun / 140);
        colour = {static_cast<int>(120 + 130 * glow + y / 4), static_cast<int>(60 + 150 * glow * glow + y / 3),
                  static_cast<int>(150 - y / 2 + 40 * glow)};
        if (sun < 30) colour = {255, 236, static_cast<int>(150 + sun * 2)};
      } else {
        const double wave = std::sin(x / 7.0 + y * y / 300.0) * 12;
        colour = {static_cast<int>(60 + wave + (240 - y) / 3), static_cast<int>(70 + wave / 2 + (240 - y) / 4),
                  static_cast<int>(130 + wave + y / 6)};
      }
      picture.setPixel(x, y, colour);
    }
  }
  return picture;
}

std::string_view sampleHiddenText() {
  return "Dieser Text steckt unsichtbar im rechten Bild.\r\nJedes gesetzte Bit hat das Rot eines Pixels um 1 "
         "verändert.";
}

ui::Bitmap sampleCodedPicture() {
  ui::Bitmap coded = sampleSourcePicture();
  std::size_t position = 0;
  for (const char c : platform::toCp1252(sampleHiddenText())) {
    position = hideByte(coded, static_cast<unsigned char>(c), position);
  }
  return coded;
}

}  // namespace topics::simulations
