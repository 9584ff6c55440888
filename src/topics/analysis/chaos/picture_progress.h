#pragma once

#include <functional>

namespace topics::analysis {

/// How a picture routine that runs on the window's thread shows how far it has come. Both return false when the
/// picture is to stop.
struct PictureProgress {
  /// The half-second step: shows the picture when half a second has passed since it was last shown, and lets the
  /// window answer.
  std::function<bool()> step = [] { return true; };
  /// Shows the picture now and lets the window answer.
  std::function<bool()> show = [] { return true; };
};

}  // namespace topics::analysis
