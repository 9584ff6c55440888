#include "support/fixture.h"

#include "platform/files.h"

namespace support {

std::string fixture(std::string_view name) { return platform::joinPath(ZORVANIX_TESTS_FOLDER, name); }

}  // namespace support
