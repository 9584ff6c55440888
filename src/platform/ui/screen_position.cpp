#include "platform/ui/screen_position.h"

#include <algorithm>

#include "platform/ui/qt/peer.h"

namespace ui {

Point toScreen(const Control& control, Point point) {
  const QPoint global = control.peer().surface()->mapToGlobal(QPoint(point.x, point.y));
  return {global.x(), global.y()};
}

Rect fitOnScreen(const Rect& frame, const Rect& freeArea, Size least) {
  const int width = std::max(std::min(frame.width(), freeArea.width()), least.width);
  const int height = std::max(std::min(frame.height(), freeArea.height()), least.height);
  const auto into = [](int start, int extent, int low, int high) {
    return std::max(low, std::min(start, high - extent));
  };
  return Rect::fromSize(into(frame.left, width, freeArea.left, freeArea.right),
                        into(frame.top, height, freeArea.top, freeArea.bottom), width, height);
}

}  // namespace ui
