#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/bitmap.h"

namespace topics::simulations {

/// How many characters of one byte a picture can hide: one bit a pixel.
std::size_t steganographyCapacity(const ui::Bitmap& picture);

/// Hides the byte in eight pixels of the coded picture from pixel `position` on, counted row by row; a 1 bit flips
/// the lowest bit of the pixel's red. Returns the position after it; bits past the last pixel are not stored.
std::size_t hideByte(ui::Bitmap& coded, unsigned char byte, std::size_t position);

/// The bytes that one row of pixels carries, continued from `byte` and `mask` (128 at the start): a pixel that
/// differs between the pictures is a 1 bit. Pixels outside the coded picture count as different.
struct HiddenBytes {
  std::string bytes;
  unsigned char byte = 0;
  unsigned char mask = 128;
  void readRow(const ui::Bitmap& source, const ui::Bitmap& coded, int y);
};

/// The coded picture's changed pixels in yellow, on a copy of the source.
ui::Bitmap changedPixels(const ui::Bitmap& source, const ui::Bitmap& coded);

/// The picture that the "B" button offers, and the same with a text hidden in it.
ui::Bitmap sampleSourcePicture();
ui::Bitmap sampleCodedPicture();
/// The text hidden in the coded sample.
std::string_view sampleHiddenText();

}  // namespace topics::simulations
