#pragma once

#include <functional>
#include <string>

namespace topics::analysis {

/// How a picture routine that runs on the window's thread shows how far it has come. Both return false when the
/// picture is to stop.
struct PictureProgress {
  /// Whether the moment has come to show the picture again.
  std::function<bool()> due = [] { return false; };
  /// Shows the picture now and lets the window answer.
  std::function<bool()> show = [] { return true; };
  /// Puts a text over the picture, in place of its name.
  std::function<void(const std::string&)> heading = [](const std::string&) {};
  /// Shows a short text where the window shows the time of a picture.
  std::function<void(const std::string&)> note = [](const std::string&) {};

  /// Shows the picture when it is due.
  bool step() const { return !due() || show(); }
};

}  // namespace topics::analysis
