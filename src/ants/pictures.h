#pragma once

#include "base/pictures.h"

namespace ants {

/// The ground "t17", whose size is that of the world, the numbered stones and the "icon".
inline constexpr base::PictureLibrary kPictures{"qindorx"};
inline constexpr int kFirstStone = 11;
inline constexpr int kLastStone = 17;

}  // namespace ants
