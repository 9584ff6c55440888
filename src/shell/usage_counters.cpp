#include "shell/usage_counters.h"

#include <algorithm>

#include "base/packed_file.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "platform/text.h"

namespace shell {

namespace {

// Some lines more than items, for a file of a later version.
constexpr platform::FileLimits kLimits{.bytes = 1 << 20, .lines = 4 * UsageCounters::kItems, .lineLength = 100};

}  // namespace

void UsageCounters::load(const std::string& path) {
  clear();
  const auto lines = base::loadUserList(path, kLimits, "Die Zählung der Favoriten beginnt von vorn.");
  for (std::size_t item = 0; lines && item < std::min(lines->size(), counts_.size()); ++item) {
    counts_[item] = std::clamp(platform::parseInt((*lines)[item]).value_or(0), 0, kHighestCount);
  }
  loaded_ = counts_;
}

void UsageCounters::save(const std::string& path) const {
  if (counts_ == loaded_) return;
  platform::Lines lines;
  for (const int count : counts_) lines.push_back(std::to_string(count));
  base::saveUserList(path, lines, kLimits);
}

void UsageCounters::count(int item) { counts_.at(item) = std::min(counts_.at(item) + 1, kHighestCount); }

std::vector<UsageCounters::Usage> UsageCounters::ranking() const {
  std::vector<Usage> usages;
  for (int item = 0; item < kItems; ++item) usages.push_back({item, counts_[item]});
  // An exchange sort: its passes decide the order of equal counts.
  for (auto place = usages.begin(); place != usages.end(); ++place) {
    for (auto rival = place + 1; rival != usages.end(); ++rival) {
      if (rival->count > place->count) std::iter_swap(place, rival);
    }
    if (place->count == 0) return {usages.begin(), place};
  }
  return usages;
}

}  // namespace shell
