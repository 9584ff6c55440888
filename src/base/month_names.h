#pragma once

#include <array>
#include <string_view>

namespace base {

/// By the month's number; entry 0 is empty.
inline constexpr std::array<std::string_view, 13> monatsnamen = {
    "",     "Januar", "Februar",   "März",    "April",    "Mai",     "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember"};

}  // namespace base
