#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/driver.h"

namespace probe {

/// Carries out one line of the command language (see the usage in main.cpp). Blank lines and lines that start with
/// "#" do nothing. Throws ui::DriverError for a command that is malformed or that no user could perform.
void execute(ui::Driver& driver, std::string_view line);

/// Whether a line may run before the subject opens: a "userfile" command, a blank line or a comment.
bool preparesUserFolder(std::string_view line);

/// The control that a "set" line types a text into, by its number or caption; nothing for another line, and for one
/// that chooses an item or sizes the window.
std::optional<ui::Target> typedInto(std::string_view line);

/// `word` as one argument of a command.
std::string inQuotes(std::string_view word);

}  // namespace probe
