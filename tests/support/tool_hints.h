#pragma once

#include <gmock/gmock.h>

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

/// The tool buttons of a geometry window name the object panel and the files, also once the panel is hidden.
inline void expectPanelAndFileTools(ui::Driver& driver) {
  const std::vector<std::string> expected = {"Objektauswahl", "Daten,Text,Abbildung laden",
                                             "Daten,Text,Abbildung speichern"};
  EXPECT_THAT(toolHints(driver), testing::IsSupersetOf(expected));
  driver.click("Objektauswahl");
  EXPECT_THAT(toolHints(driver), testing::IsSupersetOf(expected));
}

}  // namespace support
