#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/bitmap.h"

// Picture files. Every routine throws `platform::Error` with a German text if it fails.
namespace ui {

enum class ImageFormat {
  Bmp,    ///< 24 bits a pixel
  Bmp16,  ///< reduced to the sixteen standard colours
  Jpeg,
  GrayJpeg,
  Gif,  ///< reduced to 256 colours if it has more
  Png,  ///< the only one that keeps transparency
};

/// Reads BMP, JPEG, PNG, an enhanced metafile of our own making or the first frame of a GIF, recognised by its
/// contents.
Bitmap decodeImage(std::string_view fileContents);
Bitmap loadImage(const std::string& path);

/// Writes the bitmap's real pixels. `quality` (1 … 100) matters for JPEG only.
std::string encodeImage(const Bitmap& bitmap, ImageFormat format, int quality = 100);
void saveImage(const Bitmap& bitmap, const std::string& path, ImageFormat format, int quality = 100);

struct AnimationFrame {
  Bitmap picture;
  int milliseconds = 100;
};

/// The complete frames of an animated GIF; one frame for any other picture.
std::vector<AnimationFrame> decodeAnimation(std::string_view fileContents);
/// An endlessly repeating GIF of frames that all have the same size.
std::string encodeAnimation(const std::vector<AnimationFrame>& frames);

}  // namespace ui
