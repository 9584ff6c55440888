#pragma once

#include <array>
#include <string_view>

#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"

namespace base {

/// A choice among the sixteen colours of the classic palette, shown as two rows of eight swatches under a caption.
/// A click on a swatch chooses it; the chosen one is framed. The swatches are named by the caption.
class ColorGrid : public ui::Column {
 public:
  /// The palette in the order of its indices: black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime,
  /// yellow, blue, fuchsia, aqua, white.
  static const std::array<ui::Color, 16> kColors;

  ColorGrid(ui::Container& parent, std::string_view caption, int index, ui::Handler onChange = {},
            const ui::Options& options = {});

  int index() const { return index_; }
  ui::Color color() const { return kColors[index_]; }
  /// Brought into 0 to 15; fires `onChange` if it differs.
  void setIndex(int index);

  ui::Handler onChange;

 private:
  void paint();
  void pick(const ui::MouseEvent& mouse);

  int index_;
  ui::Label caption_;
  ui::PaintBox swatches_;
};

}  // namespace base
