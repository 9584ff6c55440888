#pragma once

#include <memory>
#include <string>

#include "platform/ui/bitmap.h"

namespace ui {

/// Records what is drawn on its canvas as an enhanced metafile (EMF), on a white background. The format knows
/// neither translucency nor gradients: the first becomes a pale tint, the second its middle colour.
class Metafile {
 public:
  Metafile(int width, int height);
  ~Metafile();

  Canvas& canvas();
  /// The same picture as pixels.
  const Bitmap& preview() const;

  /// The contents of a file with everything drawn so far.
  std::string encode() const;
  /// Throws `platform::Error` if the file cannot be written.
  void save(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
