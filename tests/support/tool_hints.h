#pragma once

#include <string>
#include <vector>

#include "platform/ui/driver.h"

namespace support {

/// The hints of the tool buttons of the top window.
inline std::vector<std::string> toolHints(ui::Driver& driver) {
  std::vector<std::string> hints;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind == ui::ControlKind::SpeedButton) hints.push_back(control.caption);
  }
  return hints;
}

}  // namespace support
