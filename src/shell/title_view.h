#pragma once

#include <future>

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

  std::shared_future<ui::Bitmap> picture_;  // decoded while the rest of the window is being built
};

}  // namespace shell
