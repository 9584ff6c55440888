#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/paint_box.h"

namespace shell {

/// The picture with which the main window starts: the product's name, its version and a quotation.
class TitleView : public ui::PaintBox {
 public:
  explicit TitleView(ui::Container& parent);

 private:
  void paint();
  void drawBackdrop();

  ui::Bitmap picture_;
};

}  // namespace shell
