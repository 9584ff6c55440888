#include "platform/ui/pointer.h"

#include <QCursor>

#include "platform/ui/control.h"
#include "platform/ui/qt/gui_session.h"
#include "platform/ui/qt/peer.h"

namespace ui {

void movePointer(const Control& control, Point at) {
  const QWidget* widget = control.peer().widget;
  if (withoutDisplay() || widget == nullptr || !widget->isVisible()) return;
  QCursor::setPos(widget->mapToGlobal(QPoint(at.x, at.y)));
}

}  // namespace ui
