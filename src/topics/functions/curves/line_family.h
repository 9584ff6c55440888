#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace topics::functions {

/// Which pieces of the coordinate planes stand in the picture of a family of lines.
enum class Planes { None, XZ, XY, YZ, FirstQuadrant };

/// X = S(P) + t·D(P) for P from `from` to `to`: the six component terms in P.
struct LineFamily {
  std::array<std::string, 3> support{"3", "2", "4"};
  std::array<std::string, 3> direction{"P", "2-P", "1"};
  double from = 0, to = 2, step = 0.2;
  int alpha = 20;  ///< the view angle in degrees
  Planes planes = Planes::FirstQuadrant;
  bool greyHidden = true;  ///< hidden pieces grey; otherwise in the colour of the planes, so that they vanish
};

inline constexpr ui::Color kPlaneColor{255, 255, 208};
inline constexpr ui::Color kHiddenColor{192, 192, 192};

/// The picture in pixels, ready to be drawn on any canvas.
struct LineFamilyPicture {
  struct Arrow {
    ui::Vec2 from, to;
    std::string label;
    ui::Vec2 labelAt;
  };
  struct Piece {
    ui::Vec2 from, to;
    ui::Color color;
  };
  std::vector<Arrow> axes;
  std::vector<std::array<ui::Vec2, 4>> planes;
  std::vector<Piece> pieces;  ///< the lines, visible ones blue, hidden ones in the hidden colour
  int lines = 0;              ///< how many members of the family were drawn
};

/// Computes the picture for a canvas of the given size: the oblique view, the planes, and each line extended across
/// the picture, cut where it passes behind a plane.
LineFamilyPicture lineFamilyPicture(const LineFamily& family, ui::Size size);

}  // namespace topics::functions
