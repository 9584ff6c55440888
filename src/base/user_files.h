#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/ini_file.h"

/// The packed lists in the user's folder ("mort.c00", "mfavor.c00", …), read so that a damaged one is neither used
/// nor lost.
namespace base {

/// Why a line is refused; empty if it is sound. Gets the line's index from 0.
using LineCheck = std::function<std::string(std::size_t index, const std::string& line)>;

/// Why a list that is sound line by line is refused as a whole, as a sentence ("Sie endet mitten im Fragenbaum.");
/// empty if it is sound.
using ListCheck = std::function<std::string(const std::vector<std::string>& lines)>;

/// The user's libraries of named terms, the curves of "mkurv.c00" and the surfaces of "mdrei.c00", which windows of
/// several subjects read: names, kinds and terms as typed. A longer line or file is damaged.
inline constexpr platform::FileLimits kTermLibraryLimits{.bytes = 16 << 20, .lines = 300'000, .lineLength = 1 << 16};

/// The name under which a damaged user file is kept: "mfavor.c00.beschädigt".
std::string damagedCopyOf(const std::string& path);

/// Reads a packed list of the user's. Nothing, and no word, if there is no such file. A file that cannot be read, is
/// damaged, exceeds `limits`, holds a line that `check` refuses or as a whole is refused by `wholeCheck` gives one
/// message, which ends with `fallback` (what the program uses instead, "Es gilt die mitgelieferte Ortsliste."), and
/// nothing. A damaged file is moved to damagedCopyOf(), so that it survives whatever later replaces it and its message
/// comes once; one that cannot be read stays as it is.
std::optional<std::vector<std::string>> loadUserList(const std::string& path, const platform::FileLimits& limits,
                                                     std::string_view fallback, const LineCheck& check = {},
                                                     const ListCheck& wholeCheck = {});
/// The user's copy of a list that comes with the program, "mkurv.c00" for "mkurv", read as loadUserList() reads it;
/// the list that comes with the program where the user has none or a damaged one.
std::vector<std::string> userListOrDelivered(std::string_view list, const platform::FileLimits& limits,
                                             std::string_view fallback, const LineCheck& check = {},
                                             const ListCheck& wholeCheck = {});
/// Why the lines of a curve library are none: three lines a curve, its name, then its x and y terms or "Polar" and
/// its radius term.
std::string curveLibraryFlaw(const std::vector<std::string>& lines);

/// What the program goes on with where a settings file of the user's is unreadable or damaged, as sentences.
struct SettingsFallback {
  std::string_view unreadable;  ///< "Es gelten die Voreinstellungen."
  std::string_view damaged;     ///< "Es gelten die lesbaren Einstellungen."
};

/// Reads a settings file of the user's ("qindor.ini", "spiele.ini"); a missing one is empty, without a word. One that
/// cannot be read, is too large or is a folder gives a message that ends with `fallback.unreadable`, and nothing, and
/// is left as it is. One that is empty, which the programs never write, or holds lines that no settings file holds
/// (bytes of no text, text of another kind) is damaged: one message, which ends with `fallback.damaged`, says so, and
/// what its sound lines hold is returned. The file is kept under damagedCopyOf() and its sound lines are written in its
/// place, in UTF-8 with LF as every writer writes them, so that the next reading finds a sound file and the message
/// comes once; one without sound lines is moved aside.
std::optional<platform::IniFile> loadUserSettings(const std::string& path, const SettingsFallback& fallback);

/// Says in one message which values of the settings file at `path` are no values of their settings and that their
/// defaults hold; nothing if there are none.
void reportUnusableSettings(const std::string& path, const platform::IniFile& file, std::string_view section,
                            const std::vector<std::string>& keys);

/// The values of one section of a settings file, each read as its default where it is missing or no value of its
/// setting; the unusable ones are remembered for reportUnusable().
class SettingsSection {
 public:
  SettingsSection(const platform::IniFile& file, std::string_view section) : file_(file), section_(section) {}

  /// A whole number from `min` to `max`.
  int integer(std::string_view key, int fallback, int min, int max);
  /// 1 or 0, as the settings are written.
  bool flag(std::string_view key, bool fallback);
  /// Names the unusable values of the file at `path`, as reportUnusableSettings() does.
  void reportUnusable(const std::string& path) const { reportUnusableSettings(path, file_, section_, unusable_); }

 private:
  const platform::IniFile& file_;
  std::string section_;
  std::vector<std::string> unusable_;
};

/// Writes a packed list of the user's so that loadUserList() with the same `limits` and checks takes it back as it
/// is: each line stays one line, as stringsverpacktspeichern() writes it. A list that the reader would refuse is not
/// written; the `platform::Error` names the line and what is wrong with it, and the file stays as it was. Where the
/// file has changed since the program read it, the user is asked first; "Nein" keeps it and throws a
/// `platform::Error` that says so. A window that can take the other change in reads the list again before.
void saveUserList(const std::string& path, const std::vector<std::string>& lines, const platform::FileLimits& limits,
                  const LineCheck& check = {}, const ListCheck& wholeCheck = {});

/// Whether the file at `path` has changed, as another program or a copy of this one changes it, since this program
/// last read it with loadUserList() or wrote it with saveUserList(); false for one it has not read, and for one that
/// is gone, whose writing loses nothing.
bool changedSinceRead(const std::string& path);

}  // namespace base
