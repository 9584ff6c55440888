#pragma once

#include "platform/ui/control.h"

namespace ui {

class Bitmap;
class Canvas;

/// An area that keeps its pixels. Its canvas can be drawn on and read at any time; what is drawn reaches the screen
/// with the next turn of the event loop or the next processMessages().
class PaintBox : public Control {
 public:
  explicit PaintBox(Container& parent, const Options& options = {});
  PaintBox(Container& parent, Handler onPaint, const Options& options = {});

  /// The reference stays valid when the box is resized.
  Canvas& canvas();
  /// The kept pixels, for copying, saving and printing.
  Bitmap& bitmap();
  /// Pixel-exact at first. A smooth box draws anti-aliased at the screen's real resolution: for pictures that are
  /// repainted whole and never read back.
  void setSmooth(bool smooth);
  bool smooth() const;
  /// Fills the box with its background colour (white at first).
  void clear();
  /// Has onPaint run from the event loop, once however often it is asked for.
  void invalidate();
  /// Runs onPaint now; from inside onPaint it does nothing.
  void repaint();

  /// Runs on a cleared box when it is first shown, resized or invalidated. It is never re-entered, and may set
  /// controls, pump messages or open dialogs.
  Handler onPaint;
  Handler onClick;
};

/// PaintBox::setSmooth() as an option.
Options smooth();

enum class ImageFit {
  Natural,  ///< At its own size in the top-left corner.
  Center,   ///< At its own size in the middle; made smaller if there is too little room.
  Contain,  ///< As large as fits, in proportion.
  Cover,    ///< Fills the control in proportion; the overhang is cut off.
  Stretch,  ///< Fills the control.
};

/// Shows a picture, and unless told otherwise is as large as that. Children, such as labels, stand on top of it.
class Image : public Container {
 public:
  explicit Image(Container& parent, const Options& options = {});
  Image(Container& parent, ImageFit fit, const Options& options = {});

  void setPicture(const Bitmap& picture);
  /// Drawing on the picture changes what is shown.
  Bitmap& picture();
  void clear();
  void setFit(ImageFit fit);

  Handler onClick;
};

}  // namespace ui
