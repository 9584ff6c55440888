#pragma once

#include <string>
#include <string_view>

#include "platform/ui/driver.h"

namespace probe {

/// Carries out one line of the command language (see the usage in main.cpp). Blank lines and lines that start with
/// "#" do nothing. Throws ui::DriverError for a command that is malformed or that no user could perform.
void execute(ui::Driver& driver, std::string_view line);

/// Whether a line may run before the subject opens: a "userfile" command, a blank line or a comment.
bool preparesUserFolder(std::string_view line);

/// `word` as one argument of a command.
std::string inQuotes(std::string_view word);

}  // namespace probe
