#pragma once

#include <string>
#include <string_view>

namespace support {

/// The path of a file that is kept with the tests, given relative to tests/.
std::string fixture(std::string_view name);

}  // namespace support
