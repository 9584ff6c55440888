#pragma once

#include <string>

#include "base/globals.h"
#include "platform/files.h"
#include "support/override.h"

namespace support {

/// A user folder of the test's own for as long as the test keeps it: scores, settings and the files that the windows
/// keep there go with it. Declared before the driver, it outlives the windows.
struct UserFolder {
  platform::TemporaryFolder folder;
  Override<std::string> used{base::nutzerordner, folder.path()};
};

}  // namespace support
