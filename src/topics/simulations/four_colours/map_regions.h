#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {
class Bitmap;
}

namespace topics::simulations {

/// A black-and-white map: black lines are borders, white areas are countries. Rows from the top.
struct MapPicture {
  int width = 0;
  int height = 0;
  std::vector<bool> black;

  /// Outside the picture nothing is black.
  bool isBlack(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && black[std::size_t(y) * width + x];
  }
};

/// A bitmap file with one bit a pixel and a 40-byte header; a pixel darker than middle grey becomes black.
std::string encodeMonochromeBmp(const ui::Bitmap& picture);
/// Reads back only that variant, with black and white in either order; nothing for any other file.
std::optional<MapPicture> decodeMonochromeBmp(std::string_view bytes);

/// The regions of a map picture, traced along the boundaries between black and white pixels.
///
/// Vertices are in half-pixel units (the centre of pixel (i, j) is (2i, 2j)) and numbered from 1. Contour c owns the
/// vertices contourEnd[c - 1] + 1 … contourEnd[c]. A region is the white area inside a contour of positive area; the
/// pieces of one region, in list order, run once around its boundary, including a cut into each of its holes.
struct MapRegions {
  struct Piece {
    int region = 0;
    int first = 0;
    int last = 0;
  };

  int width = 0;
  int height = 0;
  std::vector<ui::Point> vertices;  ///< index 0 unused
  std::vector<int> contourEnd;      ///< contourEnd[0] = 0
  std::vector<Piece> pieces;
  std::vector<bool> notRegion;  ///< per contour, index 0 unused: holes and specks
  std::vector<ui::Box> boxes;   ///< per contour, in pixel units, widened by the margin
  double lineWidth = 0;
  double margin = 0;

  int contourCount() const { return static_cast<int>(contourEnd.size()) - 1; }
  /// The contours that are regions.
  int regionCount() const;
  /// In pixel units.
  ui::Vec2 vertex(int k) const { return {vertices[k].x / 2.0, vertices[k].y / 2.0}; }
};

/// Nothing for a picture without white pixels.
std::optional<MapRegions> traceRegions(const MapPicture& picture);

/// The signed angle from a to b in (−π, π); 0 when either is 0 or the line through both passes within one unit of
/// the origin.
double winkel(ui::Vec2 a, ui::Vec2 b);
/// Whether p (pixel units) lies inside contour c: the angles that its edges subtend add up to a full turn.
bool punktinkontur(const MapRegions& map, ui::Vec2 p, int c);
/// Whether p lies inside a region: inside the boundary that its pieces run along, so that its holes are left out.
bool punktimgebiet(const MapRegions& map, ui::Vec2 p, int region);

}  // namespace topics::simulations
