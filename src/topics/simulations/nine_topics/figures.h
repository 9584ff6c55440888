#pragma once

#include <string>

#include "platform/ui/canvas.h"

namespace topics::simulations {

/// A figure that shows itself on a canvas in its colour, hides itself in the background colour, and moves or glides
/// to another place. The canvas belongs to the window that hands it over.
class TFigur {
 public:
  TFigur(int x, int y, int width, int height);
  TFigur(const TFigur&) = delete;
  TFigur& operator=(const TFigur&) = delete;
  virtual ~TFigur() = default;

  void setzezeichenflaeche(ui::Canvas* canvas) { canvas_ = canvas; }
  void setzefarbe(ui::Color colour) { colour_ = colour; }
  void setzehintergrund(ui::Color background) { background_ = background; }
  void setzegefuellt(bool filled) { filled_ = filled; }
  /// At most 5 pixels.
  void setzestiftbreite(int width);
  void setzex(int x) { x_ = x; }
  void setzey(int y) { y_ = y; }

  void zeigen();
  void verbergen();
  void bewegen(int x, int y);
  /// Moves to (x, y) in so many steps that take so many milliseconds together, letting messages run between the
  /// steps. False, early, once the window has been closed. No step count, or a negative one, does not move.
  bool gleiten(int x, int y, int steps, int milliseconds);

  ui::Color farbe() const { return colour_; }
  ui::Color hintergrund() const { return background_; }
  int xwert() const { return x_; }
  int ywert() const { return y_; }
  bool gefuellt() const { return filled_; }
  int stiftbreite() const { return penWidth_; }
  const ui::Canvas* zeichenflaeche() const { return canvas_; }

 protected:
  /// Draws the figure with the pen and brush that `zeigen` or `verbergen` has set.
  virtual void darstellen() = 0;
  ui::Canvas& canvas() const { return *canvas_; }
  int width_;
  int height_;

 private:
  void drawIn(ui::Color colour);

  int x_;
  int y_;
  ui::Color colour_ = ui::kBlack;
  ui::Color background_ = ui::kWhite;
  bool filled_ = false;
  int penWidth_ = 1;
  ui::Canvas* canvas_ = nullptr;
};

/// A rectangle of the figure's size, outlined with the pen and filled with the brush.
class TRechteck : public TFigur {
 public:
  using TFigur::TFigur;

  void setzebreite(int width) { width_ = width; }
  void setzehoehe(int height) { height_ = height; }
  int breite() const { return width_; }
  int hoehe() const { return height_; }

 protected:
  void darstellen() override;
};

/// A labelled block of a sliding-block puzzle on a grid of 100-pixel cells that begins 10 pixels from the left and
/// top edges of the canvas; it draws itself when it is made, and glides one cell in half a second.
class TBlock : public TRechteck {
 public:
  static constexpr int kCell = 100;
  static constexpr int kMargin = 10;

  /// Column and row from 1, the size in cells.
  TBlock(int column, int row, int columns, int rows, ui::Canvas& canvas, std::string label, ui::Color colour);

  bool rechts() { return glideBy(kCell, 0); }
  bool links() { return glideBy(-kCell, 0); }
  bool hoch() { return glideBy(0, -kCell); }
  bool runter() { return glideBy(0, kCell); }
  const std::string& label() const { return label_; }

 protected:
  void darstellen() override;

 private:
  bool glideBy(int dx, int dy) { return gleiten(xwert() + dx, ywert() + dy, 50, 500); }

  std::string label_;
};

}  // namespace topics::simulations
