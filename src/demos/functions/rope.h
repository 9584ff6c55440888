#pragma once

#include <vector>

#include "demos/engine/construction.h"

namespace demos {

class TZeichenkontext;

/// A rope or belt that runs straight and round wheels. Places on it are lengths from its start.
class Rope {
 public:
  explicit Rope(Vec2 start) : end_(start) {}

  Rope& straightTo(Vec2 end);
  /// Continues round the wheel with this axle; `sweep` is counter-clockwise on the screen.
  Rope& around(Vec2 axle, double sweep);

  double length() const { return length_; }
  Vec2 at(double place) const;

  /// With the current pen.
  void draw(TZeichenkontext& k) const;
  /// Dots in the current fill at `first`, `first + spacing` and so on to the end.
  void drawDots(TZeichenkontext& k, double first, double spacing) const;

 private:
  struct Piece {
    Vec2 from;
    Vec2 aim;  ///< The end of a straight piece, or the axle of a bent one.
    double sweep;
    double length;

    Vec2 at(double share) const;
  };

  Rope& append(const Piece& piece);

  std::vector<Piece> pieces_;
  Vec2 end_;
  double length_ = 0;
};

}  // namespace demos
