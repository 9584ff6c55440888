#include "platform/version.h"

namespace platform {

std::string_view version() { return ZORVANIX_VERSION; }

}  // namespace platform
