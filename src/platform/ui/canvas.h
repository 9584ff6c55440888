#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace ui {

class Bitmap;
class Raster;
class Surface;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

/// How lines and filled shapes meet what is already there. Drawing twice with one of the last three restores it.
enum class PenMode { Copy, Invert, Xor, NotXor };

/// Draws lines and outlines: `canvas.pen = {kRed, 2}` or `canvas.pen.style = PenStyle::Dot`.
struct Pen {
  Color color = kBlack;
  double width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;

  friend bool operator==(const Pen&, const Pen&) = default;
};
inline constexpr Pen kNoPen{.style = PenStyle::Clear};

/// Hatches leave the gaps between their lines as they are. Forward is `\`, backward is `/`.
enum class BrushStyle { Solid, Clear, Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

/// Fills shapes and the background of text: `canvas.brush = kYellow` or `canvas.brush = Brush::clear()`.
class Brush {
 public:
  /// A change from the brush's colour at `from` to `endColor` at `to`, or on the circle about `from` through `to`.
  struct Gradient {
    Vec2 from;
    Vec2 to;
    Color endColor;
    bool radial = false;
  };

  Brush(Color color = kWhite, BrushStyle style = BrushStyle::Solid) : color_(color), style_(style) {}
  static Brush clear() { return {kWhite, BrushStyle::Clear}; }
  /// Repeats a copy of `tile`, starting at the picture's top-left corner.
  static Brush tiled(const Bitmap& tile);
  static Brush linearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Brush radialGradient(Vec2 center, double radius, Color inner, Color outer);

  Color color() const { return color_; }
  /// Makes a clear, tiled or gradient brush solid; a hatch stays.
  void setColor(Color color) { *this = Brush(color, isClear() ? BrushStyle::Solid : style_); }
  BrushStyle style() const { return style_; }
  void setStyle(BrushStyle style) { style_ = style; }
  bool isClear() const { return style_ == BrushStyle::Clear; }
  const Bitmap* tile() const { return tile_.get(); }
  const std::optional<Gradient>& gradient() const { return gradient_; }

 private:
  Color color_;
  BrushStyle style_;
  std::shared_ptr<const Bitmap> tile_;
  std::optional<Gradient> gradient_;
};

/// How a bitmap's pixels meet what is already there.
enum class CopyMode { Copy, And, Or, Xor, Inverted };

/// `Surface` fills the connected pixels that have the given colour, `Border` those that do not.
enum class FillMode { Surface, Border };

/// The point of a text's box that is put at the given place.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Everything that `Canvas::save` keeps.
struct CanvasState {
  Pen pen;
  Brush brush;
  Font font;
  Vec2 position;  ///< Where the next `lineTo` starts.
  CopyMode copyMode = CopyMode::Copy;
  /// Off: coordinates are rounded and every pixel is either drawn or left alone, as flood fills, picking by colour
  /// and erasing by overdrawing need. On: anti-aliased and exact to a fraction of a pixel.
  bool smooth = false;

 protected:
  std::optional<Rect> clip_;  // in the picture's own coordinates
  Vec2 origin_;
  double zoom_ = 1;
};

/// Draws on a bitmap, a paint box, a printed page or a metafile, in logical pixels.
///
/// Coordinates may be integers or reals of any size; whole numbers are the centres of pixels. A shape with a
/// coordinate that is not finite draws nothing. Closed shapes are filled with the brush and outlined with the pen.
/// Boxes leave out their right and bottom edge and may have swapped corners.
class Canvas : public CanvasState {
 public:
  /// Puts the canvas's state back when it goes out of scope.
  class [[nodiscard]] Saved {
   public:
    explicit Saved(Canvas& canvas) : canvas_(canvas), state_(canvas) {}
    ~Saved() { canvas_.restore(state_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

   private:
    Canvas& canvas_;
    CanvasState state_;
  };

  /// Canvases come from paint boxes, `Bitmap`, `Metafile` and `PrintJob`. The last two also receive
  /// every shape as vectors, through `mirror`.
  explicit Canvas(Raster& raster, Surface* mirror = nullptr) : raster_(raster), mirror_(mirror) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const;
  int height() const;
  Size size() const { return {width(), height()}; }
  Rect bounds() const { return {0, 0, width(), height()}; }

  // State

  /// `const auto saved = canvas.save();` undoes all later changes of state at the end of the block.
  Saved save() { return Saved(*this); }
  void restore(const CanvasState& state);
  /// A black pen, a white brush, the default font, no clipping and no transformation; `smooth` stays.
  void reset();
  /// Narrows the area that can be drawn on, until the state is restored.
  void clipTo(const Box& box);
  /// Moves the origin of all later coordinates to `offset`.
  void translate(Vec2 offset);
  /// Enlarges all later coordinates, pen widths, fonts and bitmaps about the origin.
  void scale(double factor);

  // Lines. Unless the canvas is `smooth`, the last pixel of a thin line is left out.

  void moveTo(Vec2 point) { position = point; }
  void moveTo(double x, double y) { moveTo({x, y}); }
  void lineTo(Vec2 point);
  void lineTo(double x, double y) { lineTo({x, y}); }
  /// `moveTo(from)` and `lineTo(to)`.
  void line(Vec2 from, Vec2 to);
  void line(double x1, double y1, double x2, double y2) { line({x1, y1}, {x2, y2}); }
  /// Faster and neater than many `lineTo`. A point that is not finite leaves a gap.
  void polyline(std::span<const Vec2> points);
  void polyline(std::span<const Point> points);
  void polyline(std::initializer_list<Vec2> points) { polyline(std::span(points.begin(), points.size())); }
  /// Cubic Bézier curves: a start point, then two control points and an end point for each.
  void polyBezier(std::span<const Vec2> points);
  void bezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to);

