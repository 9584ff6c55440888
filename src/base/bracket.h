#pragma once

#include "platform/ui/paint_box.h"

namespace base {

/// A tall grey round bracket beside fields that belong together, such as the coordinates of a vector or the entries
/// of a matrix: `base::Bracket open{row, base::Bracket::kOpen, 60}; … fields …; base::Bracket close{row, …}`.
class Bracket : public ui::PaintBox {
 public:
  enum Side { kOpen, kClose };
  Bracket(ui::Container& parent, Side side, int height);

 private:
  void paint();

  Side side_;
};

}  // namespace base
