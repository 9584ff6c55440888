#include "shell/caption_table.h"

#include "base/resources.h"
#include "platform/text.h"

namespace shell {

using platform::Lines;
using platform::toInt;

CaptionTable::CaptionTable() {
  const Lines pairs = base::loadTextResource("qindor", "TXTUEBER");
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const Lines numbers = platform::splitWords(pairs[i + 1]);
    byLowerCaseCaption_.emplace(platform::toLower(pairs[i]), entries_.size());
    entries_.push_back({pairs[i], toInt(numbers.at(0)), toInt(numbers.at(1)), toInt(numbers.at(2))});
  }
  for (const std::string& line : base::loadTextResource("qindor", "MENU")) {
    const Lines fields = platform::split(line, '\t');
    menu_.push_back({toInt(fields.at(0)), platform::split(fields.at(1), '/'), fields.at(2)});
    entries_[byLowerCaseCaption_.at(platform::toLower(menu_.back().caption))].isMenuItem = true;
  }
}

const CaptionEntry* CaptionTable::find(std::string_view caption) const {
  const auto found = byLowerCaseCaption_.find(platform::toLower(caption));
  return found == byLowerCaseCaption_.end() ? nullptr : &entries_[found->second];
}

}  // namespace shell
