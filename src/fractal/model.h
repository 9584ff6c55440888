#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace fractal {

inline constexpr int kMinBlockSize = 2;
inline constexpr int kMaxBlockSize = 6;

/// Describes one block of a picture (a range block) as a copy of a block of the reference image (a domain block).
struct TFractalCode {
  ui::Point domain;   ///< Top-left corner in the reference image.
  int transform = 0;  ///< Number of the symmetry.
  int offset = 0;     ///< Added to every grey.

  bool operator==(const TFractalCode&) const = default;
};

/// A compressed picture: one code for each range block, row by row.
struct TFractalImageModel {
  int columns = 0;
  int rows = 0;
  int blockSize = 0;
  std::vector<TFractalCode> codes;

  /// The text of a code file: columns, rows, number of codes and block size, then for each code the two lines
  /// x · 65536 + y and offset · 65536 + transform.
  std::vector<std::string> lines() const;
  /// Reads such a text. Throws `platform::Error` unless all of it is sound.
  static TFractalImageModel LoadFromList(const std::vector<std::string>& lines);
  /// Writes the text as one zlib stream.
  void SaveToFile(const std::string& path) const;
  /// The text of a code file, whose header is checked before the rest is unpacked: a damaged file, or one that asks
  /// for a picture larger than can be shown, throws `platform::Error` at once.
  static std::vector<std::string> LinesOfFile(const std::string& path);

  bool operator==(const TFractalImageModel&) const = default;
};

}  // namespace fractal
