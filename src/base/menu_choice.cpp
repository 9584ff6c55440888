#include "base/menu_choice.h"

#include <algorithm>

#include "base/caption_numbers.h"
#include "base/globals.h"
#include "platform/text.h"

namespace base {
namespace {

std::string nameKey(std::string_view name) {
  std::string key = platform::toLower(name);
  std::erase_if(key, [](char c) { return c == ' ' || c == '-'; });
  return key;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) { return nameKey(a) == nameKey(b); }

bool namesItem(std::string_view caption, std::string_view item) {
  if (sameName(caption, item)) return true;
  const platform::Lines itemWords = platform::splitWords(item);
  const bool counted = itemWords.size() >= 2 && std::ranges::any_of(itemWords, [](const std::string& word) {
                         return !word.empty() && std::ranges::all_of(word, platform::isDigit);
                       });
  const platform::Lines captionWords = platform::splitWords(caption);
  if (!counted || captionWords.size() < itemWords.size()) return false;
  for (std::size_t i = 0; i < itemWords.size(); ++i) {
    const std::string& word = captionWords[captionWords.size() - itemWords.size() + i];
    const std::optional<int> value = numberWordValue(word);
    if (!sameName(value ? std::to_string(*value) : word, itemWords[i])) return false;
  }
  return true;
}

bool menuNames(std::string_view item) { return !menuetext.empty() && namesItem(menuetext, item); }

}  // namespace base
