#include "base/folders.h"

#include "base/globals.h"
#include "platform/files.h"

namespace base {

std::string ordnerpfad(UserFolder folder) {
  std::string path = folder == UserFolder::Documents ? platform::documentsFolder() : platform::dataHomeFolder();
  if (path.size() > 1) path.pop_back();
  return path;
}

std::string datenordner() { return platform::dataHomeFolder() + kProductTitle + '/'; }

std::string dokumentenordner() { return platform::documentsFolder(); }

std::string userSettingsFile() { return nutzerordner + kSettingsFile; }

bool inivorhanden() { return platform::fileExists(userSettingsFile()); }

std::string settingsFile() { return inivorhanden() ? userSettingsFile() : programmordner + kSettingsFile; }

}  // namespace base
