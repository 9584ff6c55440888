#pragma once

#include "platform/ui/driver.h"

namespace probe {

/// Which message boxes pass.
enum class Tolerate {
  Notices,   ///< No warning and no error: for a window as it opens, and for a worked example.
  Refusals,  ///< Also those by which the program turns down an input or a file.
};

/// Throws if the top window shows "nan", "inf" or a number at the end of the doubles ("1,0E+0308"), or if a message box
/// since the last call betrays a fault.
void inspect(ui::Driver& driver, Tolerate tolerance);
/// Throws if one of these message boxes betrays a fault.
void inspectMessages(const std::vector<ui::MessageInfo>& messages, Tolerate tolerance);

}  // namespace probe
