#include "base/bracket.h"

#include "platform/ui/canvas.h"

namespace base {
namespace {

constexpr int kWidth = 9;
constexpr ui::Color kGrey{150, 150, 150};

}  // namespace

Bracket::Bracket(ui::Container& parent, Side side, int height)
    : PaintBox(
          parent, [this] { paint(); }, ui::width(kWidth) | ui::height(height) | ui::smooth()),
      side_(side) {}

void Bracket::paint() {
  ui::Canvas& canvas = this->canvas();
  canvas.clear(background());
  canvas.pen = {kGrey, 2};
  const double w = canvas.width(), h = canvas.height();
  // Half of a tall ellipse whose middle lies on the far side of the box.
  const double middle = side_ == kOpen ? w - 1 : 1;
  const ui::Box box({middle - (w - 3), 2}, {middle + (w - 3), h - 2});
  const ui::Vec2 top{middle, 0}, bottom{middle, h};
  if (side_ == kOpen) {
    canvas.arc(box, top, bottom);
  } else {
    canvas.arc(box, bottom, top);
  }
}

}  // namespace base
