#pragma once

#include <string>
#include <vector>

#include "platform/ui/events.h"

// Hands things to other programs and does not wait for them. No shell is involved, so no character of a name or an
// argument has a special meaning. Without a display nothing is started; the request is only recorded.
namespace ui {

/// Whether `path` is an executable file.
bool isProgram(const std::string& path);
/// False if `path` is no executable file or cannot be started.
bool startProgram(const std::string& path, const std::vector<std::string>& arguments = {});
/// Opens a file in the user's program for its type. False if there is no such file. When the desktop's opener cannot
/// be started or reports that it found no program, `onFailure` runs later from the event loop.
bool openDocument(const std::string& path, Handler onFailure = {});
/// Opens an http, https or mailto address; one without a scheme counts as https. False for anything else; a failure of
/// the opener is reported to `onFailure` as with openDocument().
bool openWebAddress(const std::string& address, Handler onFailure = {});

/// The paths and addresses that were accepted while there was no display, oldest first.
const std::vector<std::string>& recordedLaunches();
/// Lets tests put a program of their own in place of the desktop's opener; it is started even without a display. An
/// empty name restores the desktop's opener.
void setDesktopOpener(const std::string& program);

}  // namespace ui
