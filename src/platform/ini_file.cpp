#include "platform/ini_file.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/format.h"

namespace platform {
namespace {

std::optional<std::string> sectionOf(std::string_view line) {
  const std::string text = trim(line);
  if (!text.starts_with('[') || !text.ends_with(']')) return std::nullopt;
  return trim(text.substr(1, text.size() - 2));
}

std::optional<std::string> keyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == line.npos || trim(line).starts_with(';')) return std::nullopt;
  return trim(line.substr(0, equals));
}

bool isNamed(const std::optional<std::string>& found, std::string_view name) {
  return found && equalsIgnoringCase(*found, name);
}

std::string oneLine(std::string_view text) { return join(splitLines(text), " "); }

}  // namespace

IniFile IniFile::load(const std::string& path) {
  constexpr std::size_t kLargest = 4 << 20;  // thousands of bookmarks and scores
  if (!fileExists(path)) return {};
  const std::string bytes = readFile(path, kLargest);
  Lines lines = splitLines(decodeText(bytes));
  // Every line is written with its end, so a last one without may have been cut short; saved again, it would read as
  // whole.
  if (!bytes.ends_with('\n') && !bytes.ends_with('\r') && !lines.empty()) lines.pop_back();
  std::erase_if(lines, [](const std::string& line) { return !isSettingsLine(line); });
  return IniFile(std::move(lines));
}

bool IniFile::isSettingsLine(std::string_view line) {
  const auto control = [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7F; };
  if (std::ranges::any_of(line, control)) return false;
  const std::string text = trim(line);
  return text.empty() || text.starts_with(';') || sectionOf(text) || keyOf(text).value_or("") != "";
}
void IniFile::save(const std::string& path) const { writeReadableText(path, lines_); }

std::optional<IniFile::Range> IniFile::findSection(std::string_view section) const {
  for (std::size_t heading = 0; heading < lines_.size(); ++heading) {
    if (!isNamed(sectionOf(lines_[heading]), section)) continue;
    std::size_t end = heading + 1;
    while (end < lines_.size() && !sectionOf(lines_[end])) ++end;
    while (trim(lines_[end - 1]).empty()) --end;
    return Range{heading, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::findLine(std::string_view section, std::string_view key) const {
  const Range range = findSection(section).value_or(Range{});
  for (std::size_t line = range.heading + 1; line < range.end; ++line) {
    if (isNamed(keyOf(lines_[line]), key)) return line;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
  const auto line = findLine(section, key);
  if (!line) return std::nullopt;
  return trim(lines_[*line].substr(lines_[*line].find('=') + 1));
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
  return find(section, key).value_or(std::string(fallback));
}

int IniFile::integer(std::string_view section, std::string_view key, int fallback) const {
  return parseInt(text(section, key)).value_or(fallback);
}

double IniFile::real(std::string_view section, std::string_view key, double fallback) const {
  const auto value = static_cast<double>(parseReal(text(section, key)).value_or(fallback));
  return std::isfinite(value) ? value : fallback;
}

bool IniFile::flag(std::string_view section, std::string_view key, bool fallback) const {
  return integer(section, key, fallback) != 0;
}

void IniFile::setText(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry = oneLine(fmt::format("{}={}", key, value));
  if (const auto line = findLine(section, key)) {
    lines_[*line] = std::move(entry);
  } else if (const auto range = findSection(section)) {
    lines_.insert(lines_.begin() + range->end, std::move(entry));
  } else {
    lines_.push_back(oneLine(fmt::format("[{}]", section)));
    lines_.push_back(std::move(entry));
  }
}

void IniFile::setInteger(std::string_view section, std::string_view key, int value) {
  setText(section, key, std::to_string(value));
}

void IniFile::setReal(std::string_view section, std::string_view key, double value) {
  setText(section, key, fmt::format("{}", value));
}

Lines IniFile::sections() const {
  Lines names;
  for (const std::string& line : lines_) {
    if (const auto name = sectionOf(line)) names.push_back(*name);
  }
  return names;
}

Lines IniFile::keys(std::string_view section) const {
  Lines names;
  const Range range = findSection(section).value_or(Range{});
  for (std::size_t line = range.heading + 1; line < range.end; ++line) {
    if (const auto name = keyOf(lines_[line])) names.push_back(*name);
  }
  return names;
}

void IniFile::removeKey(std::string_view section, std::string_view key) {
  if (const auto line = findLine(section, key)) lines_.erase(lines_.begin() + *line);
}

void IniFile::removeSection(std::string_view section) {
  if (const auto range = findSection(section))
    lines_.erase(lines_.begin() + range->heading, lines_.begin() + range->end);
}

}  // namespace platform
