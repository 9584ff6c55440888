#pragma once

#include <string>

namespace base {

enum class UserFolder { ApplicationData, Documents };

/// One of the user's standard folders, without a trailing separator.
std::string ordnerpfad(UserFolder folder);

/// The product's folder among the user's application data, with a trailing separator. It may not exist yet.
std::string datenordner();

/// The user's documents folder, with a trailing separator.
std::string dokumentenordner();

/// Whether the settings file lies in `nutzerordner`.
bool inivorhanden();

}  // namespace base
