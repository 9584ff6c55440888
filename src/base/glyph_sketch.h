#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"

namespace base {

/// Draws the strokes that glyphs are made of, on a grid of 20 × 20 cells. Whole coordinates are the cells' centres,
/// so upright strokes through them are crisp at the standard size. Angles are degrees, counter-clockwise.
class GlyphSketch {
 public:
  using Points = std::initializer_list<ui::Vec2>;

  /// The colours of a closed shape.
  struct Look {
    ui::Color outline;
    ui::Color fill;
  };

  static constexpr double kThin = 1;
  static constexpr double kRegular = 1.3;
  static constexpr double kBold = 2.2;

  /// Fills the whole canvas, which is square.
  explicit GlyphSketch(ui::Canvas& canvas);

  /// Mirror images for everything drawn afterwards, so that one routine serves opposite glyphs.
  GlyphSketch& mirrored();
  GlyphSketch& transposed();

  void line(ui::Color color, Points points, double width = kRegular);
  void arc(ui::Color color, ui::Vec2 center, ui::Vec2 radii, double from, double to, double width = kRegular);
  /// A line with a head at `to`.
  void arrow(ui::Color color, ui::Vec2 from, ui::Vec2 to, double width = kRegular);
  /// A circular arc with a head at its end.
  void arcArrow(ui::Color color, ui::Vec2 center, double radius, double from, double to);

  void shape(Look look, const std::vector<ui::Vec2>& corners);
  void box(Look look, ui::Vec2 topLeft, ui::Vec2 bottomRight, double cornerRadius = 0);
  void circle(Look look, ui::Vec2 center, double radius);
  void dot(ui::Color color, ui::Vec2 center, double radius);
  /// A bold letter of this height in cells.
  void letter(ui::Color color, ui::Vec2 center, double height, std::string_view text, bool italic = false);

  /// Points along an elliptic arc, to be used as the corners of a shape.
  static std::vector<ui::Vec2> arcPoints(ui::Vec2 center, ui::Vec2 radii, double from, double to);

 private:
  ui::Vec2 place(ui::Vec2 point) const;
  std::vector<ui::Vec2> place(std::span<const ui::Vec2> points) const;
  void stroke(ui::Color color, std::span<const ui::Vec2> points, double width);
  /// A filled triangle whose base lies about `base`.
  void head(ui::Color color, ui::Vec2 base, ui::Vec2 direction);

  ui::Canvas& canvas_;
  double cell_;
  bool mirrored_ = false;
  bool transposed_ = false;
};

}  // namespace base
