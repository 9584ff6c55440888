#include "base/user_files.h"

#include "base/globals.h"
#include "base/packed_file.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace base {
namespace {

/// The first line that `check` refuses, as a sentence; empty if all are sound.
std::string firstFault(const std::vector<std::string>& lines, const LineCheck& check) {
  for (std::size_t index = 0; check && index < lines.size(); ++index) {
    if (std::string fault = check(index, lines[index]); !fault.empty())
      return fmt::format("Zeile {}: {}", index + 1, fault);
  }
  return {};
}

/// Keeps the damaged file and says where; tells if it cannot.
std::string keepAside(const std::string& path) {
  const std::string copy = damagedCopyOf(path);
  try {
    platform::preserveFile(path, copy);
    return fmt::format(" Sie bleibt als „{}“ erhalten.", platform::fileName(copy));
  } catch (const platform::Error&) {
    return " Eine Kopie kann nicht angelegt werden; bitte sichern Sie die Datei selbst.";
  }
}

}  // namespace

std::string damagedCopyOf(const std::string& path) { return path + ".beschädigt"; }

std::optional<std::vector<std::string>> loadUserList(const std::string& path, const platform::FileLimits& limits,
                                                     std::string_view fallback, const LineCheck& check,
                                                     const ListCheck& wholeCheck) {
  if (!platform::fileExists(path) && !platform::folderExists(path)) return std::nullopt;
  std::string message;
  try {
    std::vector<std::string> lines = stringsverpacktladen(path, limits);
    if (const std::string fault = firstFault(lines, check); !fault.empty()) {
      message = fmt::format("Die Datei „{}“ ist beschädigt ({}).", path, fault);
    } else if (const std::string flaw = wholeCheck ? wholeCheck(lines) : ""; !flaw.empty()) {
      message = fmt::format("Die Datei „{}“ ist beschädigt: {}", path, flaw);
    } else {
      return lines;
    }
  } catch (const platform::Error& error) {
    message = error.what();
  }
  if (platform::fileExists(path)) message += keepAside(path);
  ui::showWarning(fmt::format("{} {}", message, fallback), kProductTitle);
  return std::nullopt;
}

}  // namespace base
