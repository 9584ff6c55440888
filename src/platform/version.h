#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace platform {

/// The version of all four programs, such as "1.0.0".
std::string_view version();

/// When the running program's file was linked, in universal time.
std::optional<DateTime> buildTime();

}  // namespace platform
