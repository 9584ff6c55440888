#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ui/geometry.h"

/// The function of a given type through one, two or three given points A, B and C.
namespace topics::functions {

/// In the order of the text list "ferm" of their names.
inline constexpr int kFunctionTypes = 33;

/// How many of the points A, B, C type `type` (0 to 32) uses.
int pointCount(int type);

/// The term of the function of type `type` through the first `pointCount(type)` points, with three or four decimals
/// as the reader sees it; nothing when the points determine no such function, or only one whose numbers overflow.
std::optional<std::string> determineFunction(int type, const std::array<ui::Vec2, 3>& points);

}  // namespace topics::functions
