#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace ui {

/// A picture in memory, and a value: copies are independent. To read and write files see `image_file.h`.
///
/// Sizes are logical pixels. A bitmap with a `scale` above 1 holds that many real pixels for each logical one, which
/// makes smooth drawing and text sharp on a dense screen. Different bitmaps may be drawn on by different threads,
/// except for text.
class Bitmap {
 public:
  Bitmap();
  /// Negative sizes count as 0. Throws `platform::Error` for a size that no picture can have.
  Bitmap(int width, int height, Color fill = kWhite, double scale = 1);
  explicit Bitmap(Size size, Color fill = kWhite, double scale = 1) : Bitmap(size.width, size.height, fill, scale) {}
  // Only the picture is copied or moved. The canvas, its state and the change handler stay with their object.
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(const Bitmap& other);
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap();

  int width() const;
  int height() const;
  Size size() const { return {width(), height()}; }
  Rect bounds() const { return {0, 0, width(), height()}; }
  bool empty() const { return size().empty(); }
  /// Keeps the picture at the top left and fills new room with `fill`.
  void resize(int width, int height, Color fill = kWhite);

  double scale() const;
  /// Changes the resolution; the logical size and the picture stay.
  void setScale(double scale);

  /// The same object for the bitmap's whole life.
  Canvas& canvas() { return *canvas_; }
  const Canvas& canvas() const { return *canvas_; }

  Color pixel(int x, int y) const { return canvas_->pixel(x, y); }
  void setPixel(int x, int y, Color color) { canvas_->setPixel(x, y, color); }
  /// A row of real pixels, valid until the size changes; throws `platform::Error` if there is none. Translucent
  /// pixels are stored multiplied by their alpha. Ask again after pumping messages, so that the change is noticed.
  std::span<Color> row(int y);
  std::span<const Color> row(int y) const;

  /// Colour-key transparency: pixels that now have this colour are left out whenever the bitmap is drawn.
  void makeTransparent(Color key);
  /// Turns the picture into its photographic negative.
  void invert();
  /// Gives every pixel of colour `from` the colour `to`, as copying through a brush of that colour does.
  void replaceColor(Color from, Color to);

  Bitmap copy(const Rect& part) const;
  /// Stretched with interpolation.
  Bitmap scaled(int width, int height) const;
  Bitmap mirrored(bool horizontally, bool vertically) const;
  /// Turned counter-clockwise by that many right angles.
  Bitmap rotated(int quarterTurns) const;

  /// Same size, scale and pixels.
  bool operator==(const Bitmap& other) const;

  /// For the control that shows the bitmap: `handler` is called at the first change, and then not again until
  /// `acknowledgeChanges()`. It runs before the pixels change, so it should only schedule an update.
  void setOnChange(std::function<void()> handler);
  void acknowledgeChanges();

  /// For the test driver: from now on all bitmaps remember the texts drawn on them.
  static void logTexts(bool enabled);
  /// The texts that have not been covered since, in drawing order. They travel with a bitmap drawn onto another.
  std::vector<std::string> drawnTexts() const;

  /// For the layer's own use.
  Raster& raster() { return *raster_; }
  const Raster& raster() const { return *raster_; }

 private:
  void pixelsReplaced();

  std::unique_ptr<Raster> raster_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace ui
