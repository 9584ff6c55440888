#include "base/menu_choice.h"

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

bool menuNames(std::string_view item) { return !menuetext.empty() && sameName(menuetext, item); }

}  // namespace base
