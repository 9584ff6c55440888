#pragma once

#include "platform/ui/bitmap.h"

namespace topics::simulations {

/// A light grey square grid with two labelled axes, drawn into a bitmap of its own: the x axis runs through the
/// middle of the picture, so heights above and below zero both have room, the y axis 10 pixels from the left edge.
class TGrid {
 public:
  /// The picture that `rasterzeichnen` makes; the caller draws on it and copies it to the screen.
  ui::Bitmap bild;

  /// Spacings and label step are at least 1.
  void setyabstand(int n);
  void setxabstand(int n);
  void setbeschriftung(int n);
  int yabstand() const { return yabstand_; }
  int xabstand() const { return xabstand_; }
  int beschriftung() const { return beschriftung_; }
  /// Pixels per unit of a value; fixed at 1.
  int xzoom() const { return xzoom_; }
  int yzoom() const { return yzoom_; }

  /// Makes `bild` w by h pixels and draws background, grid, axes and numbers.
  void rasterzeichnen(int w, int h);

 private:
  void drawLines(int w, int h);
  void drawXAxis(int w, int h);
  void drawYAxis(int w, int h);

  int yabstand_ = 10;
  int xabstand_ = 10;
  int yzoom_ = 1;
  int xzoom_ = 1;
  int beschriftung_ = 10;
};

}  // namespace topics::simulations