  // Closed shapes

  /// Filled by the even-odd rule.
  void polygon(std::span<const Vec2> points);
  void polygon(std::span<const Point> points);
  void polygon(std::initializer_list<Vec2> points) { polygon(std::span(points.begin(), points.size())); }
  void rectangle(const Box& box);
  void rectangle(double x1, double y1, double x2, double y2) { rectangle({x1, y1, x2, y2}); }
  /// The corners are quarters of an ellipse of the given width and height.
  void roundRect(const Box& box, double cornerWidth, double cornerHeight);
  void roundRect(const Box& box, double cornerDiameter) { roundRect(box, cornerDiameter, cornerDiameter); }
  void ellipse(const Box& box);
  void ellipse(double x1, double y1, double x2, double y2) { ellipse({x1, y1, x2, y2}); }
  void ellipse(Vec2 center, double rx, double ry) { ellipse(Box::around(center, std::abs(rx), std::abs(ry))); }
  /// 2 · radius + 1 pixels across.
  void circle(Vec2 center, double radius) { ellipse(center, radius, radius); }

  // Parts of the ellipse in `box`, counter-clockwise on the screen from the ray through `from` to the ray through
  // `to`. Equal rays give the whole ellipse.

  void arc(const Box& box, Vec2 from, Vec2 to);
  void pie(const Box& box, Vec2 from, Vec2 to);
  void chord(const Box& box, Vec2 from, Vec2 to);

  // Parts of a circle. Angles are radians, counter-clockwise on the screen from the right; `sweep` may be negative.

  void arc(Vec2 center, double radius, double start, double sweep);
  void pie(Vec2 center, double radius, double start, double sweep);

  // Areas. They use no pen.

  /// Gives every pixel this colour, whatever the state.
  void clear(Color color = kWhite);
  void fillRect(const Box& box) { fillRect(box, brush); }
  void fillRect(const Box& box, const Brush& with);
  /// Fills with the brush, starting at `seed` and spreading to the four neighbours of each pixel.
  void floodFill(Point seed, Color color, FillMode mode);

  // Single pixels

  void setPixel(int x, int y, Color color) {
    if (static_cast<unsigned>(x) < direct_.width && static_cast<unsigned>(y) < direct_.height && color.opaque()) {
      direct_.pixels[y * direct_.width + x] = color;
    } else {
      plot(x, y, color);
    }
  }
  void setPixel(Point point, Color color) { setPixel(point.x, point.y, color); }
  /// `kTransparent` outside the picture.
  Color pixel(int x, int y) const;
  Color pixel(Point point) const { return pixel(point.x, point.y); }

  // Text: one line in `font`, on the brush's colour unless the brush is clear.

  void textOut(Vec2 at, std::string_view text, Anchor anchor = Anchor::TopLeft);
  void textOut(double x, double y, std::string_view text, Anchor anchor = Anchor::TopLeft) {
    textOut({x, y}, text, anchor);
  }
  /// Aligned within `box` and cut off at its edges.
  void textRect(const Box& box, std::string_view text, Anchor anchor = Anchor::Center);
  /// Breaks the text at line feeds and between words to fit `width`, and returns the height that it took.
  int textBlock(Vec2 topLeft, double width, std::string_view text);
  int textWidth(std::string_view text) const { return ui::textWidth(font, text); }
  /// The height of a line, which is the same for every text.
  int textHeight(std::string_view = {}) const { return ui::textHeight(font); }

  // Bitmaps, combined by `copyMode`. They are stretched with interpolation if the canvas is `smooth`.

  void draw(Vec2 topLeft, const Bitmap& bitmap);
  void draw(double x, double y, const Bitmap& bitmap) { draw({x, y}, bitmap); }
  /// Swapped corners mirror the picture.
  void stretchDraw(const Box& target, const Bitmap& bitmap);
  /// Copies a part of a bitmap or of a canvas, which may be this one.
  void copyRect(const Box& target, const Bitmap& source, const Rect& part);
  void copyRect(const Box& target, const Canvas& source, const Rect& part);
  /// What has been drawn so far.
  Bitmap snapshot() const;

 private:
  friend class Bitmap;
  class Output;

  /// The pixels that `setPixel` may write without further ado. Empty until `plot` has found that it is safe.
  struct DirectAccess {
    Color* pixels = nullptr;
    std::size_t width = 0;
    std::size_t height = 0;
  };

  void plot(int x, int y, Color color);

  Raster& raster_;
  Surface* mirror_;
  DirectAccess direct_;
};

}  // namespace ui
