#include "platform/ui/screen_position.h"

#include "platform/ui/qt/peer.h"

namespace ui {

Point toScreen(const Control& control, Point point) {
  const QPoint global = control.peer().surface()->mapToGlobal(QPoint(point.x, point.y));
  return {global.x(), global.y()};
}

}  // namespace ui
