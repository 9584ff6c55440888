// The sweep's oracle for file readers: a file that no reader may take is refused with a message, before the window's
// data changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/driver.h"

namespace probe {

/// Files that no reader of the program may take: empty ones, random bytes, NUL bytes in a text, a line of two
/// megabytes, a pipe and a link to a device. An empty file is one cut short or none of the program's, and may replace
/// nothing that a window shows.
class RefusableFiles {
 public:
  /// The files are made in `folder`, beside those that the window has saved there.
  RefusableFiles(std::uint64_t seed, std::string folder);

  /// Answers the commands' file dialog, if they have one, now and then with a refusable file in place of their own,
  /// and remembers the window's data for check().
  void offer(platform::Lines& commands, const ui::Driver& driver);
  /// After the commands: throws if an open dialog took the refusable file and the window's data changed without a
  /// message.
  void check(ui::Driver& driver);

 private:
  std::string make();

  platform::Random random_;
  std::string folder_;
  int count_ = 0;
  std::optional<std::string> offered_;  ///< the refusable file of the commands now performed
  std::string kind_;                    ///< what is wrong with it, for the report
  std::string title_;
  int windows_ = 0;
  std::vector<std::string> data_;
};

/// What a window shows: the captions, contents and items of its controls, for telling whether they have changed.
std::vector<std::string> windowData(const ui::Driver& driver);

}  // namespace probe
