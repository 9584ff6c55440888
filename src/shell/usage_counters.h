#pragma once

#include <array>
#include <string>
#include <vector>

namespace shell {

/// How often each menu item has been used, by item number.
class UsageCounters {
 public:
  static constexpr int kItems = 820;
  static constexpr int kHighestCount = 32767;

  struct Usage {
    int item = 0;
    int count = 0;
    bool operator==(const Usage&) const = default;
  };

  /// A missing file, and any line that is no count, read as 0. A damaged file is reported and kept aside, and all
  /// counts start at 0.
  void load(const std::string& path);
  /// Leaves the file alone if nothing has changed since `load`.
  void save(const std::string& path) const;

  void count(int item);
  void clear() { counts_.fill(0); }
  /// The items that have been used, the most frequent first.
  std::vector<Usage> ranking() const;

 private:
  std::array<int, kItems> counts_{};
  std::array<int, kItems> loaded_{};
};

}  // namespace shell
