#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shell/automation.h"

namespace shell {

/// A topic's item in the main menu.
struct MenuEntry {
  int item = 0;
  std::vector<std::string> path;  ///< the menu and its submenus
  std::string caption;
};

/// Maps each caption to the program, page and sub-index that it opens, and knows which captions are menu items.
class CaptionTable {
 public:
  /// Loads the packed tables.
  CaptionTable();

  const std::vector<CaptionEntry>& entries() const { return entries_; }
  /// In the order of the menus.
  const std::vector<MenuEntry>& menu() const { return menu_; }
  /// Ignores the letter case; null if there is no such caption.
  const CaptionEntry* find(std::string_view caption) const;

 private:
  std::vector<CaptionEntry> entries_;
  std::vector<MenuEntry> menu_;
  std::unordered_map<std::string, std::size_t> byLowerCaseCaption_;
};

}  // namespace shell
