#pragma once

// fmt::format and fmt::print, without the heavy part of the library.
#include <fmt/core.h>
