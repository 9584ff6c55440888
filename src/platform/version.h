#pragma once

#include <string_view>

namespace platform {

/// The version of all four programs, such as "1.0.0".
std::string_view version();

}  // namespace platform
