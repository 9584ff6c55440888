#include "base/user_files.h"

#include <algorithm>
#include <map>

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/file_stamp.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace base {
namespace {

/// The version of each user list that this program read or wrote last.
std::map<std::string, platform::FileStamp>& knownVersions() {
  static std::map<std::string, platform::FileStamp> versions;
  return versions;
}

/// The first line that `check` refuses, as a sentence; empty if all are sound.
std::string firstFault(const std::vector<std::string>& lines, const LineCheck& check) {
  for (std::size_t index = 0; check && index < lines.size(); ++index) {
    if (std::string fault = check(index, lines[index]); !fault.empty())
      return fmt::format("Zeile {}: {}", index + 1, fault);
  }
  return {};
}

/// Keeps the damaged file under damagedCopyOf(), moved there or under a second name as well; false if it cannot. A
/// file that is moved aside is no longer read, so that its message comes once.
bool keepAside(const std::string& path, bool move) {
  try {
    if (move) {
      platform::renameFile(path, damagedCopyOf(path));
    } else {
      platform::preserveFile(path, damagedCopyOf(path));
    }
    return true;
  } catch (const platform::Error&) {
    return false;
  }
}

/// Where the damaged file is kept, as a sentence that begins with a blank.
std::string whereKept(const std::string& path, bool kept) {
  if (!kept) return " Eine Kopie kann nicht angelegt werden; bitte sichern Sie die Datei selbst.";
  return fmt::format(" Sie bleibt als „{}“ erhalten.", platform::fileName(damagedCopyOf(path)));
}

/// Keeps a damaged settings file aside and writes its sound lines in its place, so that the next reading finds a sound
/// file and its message comes once. One without sound lines is moved aside, as an empty file reads as damaged. Where
/// the sound lines cannot be written, the file stays as it is and is named again the next time.
bool replaceDamagedSettings(const std::string& path, const platform::IniFile& sound) {
  const bool nothingSound = sound.lines().empty();
  if (!keepAside(path, nothingSound)) return false;
  try {
    if (!nothingSound) sound.save(path);
  } catch (const platform::Error&) {
    // The copy holds the damaged bytes all the same.
  }
  return true;
}

/// Why the reader would refuse the list as written, as a sentence; empty if it takes it.
std::string refusal(const std::vector<std::string>& lines, std::size_t bytes, const platform::FileLimits& limits,
                    const LineCheck& check, const ListCheck& wholeCheck) {
  if (lines.size() < limits.fewestLines) return "Die Liste darf nicht leer sein.";
  if (lines.size() > limits.lines) return fmt::format("Die Liste hat mehr als {} Zeilen.", limits.lines);
  if (bytes > limits.bytes) return fmt::format("Die Liste ist größer als {} Bytes.", limits.bytes);
  const auto tooLong =
      std::ranges::find_if(lines, [&](const std::string& line) { return line.size() > limits.lineLength; });
  if (tooLong != lines.end()) {
    return fmt::format("Zeile {} ist länger als {} Zeichen.", tooLong - lines.begin() + 1, limits.lineLength);
  }
  if (std::string fault = firstFault(lines, check); !fault.empty()) return fault + ".";
  return wholeCheck ? wholeCheck(lines) : "";
}

/// What is wrong with the bytes of a settings file, as the end of a sentence about it; empty if they are sound.
/// Leaves out of `lines` what no setting may be read from.
std::string settingsFault(std::string_view bytes, platform::Lines& lines) {
  // Every writer writes at least a section, and ends each line.
  if (lines.empty()) return "ist leer";
  const auto stray = std::ranges::find_if_not(lines, platform::IniFile::isSettingsLine);
  const bool cut = !bytes.ends_with('\n') && !bytes.ends_with('\r');
  std::string fault;
  if (stray != lines.end()) {
    fault = fmt::format("ist beschädigt (Zeile {} ist weder Abschnitt noch Eintrag)", stray - lines.begin() + 1);
  } else if (cut) {
    fault = fmt::format("ist beschädigt (Zeile {} bricht ab und wird nicht gelesen)", lines.size());
  }
  if (cut) lines.pop_back();  // a value cut short may read as another value
  std::erase_if(lines, [](const std::string& line) { return !platform::IniFile::isSettingsLine(line); });
  return fault;
}

}  // namespace

std::string damagedCopyOf(const std::string& path) { return path + ".beschädigt"; }

std::optional<std::vector<std::string>> loadUserList(const std::string& path, const platform::FileLimits& limits,
                                                     std::string_view fallback, const LineCheck& check,
                                                     const ListCheck& wholeCheck) {
  // Taken before the reading, so that a change while it reads counts as one since.
  knownVersions()[path] = platform::fileStamp(path);
  if (!platform::pathExists(path)) return std::nullopt;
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
  // One that cannot be read now may be read later, as it is; one that was read and refused is damaged.
  if (platform::fileExists(path)) message += whereKept(path, keepAside(path, platform::isReadable(path)));
  knownVersions()[path] = platform::fileStamp(path);
  ui::showWarning(fmt::format("{} {}", message, fallback), kProductTitle);
  return std::nullopt;
}

std::vector<std::string> userListOrDelivered(std::string_view list, const platform::FileLimits& limits,
                                             std::string_view fallback, const LineCheck& check,
                                             const ListCheck& wholeCheck) {
  const auto own = loadUserList(nutzerordner + std::string(list) + ".c00", limits, fallback, check, wholeCheck);
  return own ? *own : loadTextResource("plavine", list);
}

std::string curveLibraryFlaw(const std::vector<std::string>& lines) {
  return lines.size() % 3 == 0 ? "" : "Sie endet mitten in einer Kurve.";
}

std::optional<platform::IniFile> loadUserSettings(const std::string& path, const SettingsFallback& fallback) {
  constexpr std::size_t kLargest = 4 << 20;  // thousands of bookmarks and scores
  if (!platform::pathExists(path)) return platform::IniFile();
  std::string message;
  std::optional<platform::IniFile> settings;
  try {
    const std::string bytes = platform::readFile(path, kLargest);
    platform::Lines lines = platform::splitLines(platform::decodeText(bytes));
    const std::string fault = settingsFault(bytes, lines);
    if (fault.empty()) return platform::IniFile(std::move(lines));
    message = fmt::format("Die Datei „{}“ {}.", path, fault);
    settings.emplace(std::move(lines));
  } catch (const platform::Error& error) {
    message = error.what();
  }
  if (settings) message += whereKept(path, replaceDamagedSettings(path, *settings));
  ui::showWarning(fmt::format("{} {}", message, settings ? fallback.damaged : fallback.unreadable), kProductTitle);
  return settings;
}

void reportUnusableSettings(const std::string& path, const platform::IniFile& file, std::string_view section,
                            const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  std::vector<std::string> values;
  for (const std::string& key : keys) {
    values.push_back(fmt::format("{}={}", key, platform::characters(file.text(section, key), 0, 40)));
  }
  const bool one = keys.size() == 1;
  ui::showWarning(fmt::format("In „{}“ {} nicht brauchbar: {}. Dafür {} die Voreinstellung, bis die Einstellungen "
                              "beim Beenden gespeichert werden.",
                              path, one ? "ist ein Wert" : "sind Werte", platform::join(values, ", "),
                              one ? "gilt" : "gilt jeweils"),
                  kProductTitle);
}

int SettingsSection::integer(std::string_view key, int fallback, int min, int max) {
  const std::string text = file_.text(section_, key);
  const std::optional<int> stored = platform::parseInt(text);
  if (stored && *stored >= min && *stored <= max) return *stored;
  if (!text.empty()) unusable_.emplace_back(key);
  return fallback;
}

bool SettingsSection::flag(std::string_view key, bool fallback) {
  const std::string text = file_.text(section_, key);
  if (text == "0" || text == "1") return text == "1";
  if (!text.empty()) unusable_.emplace_back(key);
  return fallback;
}

void saveUserList(const std::string& path, const std::vector<std::string>& lines, const platform::FileLimits& limits,
                  const LineCheck& check, const ListCheck& wholeCheck) {
  std::vector<std::string> written(lines.size());
  std::ranges::transform(lines, written.begin(), platform::asOneLine);
  std::size_t bytes = 0;
  for (const std::string& line : written) bytes += line.size() + 2;
  if (const std::string why = refusal(written, bytes, limits, check, wholeCheck); !why.empty()) {
    throw platform::Error(
        fmt::format("Die Datei „{}“ wird nicht gespeichert, weil sie so nicht wieder gelesen werden könnte: {}",
                    platform::fileName(path), why));
  }
  if (changedSinceRead(path) &&
      !ui::confirmLoss(fmt::format("Die Datei „{}“ ist geändert worden, seit das Programm sie gelesen hat, vielleicht "
                                   "von einem anderen Programm. Soll sie trotzdem überschrieben werden? Was dort "
                                   "geändert wurde, geht dann verloren.",
                                   path),
                       kProductTitle)) {
    throw platform::Error(fmt::format("Die Datei „{}“ bleibt, wie sie ist; die Änderung ist nicht gespeichert.", path));
  }
  stringsverpacktspeichern(written, path);
  knownVersions()[path] = platform::fileStamp(path);
}

bool changedSinceRead(const std::string& path) {
  const auto known = knownVersions().find(path);
  const platform::FileStamp now = platform::fileStamp(path);
  return known != knownVersions().end() && now.exists && known->second != now;
}

}  // namespace base
