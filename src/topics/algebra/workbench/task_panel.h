#pragma once

#include "platform/ui/panels.h"

namespace topics::algebra {

/// A task of the standard-tasks page. `repaint` draws its picture afresh, as after a change of the settings.
class TaskPanel : public ui::Panel {
 public:
  using Panel::Panel;
  virtual void repaint() {}
};

}  // namespace topics::algebra
