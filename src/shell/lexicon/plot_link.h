#pragma once

#include <string_view>

#include "shell/automation.h"

namespace shell {

/// Hands the data of a plot link to the window that draws it, and returns that window's program.
///
/// | data                | is                                                                        |
/// |---------------------|---------------------------------------------------------------------------|
/// | `f;g`               | functions of X                                                            |
/// | `~kx|y`             | a parametric curve in K                                                   |
/// | `~r`, `~~r`, `~;3r` | a polar curve in W; the same with its "#W" curve; the same from -3π on    |
/// | `Df`, `Kf`          | a real or complex function for the surface window                         |
CaptionEntry preparePlot(std::string_view data);

}  // namespace shell
