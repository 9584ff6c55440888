#include "base/folders.h"

#include "base/globals.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace base {

std::string ordnerpfad(UserFolder folder) {
  std::string path = folder == UserFolder::Documents ? platform::documentsFolder() : platform::dataHomeFolder();
  if (path.size() > 1) path.pop_back();
  return path;
}

std::string datenordner() { return platform::dataHomeFolder() + kProductTitle + '/'; }

std::string toolkitFolder() { return platform::configHomeFolder() + kProductTitle + '/'; }

std::string dokumentenordner() { return platform::documentsFolder(); }

std::string userSettingsFile() { return nutzerordner + kSettingsFile; }

bool inivorhanden() { return platform::fileExists(userSettingsFile()); }

std::string settingsFile() { return inivorhanden() ? userSettingsFile() : programmordner + kSettingsFile; }

void readDecimalMark() {
  try {
    dezimalkomma = platform::IniFile::load(settingsFile()).flag("Zorvabuch", "Komma", dezimalkomma);
  } catch (const platform::Error&) {
    // The main program reports a damaged settings file; here the numbers keep their point.
  }
}

}  // namespace base
