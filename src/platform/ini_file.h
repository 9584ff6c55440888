#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace platform {

/// Sections of key=value lines, held in memory. Names ignore case. Lines that are not changed, comments among them,
/// are saved as they were read.
class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(Lines lines) : lines_(std::move(lines)) {}

  /// A missing file gives an empty one; one that cannot be read, or is larger than 4 MB, throws a FileError. The file
  /// may be in UTF-8 or, as earlier versions wrote it, in code page 1252 with CR LF. Lines that no settings file
  /// holds are left out, so that they are not saved again, and so is a last line without its line end.
  static IniFile load(const std::string& path);
  /// Whether a settings file holds such a line: a blank one, a comment, a section heading, or a key and its value;
  /// without control characters but tabs.
  static bool isSettingsLine(std::string_view line);
  /// In UTF-8 with LF line ends, so that an editor shows it as it is.
  void save(const std::string& path) const;

  std::optional<std::string> find(std::string_view section, std::string_view key) const;
  /// These give `fallback` for a key that is missing or not of the type.
  std::string text(std::string_view section, std::string_view key, std::string_view fallback = "") const;
  int integer(std::string_view section, std::string_view key, int fallback) const;
  double real(std::string_view section, std::string_view key, double fallback) const;
  bool flag(std::string_view section, std::string_view key, bool fallback) const;

  /// Line breaks in `value` become blanks.
  void setText(std::string_view section, std::string_view key, std::string_view value);
  void setInteger(std::string_view section, std::string_view key, int value);
  void setReal(std::string_view section, std::string_view key, double value);
  void setFlag(std::string_view section, std::string_view key, bool value) { setInteger(section, key, value); }

  Lines sections() const;
  Lines keys(std::string_view section) const;
  void removeKey(std::string_view section, std::string_view key);
  void removeSection(std::string_view section);
  const Lines& lines() const { return lines_; }

 private:
  /// The lines of a section: its heading, and the line after its last one that is not blank.
  struct Range {
    std::size_t heading, end;
  };
  std::optional<Range> findSection(std::string_view section) const;
  std::optional<std::size_t> findLine(std::string_view section, std::string_view key) const;

  Lines lines_;
};

}  // namespace platform
