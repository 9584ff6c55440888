#pragma once

#include <memory>

#include "base/tool_window.h"

namespace astro {

/// Distances on the Earth (`seitenwahl` 0 or none), or the world maps (1 to 4 for their projections).
class TForm22 : public base::ToolWindow {
 public:
  TForm22();

 private:
  std::unique_ptr<ui::Panel> page_;
};

}  // namespace astro
