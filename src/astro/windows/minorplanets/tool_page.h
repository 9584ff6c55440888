#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"

namespace astro {

/// A page of `TastroF37`. Its constructor gives the window its output commands and its Enter action.
class ToolPage : public ui::Panel {
 public:
  explicit ToolPage(base::ToolWindow& window) : Panel(window, ui::dockClient()) {}

  virtual void observerChanged() {}
};

}  // namespace astro
