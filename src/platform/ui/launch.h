#pragma once

#include <string>
#include <vector>

// Hands things to other programs and does not wait for them. No shell is involved, so no character of a name or an
// argument has a special meaning. Without a display nothing is started; the request is only recorded.
namespace ui {

/// False if `path` is no executable file or cannot be started.
bool startProgram(const std::string& path, const std::vector<std::string>& arguments = {});
/// Opens a file in the user's program for its type. False if there is no such file or program.
bool openDocument(const std::string& path);
/// Opens an http, https or mailto address; one without a scheme counts as https. False for anything else.
bool openWebAddress(const std::string& address);

/// The paths and addresses that were accepted while there was no display, oldest first.
const std::vector<std::string>& recordedLaunches();

}  // namespace ui
