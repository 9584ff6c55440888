#include "shell/first_start.h"

#include <filesystem>

#include "base/folders.h"
#include "base/globals.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/ui/dialogs.h"
#include "shell/settings.h"

namespace shell {
namespace {

using platform::IniFile;

constexpr const char* kDataFiles[] = {"mbib",   "mdrei", "meinh", "minte",   "mkurv",  "mort", "mort1",
                                      "mchaos", "mimp",  "mreak", "mschach", "mfavor", "mbaum"};

bool isNewer(const std::string& path, const std::string& other) {
  std::error_code ignored;  // a missing file counts as very old
  return std::filesystem::last_write_time(path, ignored) > std::filesystem::last_write_time(other, ignored);
}

void addMissingKeys(const std::string& path, const IniFile& defaults) {
  // One that cannot be read is left as it is, for the settings reader to name it as the program starts.
  if (platform::folderExists(path)) return;
  IniFile::load(path);  // throws where the file cannot be read
  // A damaged file is named and kept aside before its sound lines are written back.
  std::optional<IniFile> read = base::loadUserSettings(
      path, {.unreadable = "", .damaged = "Zu den lesbaren Einstellungen kommen die der neuen Version."});
  if (!read) return;
  IniFile& file = *read;
  for (const std::string& section : defaults.sections()) {
    for (const std::string& key : defaults.keys(section)) {
      if (!file.find(section, key)) file.setText(section, key, defaults.text(section, key));
    }
  }
  file.save(path);
}

/// Only an explicit "Nein" gives the data up: closing the box must not.
bool userDiscardsData() {
  return ui::messageBox(
             "Sollen selbst erstellte Formeln und andere ergänzte Informationen bei der Installation einer neueren "
             "Version übernommen werden?",
             ui::MessageKind::Plain, ui::MessageButtons::YesNoCancel, base::kProductTitle) == ui::ModalResult::No;
}

void fillUserFolder() {
  const std::string installed = base::programmordner + base::kSettingsFile;
  const std::string own = base::userSettingsFile();
  const bool isFirstStart = !platform::fileExists(own);
  const bool isUpdate = !isFirstStart && isNewer(installed, own);
  // Each file on its own: one that cannot be written, or a folder in its place, keeps none of the others away.
  const auto attempt = [](const auto& step) {
    try {
      step();
    } catch (const platform::Error&) {
      // The program runs on its defaults, and a window that misses its data says so.
    }
  };
  // A program folder without its settings file leaves the user's alone: an empty one would read as damaged.
  if ((isFirstStart || isUpdate) && platform::fileExists(installed))
    attempt([&] { addMissingKeys(own, IniFile::load(installed)); });

  const bool overwrite = isUpdate && userDiscardsData();
  for (const char* name : kDataFiles) {
    const std::string path = base::nutzerordner + name + ".c00";
    if (overwrite || !platform::fileExists(path)) {
      attempt([&] { platform::writeFile(path, base::readResource(base::ressourcenordner + "plavine", name)); });
    }
  }
}

}  // namespace

void setUpUserFolder() {
  // Where the folder cannot be made, the program reads what came with it, and writes nothing.
  base::nutzerordner = base::datenordner();
  if (!platform::createFolder(base::nutzerordner)) return;
  platform::removeStaleTemporaries(base::nutzerordner);
  fillUserFolder();
}

}  // namespace shell
