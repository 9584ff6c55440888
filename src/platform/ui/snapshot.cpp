#include "platform/ui/snapshot.h"

#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"

namespace ui {

Bitmap snapshot(const Control& control) {
  FormPeer& form = *control.peer().form;
  form.ensureLayout();
  const QWidget& widget = *control.peer().widget;
  const QRect area(widget.mapTo(form.window.get(), QPoint()), widget.size());

  const bool updates = form.window->updatesEnabled();  // they are off where there is no display
  form.window->setUpdatesEnabled(true);
  const QImage image = form.window->grab(area).toImage();
  form.window->setUpdatesEnabled(updates);
  return fromQImage(image);
}

}  // namespace ui
