#pragma once

#include <string>
#include <vector>

/// The settings file. Values that are missing, damaged or out of range read as their defaults, and whatever else the
/// file holds survives writing.
namespace shell {

/// The settings that belong to the main window; all others live in shared variables.
struct WindowSettings {
  int keywordIndex = 0;
  int listFontSize = 8;
  bool maximized = false;
  bool leaveFileAlone = false;  ///< The user's file could not be read, which has been said; it is not replaced.
};

/// Sets the shared variables from the file. A user's file that cannot be read is reported once.
WindowSettings readSettings();
/// Into the user's folder only. Throws `platform::Error` if the file cannot be written.
void writeSettings(WindowSettings window);

std::vector<std::string> readBookmarks();
void writeBookmarks(const std::vector<std::string>& keywords);

}  // namespace shell
