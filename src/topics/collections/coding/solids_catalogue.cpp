#include "topics/collections/coding/solids_catalogue.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/text.h"

namespace topics::collections {
namespace {

constexpr std::size_t kMostSlots = 16;

int numberIn(const std::string& line) {
  const std::optional<int> number = platform::parseInt(platform::trim(line));
  if (!number) throw platform::Error("Die Körperliste ist beschädigt: „" + line + "“ ist keine Zahl.");
  return *number;
}

}  // namespace

std::vector<SolidEntry> parseSolidCatalogue(const std::vector<std::string>& lines) {
  std::vector<SolidEntry> entries;
  std::size_t i = 0;
  for (; i < lines.size() && !lines[i].starts_with("["); ++i) entries.push_back({.name = lines[i]});
  for (SolidEntry& entry : entries) {
    const auto block = std::find(lines.begin(), lines.end(), "[" + entry.name);
    std::size_t k = static_cast<std::size_t>(block - lines.begin());
    if (block == lines.end() || k + 4 > lines.size()) {
      throw platform::Error("Die Körperliste ist beschädigt: Zu „" + entry.name + "“ fehlen die Angaben.");
    }
    entry.number = numberIn(lines[k + 1]);
    entry.picture = lines[k + 2];
    entry.hasTopic = !entry.picture.starts_with("*");
    if (!entry.hasTopic) entry.picture.erase(0, 1);
    entry.quantitiesToEnter = numberIn(lines[k + 3]);
    for (k += 4; k < lines.size() && !lines[k].starts_with("["); ++k) {
      const bool result = lines[k].starts_with("*");
      entry.labels.push_back(result ? lines[k].substr(1) : lines[k]);
      entry.resultOnly.push_back(result);
    }
    if (k == lines.size() || entry.labels.empty() || entry.labels.size() > kMostSlots) {
      throw platform::Error("Die Körperliste ist beschädigt: Der Eintrag „" + entry.name + "“ ist unvollständig.");
    }
  }
  return entries;
}

std::string quantitiesToEnterText(int count) {
  return count == 1 ? "1 Größe eintragen" : std::to_string(count) + " Größen eintragen";
}

}  // namespace topics::collections
