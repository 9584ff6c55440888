#pragma once

#include <string>

namespace base {

enum class UserFolder { ApplicationData, Documents };

/// One of the user's standard folders, without a trailing separator.
std::string ordnerpfad(UserFolder folder);

/// The product's folder among the user's application data, with a trailing separator. It may not exist yet.
std::string datenordner();

/// The product's folder among the user's configuration, where the toolkit keeps its own state (the last folder of a
/// file dialog), apart from the user's data.
std::string toolkitFolder();

/// The user's documents folder, with a trailing separator.
std::string dokumentenordner();

/// The settings file, in `nutzerordner` and, as it came with the program, in `programmordner`.
inline constexpr char kSettingsFile[] = "qindor.ini";

/// The settings file in `nutzerordner`, where settings are written.
std::string userSettingsFile();
/// Whether the settings file lies in `nutzerordner`.
bool inivorhanden();
/// The settings file to read: the user's once it exists, else the one that came with the program.
std::string settingsFile();

/// Takes `dezimalkomma` from the settings file, for a side program that keeps no settings of its own but shows numbers
/// as the main program does. A file that cannot be read leaves it alone.
void readDecimalMark();

}  // namespace base
